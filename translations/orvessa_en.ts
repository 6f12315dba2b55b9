<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>Autostart</name>
    <message>
        <source>フォルダ '%1' を作れません</source>
        <translation>Cannot make the folder '%1'</translation>
    </message>
    <message>
        <source>'%1' を削除できません (%2)</source>
        <translation>Cannot delete '%1' (%2)</translation>
    </message>
</context>
<context>
    <name>BackupControl</name>
    <message>
        <source>%1
記録はこのまま続けられます。</source>
        <translation>%1
You can go on recording as usual.</translation>
    </message>
    <message>
        <source>索引を追加できませんでした: %1
記録はこのまま続けられます。</source>
        <translation>Could not add the indexes: %1
You can go on recording as usual.</translation>
    </message>
    <message>
        <source>目標の表を追加できませんでした: %1
記録はこのまま続けられます。</source>
        <translation>Could not add the goal table: %1
You can go on recording as usual.</translation>
    </message>
    <message>
        <source>バックアップを作成しました。
%1</source>
        <translation>Backup made.
%1</translation>
    </message>
    <message>
        <source>%1
書き換える前のバックアップがないため、中止しました</source>
        <translation>%1
Stopped: there is no backup from before the change</translation>
    </message>
    <message numerus="yes">
        <source>データベース &apos;%1&apos; は壊れています。
%2 のバックアップ (記録 %n 日) から復元しますか?
壊れたファイルは削除せず、名前を変えて残します。</source>
        <translation>
            <numerusform>The database &apos;%1&apos; is damaged.
Restore the backup of %2 (%n day recorded)?
The damaged file is not deleted; it is kept under another name.</numerusform>
            <numerusform>The database &apos;%1&apos; is damaged.
Restore the backup of %2 (%n days recorded)?
The damaged file is not deleted; it is kept under another name.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 のバックアップから復元しました。
壊れたファイルは &apos;%2&apos; として残しています。</source>
        <translation>Restored the backup of %1.
The damaged file is kept as &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>バックアップはどれも検証できないため、復元できません。</source>
        <translation>None of the backups can be verified, so none can be restored.</translation>
    </message>
    <message>
        <source>壊れたデータベースは &apos;%1&apos; に残っています。</source>
        <translation>The damaged database is kept in &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>データベース &apos;%1&apos; がないため、空のデータベースを新しく作ります。
%2</source>
        <translation>The database &apos;%1&apos; is missing, so a new, empty one is made.
%2</translation>
    </message>
    <message numerus="yes">
        <source>データベース &apos;%1&apos; がありません。
%2 のバックアップ (記録 %n 日) から復元しますか?
「いいえ」を選ぶと、空のデータベースを新しく作ります。</source>
        <translation>
            <numerusform>The database &apos;%1&apos; is missing.
Restore the backup of %2 (%n day recorded)?
Choose &quot;No&quot; to make a new, empty database.</numerusform>
            <numerusform>The database &apos;%1&apos; is missing.
Restore the backup of %2 (%n days recorded)?
Choose &quot;No&quot; to make a new, empty database.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 のバックアップから復元しました。</source>
        <translation>Restored the backup of %1.</translation>
    </message>
    <message>
        <source>%1 のバックアップは検証できないため、復元できません (%2)</source>
        <translation>The backup of %1 cannot be verified, so it cannot be restored (%2)</translation>
    </message>
    <message>
        <source>壊れた今のデータベースは削除せず、名前を変えて残します。</source>
        <translation>The damaged current database is not deleted; it is kept under another name.</translation>
    </message>
    <message>
        <source>今のデータはバックアップしてから置き換えます。</source>
        <translation>The current data is backed up before it is replaced.</translation>
    </message>
    <message numerus="yes">
        <source>%1 のバックアップ (記録 %n 日) から復元します。
%2
よろしいですか?</source>
        <translation>
            <numerusform>Restore the backup of %1 (%n day recorded).
%2
Go ahead?</numerusform>
            <numerusform>Restore the backup of %1 (%n days recorded).
%2
Go ahead?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
壊れたファイルは &apos;%2&apos; として残しています。</source>
        <translation>%1
The damaged file is kept as &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1
置き換えたデータはバックアップ &apos;%2&apos; に残しています。</source>
        <translation>%1
The data it replaced is kept in the backup &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <location filename="../src/store/backup.cpp" line="+88"/>
        <source>ディスクに書き出せません (%1)</source>
        <translation>Cannot write to the disk (%1)</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>日次</source>
        <translation>Daily</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>手動</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>復元前</source>
        <translation>Before restore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取り込み前</source>
        <translation>Before import</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>削除前</source>
        <translation>Before deletion</translation>
    </message>
    <message>
        <source>経路取込前</source>
        <translation>Before route import</translation>
    </message>
    <message>
        <source>挑戦前</source>
        <translation>Before challenge</translation>
    </message>
    <message>
        <source>目標前</source>
        <translation>Before goal</translation>
    </message>
    <message numerus="yes">
        <source>経路 %n 本</source>
        <translation>
            <numerusform>%n route</numerusform>
            <numerusform>%n routes</numerusform>
        </translation>
    </message>
    <message>
        <source>目標日</source>
        <translation>the goal date</translation>
    </message>
    <message>
        <source>目標体重</source>
        <translation>the goal weight</translation>
    </message>
    <message>
        <source>挑戦 %1</source>
        <translation>challenge %1</translation>
    </message>
    <message>
        <source>挑戦 %1～%2</source>
        <translation>challenges %1 to %2</translation>
    </message>
    <message>
        <source>挑戦 %1 の経路</source>
        <translation>the route of challenge %1</translation>
    </message>
    <message>
        <source>今のデータにある%1 はこのバックアップにはありません</source>
        <translation>This backup lacks what the current data hold: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+109"/>
        <source>バックアップを作成できません: %1</source>
        <translation>Cannot make a backup: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>フォルダ &apos;%1&apos; を作成できません</source>
        <translation>Cannot create the folder &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+135"/>
        <location line="+7"/>
        <source>フォルダ &apos;%1&apos; に書き込めません</source>
        <translation>Cannot write to the folder &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>コピーの行数がデータベースと一致しません</source>
        <translation>The copy&apos;s row count does not match the database</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; の名前を付けられません</source>
        <translation>Cannot give the copy the name &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&apos;%1&apos; がありません</source>
        <translation>&apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>整合性の検査で問題が見つかりました (%1)</source>
        <translation>The integrity check found a problem (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>テーブル &quot;%1&quot; がありません</source>
        <translation>The table &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>バックアップ &apos;%1&apos; から復元できません: %2</source>
        <translation>Cannot restore from the backup &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>読み取れません</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>コピーが元と一致しません</source>
        <translation>The copy does not match the original</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; の名前を付けられません (%2)</source>
        <translation>Cannot give the copy the name &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&apos;%1&apos; を置き換えられません (%2)</source>
        <translation>Cannot replace &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&apos;%1&apos; の名前を変更できません</source>
        <translation>Cannot rename &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>壊れたデータベース &apos;%1&apos; の名前を変更できません</source>
        <translation>Cannot rename the damaged database &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ChartControl</name>
    <message>
        <source>歩</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>現在の挑戦回数の日別歩数グラフ</source>
        <translation>Daily steps of the current challenge</translation>
    </message>
    <message>
        <source>全ての挑戦回数の月別歩数グラフ</source>
        <translation>Monthly steps of all challenges</translation>
    </message>
    <message>
        <source>現在の挑戦回数の日別目標歩数達成率グラフ</source>
        <translation>Daily share of the step target reached in the current challenge</translation>
    </message>
    <message>
        <source>全ての挑戦回数の月別目標歩数達成率グラフ</source>
        <translation>Monthly share of the step target reached in all challenges</translation>
    </message>
    <message>
        <source>全ての挑戦回数の月別平均BMIグラフ</source>
        <translation>Monthly average BMI of all challenges</translation>
    </message>
    <message>
        <source>全ての挑戦回数の月別平均体脂肪率グラフ</source>
        <translation>Monthly average body fat of all challenges</translation>
    </message>
    <message>
        <source>現在の挑戦回数の日別歩数グラフ</source>
        <comment>accessible name</comment>
        <translation>Daily steps of the current challenge</translation>
    </message>
    <message>
        <source>全ての挑戦回数の月別歩数グラフ</source>
        <comment>accessible name</comment>
        <translation>Monthly steps of all challenges</translation>
    </message>
    <message>
        <source>現在の挑戦回数の日別目標歩数達成率グラフ</source>
        <comment>accessible name</comment>
        <translation>Daily share of the step target reached in the current challenge</translation>
    </message>
    <message>
        <source>全ての挑戦回数の月別目標歩数達成率グラフ</source>
        <comment>accessible name</comment>
        <translation>Monthly share of the step target reached in all challenges</translation>
    </message>
    <message>
        <source>全ての挑戦回数の月別平均BMIグラフ</source>
        <comment>accessible name</comment>
        <translation>Monthly average BMI of all challenges</translation>
    </message>
    <message>
        <source>全ての挑戦回数の月別平均体脂肪率グラフ</source>
        <comment>accessible name</comment>
        <translation>Monthly average body fat of all challenges</translation>
    </message>
    <message>
        <source>設定ファイル &apos;%1&apos; に書き込めません。表示の切り替えは次の起動に引き継がれません</source>
        <translation>Cannot write the settings file &apos;%1&apos;. The display switches will not be kept for the next start</translation>
    </message>
    <message>
        <source>PNG画像(*.png);;SVG画像(*.svg)</source>
        <translation>PNG images (*.png);;SVG images (*.svg)</translation>
    </message>
</context>
<context>
    <name>ChartSummary</name>
    <message>
        <location filename="../src/ui/views/chartsummary.cpp" line="+19"/>
        <source>%1%2</source>
        <comment>a value and its unit: 8,000歩, 64.5kg</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&#x3000;%2</source>
        <comment>a point&apos;s label and its value under the mouse</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>記録はありません</source>
        <translation>No records</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>期間 %1～%2、記録はありません</source>
        <translation>Period %1 to %2; no records</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>期間 %1～%2、最高 %3 (%4)、最新 %5 (%6)</source>
        <translation>Period %1 to %2; highest %3 (%4); latest %5 (%6)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>地点はありません</source>
        <translation>No points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1～%2の%3地点</source>
        <translation>%3 points from %1 to %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1、まだ通過していません</source>
        <translation>%1; none passed yet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1、%2地点を通過、最後は%3</source>
        <translation>%1; %2 passed, the last %3</translation>
    </message>
</context>
<context>
    <name>Coastline</name>
    <message>
        <location filename="../src/formats/coastline.cpp" line="+82"/>
        <source>地図の背景のファイル &apos;%1&apos; を読めません (%2)</source>
        <translation>Cannot read the map background file &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>地図の背景のファイル &apos;%1&apos; の区画が読めません</source>
        <translation>Cannot read the sections of the map background file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>粗解像度</source>
        <translation>crude resolution</translation>
    </message>
    <message>
        <source>低解像度</source>
        <translation>low resolution</translation>
    </message>
    <message>
        <source>中解像度</source>
        <translation>intermediate resolution</translation>
    </message>
    <message>
        <source>高解像度</source>
        <translation>high resolution</translation>
    </message>
    <message>
        <source>最高解像度</source>
        <translation>full resolution</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>通知領域に小さくして起動します。通知領域の無いデスクトップでは普通に開きます。</source>
        <translation>Start in the notification area; a desktop without one opens the window as usual.</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>--data-dir の後にフォルダを指定してください</source>
        <translation>Give a folder after --data-dir</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>データフォルダ &apos;%1&apos; はフォルダではありません</source>
        <translation>The data folder &apos;%1&apos; is not a folder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>データフォルダ &apos;%1&apos; を作成できません</source>
        <translation>Cannot create the data folder &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>データフォルダ &apos;%1&apos; に書き込めません</source>
        <translation>Cannot write to the data folder &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>歩数と体の記録を、東京から神戸までの旅として続けます。</source>
        <translation>Keeps your steps and body measurements as a journey from Tokyo to Kobe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この使い方を表示して終わります。</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>バージョンを表示して終わります。</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>データベースとバックアップを置くフォルダ。無ければ作ります。</source>
        <translation>The folder for the database and its backups; created when missing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>フォルダ</source>
        <translation>folder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>不明なオプションです: %1%2</source>
        <translation>Unknown option: %1%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1
ライセンス: GPL-3.0-or-later (GNU 一般公衆利用許諾書 バージョン 3 以降)。保証は一切ありません。
</source>
        <translation>%1
Licence: GPL-3.0-or-later (GNU General Public License, version 3 or later). There is no warranty.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>不明な引数です: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>期間の比較</source>
        <translation>Compare periods</translation>
    </message>
    <message>
        <source>比べる期間(&amp;S)</source>
        <translation>&amp;Span</translation>
    </message>
    <message>
        <source>比べる期間</source>
        <translation>Span to compare</translation>
    </message>
    <message>
        <source>今週と先週</source>
        <translation>This week and last week</translation>
    </message>
    <message>
        <source>今月と先月</source>
        <translation>This month and last month</translation>
    </message>
    <message>
        <source>今年と昨年</source>
        <translation>This year and last year</translation>
    </message>
    <message>
        <source>期間を指定</source>
        <translation>Dates of your own</translation>
    </message>
    <message>
        <source>この期間(&amp;F)</source>
        <translation>&amp;This period</translation>
    </message>
    <message>
        <source>この期間の初日</source>
        <translation>First day of this period</translation>
    </message>
    <message>
        <source>この期間の最終日</source>
        <translation>Last day of this period</translation>
    </message>
    <message>
        <source>比べる相手(&amp;O)</source>
        <translation>Compared &amp;with</translation>
    </message>
    <message>
        <source>比べる相手の初日</source>
        <translation>First day compared with</translation>
    </message>
    <message>
        <source>比べる相手の最終日</source>
        <translation>Last day compared with</translation>
    </message>
    <message>
        <source>1年の平均(&amp;A)</source>
        <translation>Year's &amp;averages</translation>
    </message>
    <message>
        <source>1年の平均の区切り</source>
        <translation>Averages by</translation>
    </message>
    <message>
        <source>週ごと</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>月ごと</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>1日あたりの平均歩数</source>
        <translation>Average steps a day</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>この期間</source>
        <translation>This period</translation>
    </message>
    <message>
        <source>比べる相手</source>
        <translation>Compared with</translation>
    </message>
    <message>
        <source>差</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>歩数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>距離 (km)</source>
        <translation>Dist. (km)</translation>
    </message>
    <message>
        <source>歩いた日</source>
        <translation>Days walked</translation>
    </message>
    <message>
        <source>目標を達成した日</source>
        <translation>Days on target</translation>
    </message>
    <message>
        <source>歩いた日の平均歩数</source>
        <translation>Avg. steps a day walked</translation>
    </message>
    <message>
        <source>平均体重 (kg)</source>
        <translation>Avg. wt. (kg)</translation>
    </message>
    <message>
        <source>平均体脂肪率 (%)</source>
        <translation>Avg. body fat (%)</translation>
    </message>
    <message>
        <source>週ごとの1日あたりの平均歩数</source>
        <translation>Average steps a day, week by week</translation>
    </message>
    <message>
        <source>月ごとの1日あたりの平均歩数</source>
        <translation>Average steps a day, month by month</translation>
    </message>
    <message>
        <source>平均歩数</source>
        <translation>Average steps</translation>
    </message>
    <message>
        <source>1日の目標</source>
        <translation>Daily target</translation>
    </message>
    <message>
        <source>最新 %1: %2 歩</source>
        <translation>Latest %1: %2 steps</translation>
    </message>
    <message>
        <source>%1〜%2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>1日の目標 %1 歩</source>
        <translation>Daily target %1 steps</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>ほか %n 日</source>
        <translation>
            <numerusform>and %n more day</numerusform>
            <numerusform>and %n more days</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>書き出したファイルの文字コード (シフトJIS) にない文字があったため、次の日のメモの一部の文字を「?」に置き換えました。
%1</source>
        <translation>Some characters in the notes of the following days are not in the file&apos;s character set (Shift JIS) and were replaced with &quot;?&quot;.
%1</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../src/formats/csvimport.cpp" line="+195"/>
        <source>見出しの行がありません</source>
        <translation>There is no header line</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>シフトJIS</source>
        <translation>Shift JIS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 行目に %2 の文字として読めないバイトがあります</source>
        <translation>Line %1 has bytes that are not %2 characters</translation>
    </message>
</context>
<context>
    <name>CsvRecords</name>
    <message>
        <location filename="../src/core/csvrecords.cpp" line="+85"/>
        <source>%1 行目で始まる引用符 (&quot;) が閉じられていません</source>
        <translation>The quote (&quot;) that starts on line %1 is not closed</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 行目の値の途中に引用符 (&quot;) があります</source>
        <translation>A value on line %1 has a quote (&quot;) inside it</translation>
    </message>
</context>
<context>
    <name>DailyFeedback</name>
    <message>
        <source>連続達成 %1日 (最長 %2日)</source>
        <translation>Streak %1 (best %2)</translation>
    </message>
    <message>
        <source>今週 %1 / %2 歩</source>
        <translation>This week %1 / %2 steps</translation>
    </message>
    <message>
        <source>次の地点 %1 まで %2 km</source>
        <translation>Next point: %1 in %2 km</translation>
    </message>
    <message>
        <source>%1 に到着済み</source>
        <translation>Arrived at %1</translation>
    </message>
</context>
<context>
    <name>Dataset</name>
    <message>
        <location filename="../src/store/dataset.cpp" line="+43"/>
        <source>整数</source>
        <translation>integer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>小数</source>
        <translation>decimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日付</source>
        <translation>date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日時</source>
        <translation>date and time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文字列</source>
        <translation>text</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>文字列が長すぎます</source>
        <translation>The text is too long</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 の値として %2 型は使えません</source>
        <translation>A value of type %2 cannot be used for %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>データセットが開かれていません</source>
        <translation>The dataset is not open</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>フィールド &apos;%1&apos; が見つかりません</source>
        <translation>Cannot find the field &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/store/query.cpp" line="+54"/>
        <source>%1: パラメータ &apos;%2&apos; が見つかりません</source>
        <translation>%1: cannot find the parameter &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: パラメータ &apos;%2&apos; に値が設定されていません</source>
        <translation>%1: the parameter &apos;%2&apos; has no value</translation>
    </message>
    <message>
        <location filename="../src/store/table.cpp" line="+33"/>
        <source>テーブル &apos;%1&apos; が開かれていません</source>
        <translation>The table &apos;%1&apos; is not open</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>テーブル &apos;%1&apos; は編集中ではありません</source>
        <translation>The table &apos;%1&apos; is not being edited</translation>
    </message>
</context>
<context>
    <name>DayEntry</name>
    <message>
        <location filename="../src/walklog/dayentry.cpp" line="+67"/>
        <source>歩数が入力されていません。</source>
        <translation>No steps have been entered.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>体重が入力されていません。</source>
        <translation>No weight has been entered.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>体脂肪率が入力されていません。</source>
        <translation>No body fat has been entered.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/store/engine.cpp" line="+198"/>
        <source>保存されている値 &apos;%1&apos; を読み取れません</source>
        <translation>Cannot read the stored value &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>データベースは他のプログラムが使用中です。しばらくしてからもう一度お試しください</source>
        <translation>The database is in use by another program. Please try again in a moment</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>データベースに書き込めません。ファイルまたはフォルダーが読み取り専用です</source>
        <translation>Cannot write to the database. The file or the folder is read-only</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ディスクの空きが足りないため、保存できません</source>
        <translation>Cannot save: there is not enough free disk space</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>データベースファイルが壊れています</source>
        <translation>The database file is damaged</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>データベースファイルを開けません</source>
        <translation>Cannot open the database file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>メモリが足りません</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>データベースファイルの読み書きに失敗しました</source>
        <translation>Reading or writing the database file failed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>保存する値がデータベースの制約に反しています</source>
        <translation>The values to save break a rule of the database</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>データベースの処理に失敗しました</source>
        <translation>The database operation failed</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../src/ui/widgets/filedialog.cpp" line="+113"/>
        <location line="+18"/>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>このフォルダーを選ぶ(&amp;D)</source>
        <translation>Choose this fol&amp;der</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&apos;%1&apos; はこのプログラムが記録に使うファイルです。別の名前で保存してください</source>
        <translation>&apos;%1&apos; is one of the files this program keeps its records in. Save under another name</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&apos;%1&apos; は既にあります。置き換えますか?</source>
        <translation>&apos;%1&apos; already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>Formulas</name>
    <message>
        <location filename="../src/walklog/formulas.cpp" line="+37"/>
        <source>歩幅と1日の目標歩数の積が大きすぎます</source>
        <translation>The stride times the daily target is too large</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>歩数が大きすぎます</source>
        <translation>The steps are too many</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>歩数と歩幅の積が大きすぎます</source>
        <translation>The steps times the stride is too large</translation>
    </message>
</context>
<context>
    <name>GoalDateDialog</name>
    <message>
        <location filename="../src/ui/journey/goaldatedialog.ui" line="+7"/>
        <source>目標日の設定</source>
        <translation>Goal date</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ゴールに着く目標日(&amp;D)</source>
        <translation>&amp;Date to reach the goal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ゴールに着く目標日</source>
        <translation>Target date for reaching the goal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>年/月/日。上下の矢印キーで変えます</source>
        <translation>Year/month/day. Change it with the Up and Down arrow keys</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>目標日を設けない(&amp;N)</source>
        <translation>&amp;No goal date</translation>
    </message>
</context>
<context>
    <name>GoalPace</name>
    <message>
        <location filename="../src/walklog/goalpace.cpp" line="+39"/>
        <source>目標日 %1 より前にゴールに到着しました</source>
        <translation>Reached the goal before the target date %1</translation>
    </message>
    <message>
        <source>目標日 %1 より後に到着しました</source>
        <translation>Reached the goal after the target date %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>目標日 %1 は過ぎました。あと %2 km です</source>
        <translation>The target date %1 has passed. %2 km to go</translation>
    </message>
    <message numerus="yes">
        <source>目標日 %1 までの %n 日で、1日 %2 km (%3 歩) ずつ歩けばゴールに着きます</source>
        <translation>
            <numerusform>Walk %2 km (%3 steps) a day for the %n day until the target date %1 to reach the goal</numerusform>
            <numerusform>Walk %2 km (%3 steps) a day for the %n days until the target date %1 to reach the goal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <location filename="../src/ui/views/gridcolumns.cpp" line="+23"/>
        <location line="+39"/>
        <location line="+12"/>
        <source>挑戦回数</source>
        <translation>Round</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+39"/>
        <source>歩行日</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>曜日</source>
        <translation>Day</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>歩数(歩)</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>距離(km)</source>
        <translation>Dist. (km)</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>体重(kg)</source>
        <translation>Wt. (kg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BMI(%)</source>
        <translation>BMI(%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>体脂肪率(%)</source>
        <translation>Body fat (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+13"/>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>地点</source>
        <translation>Point</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>よみ</source>
        <translation>Reading</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>起点から</source>
        <translation>From start</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>前地点から</source>
        <translation>From previous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>都道府県</source>
        <translation>Pref.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>住所</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>地域</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>開始日</source>
        <translation>First day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>終了日</source>
        <translation>Last day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数（歩）</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩行距離（km）</source>
        <translation>Dist. (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>平均体重（kg）</source>
        <translation>Avg. wt. (kg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>平均BMI（%）</source>
        <translation>Avg. BMI (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>平均体脂肪率（%）</source>
        <translation>Avg. body fat (%)</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>ページ(&amp;P)</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>How to use Orvessa</translation>
    </message>
    <message>
        <source>使い方のページ</source>
        <translation>Help page</translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>目次(&amp;T)</source>
        <translation>Con&amp;tents</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <location filename="../src/walklog/import.cpp" line="+94"/>
        <location line="+155"/>
        <source>挑戦回数</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>歩行日</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>歩行日の整数値</source>
        <translation>Date number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>曜日</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>歩行年月</source>
        <translation>Month</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+156"/>
        <location line="+370"/>
        <source>歩数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="-526"/>
        <location line="+158"/>
        <source>1日の目標歩数</source>
        <translation>Daily target</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>目標達成率</source>
        <translation>Target reached</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+159"/>
        <source>歩幅</source>
        <translation>Stride</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>歩行距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>身長</source>
        <translation>Height</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+525"/>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="-525"/>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+526"/>
        <source>体脂肪率</source>
        <translation>Body fat</translation>
    </message>
    <message>
        <location line="-526"/>
        <location line="+175"/>
        <source>年令</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="-174"/>
        <location line="+527"/>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-527"/>
        <source>記録日時</source>
        <translation>Recorded at</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+158"/>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="-149"/>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>、</source>
        <comment>between listed values</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+123"/>
        <source>回</source>
        <translation>challenges</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>歩</source>
        <translation>steps</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>才</source>
        <translation>years</translation>
    </message>
    <message>
        <location line="+305"/>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同一</source>
        <translation>Same</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>相違</source>
        <translation>Differs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ロック</source>
        <translation>Locked</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>途中の値</source>
        <translation>Partial count</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>この日の歩数がありません。体重と体脂肪率だけの日は、歩数を記録した日にだけ取り込めます</source>
        <translation>No steps on this day. A day with only weight and body fat can be brought in only onto a day whose steps are recorded</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>未来の日付です</source>
        <translation>The date is in the future</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>列の数が見出しと違います (見出しは %1 列、この行は %2 列)</source>
        <translation>The number of columns differs from the header (the header has %1, this line %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>歩行日の整数値 &apos;%1&apos; が歩行日と合いません</source>
        <translation>The date number &apos;%1&apos; does not match the date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>曜日 &apos;%1&apos; が歩行日と合いません</source>
        <translation>The weekday &apos;%1&apos; does not match the date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>歩行年月 &apos;%1&apos; が歩行日と合いません</source>
        <translation>The month &apos;%1&apos; does not match the date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>同じ歩行日の行が複数あります</source>
        <translation>More than one line has this date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>登録済みの行を読めません: %1</source>
        <translation>Cannot read the stored day: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>日付の列を選んでください</source>
        <translation>Choose the date column</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>日付が日/月/年か月/日/年か分かりません。日付の順を選んでください</source>
        <translation>Cannot tell whether the dates are day/month/year or month/day/year. Choose the order of the dates</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 &apos;%2&apos; が計算した値 %3 と合いません</source>
        <translation>%1 &apos;%2&apos; does not match the calculated value %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ファイルの日は挑戦 %1 回目まであります。取り込むと挑戦回数を %2 から %1 にします。</source>
        <translation>The file&apos;s days go up to challenge %1. Importing them moves the challenge from %2 to %1.</translation>
    </message>
</context>
<context>
    <name>ImportControl</name>
    <message>
        <source>CSVファイル (*.csv *.txt)</source>
        <translation>CSV files (*.csv *.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n 日</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>%1を追加し、%2を置き換えました。挑戦回数を %3 にしました。</source>
        <translation>Added %1 and replaced %2. The challenge is now %3.</translation>
    </message>
    <message>
        <source>%1を追加し、%2を置き換えました。</source>
        <translation>Added %1 and replaced %2.</translation>
    </message>
    <message>
        <source>スマートフォンの書き出し (*.zip *.xml *.csv *.json *.db)</source>
        <translation>Phone exports (*.zip *.xml *.csv *.json *.db)</translation>
    </message>
    <message>
        <source>スマートフォンのデータを読んでいます...</source>
        <translation>Reading the phone data...</translation>
    </message>
    <message>
        <source>スマートフォンのデータを取り込む</source>
        <translation>Import phone data</translation>
    </message>
    <message>
        <source>%1 を読んでいます...</source>
        <translation>Reading %1...</translation>
    </message>
    <message>
        <source>経路を取り込む</source>
        <translation>Import a route</translation>
    </message>
    <message>
        <source>経路ファイル (*.gpx *.csv *.txt);;GPXファイル (*.gpx);;CSVファイル (*.csv *.txt)</source>
        <translation>Route files (*.gpx *.csv *.txt);;GPX files (*.gpx);;CSV files (*.csv *.txt)</translation>
    </message>
    <message>
        <source>経路「%1」(%2 地点、%3 km) を取り込みました。</source>
        <translation>Imported the route &quot;%1&quot; (%2 points, %3 km).</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <location filename="../src/ui/import/importdialog.ui" line="+7"/>
        <source>CSVを取り込む</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>列の対応</source>
        <translation>Columns</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+140"/>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>日付の列</source>
        <translation>Date column</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日付を読む列</source>
        <translation>The column the dates are read from</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+130"/>
        <source>歩数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>歩数の列</source>
        <translation>Steps column</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数を読む列</source>
        <translation>The column the steps are read from</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+119"/>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>体重の列</source>
        <translation>Weight column</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>体重を読む列</source>
        <translation>The column the weights are read from</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+108"/>
        <source>体脂肪率</source>
        <translation>Body fat</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>体脂肪率の列</source>
        <translation>Body fat column</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>体脂肪率を読む列</source>
        <translation>The column the body fat is read from</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+97"/>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>メモの列</source>
        <translation>Note column</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>メモを読む列</source>
        <translation>The column the notes are read from</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>日付の順</source>
        <translation>Date order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>年が最後に書かれた日付の、日と月の順</source>
        <translation>The order of day and month in dates written with the year last</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(選ぶ)</source>
        <translation>(choose)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日/月/年</source>
        <translation>day/month/year</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>月/日/年</source>
        <translation>month/day/year</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>歩数の数え方</source>
        <translation>How steps are counted</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>記録元(&amp;S)</source>
        <translation>&amp;Source</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>記録元</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>その日の歩数をどの記録元から数えるか</source>
        <translation>Which source the day&apos;s steps are counted from</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>相違する日をすべて置き換える(&amp;R)</source>
        <translation>&amp;Replace every day that differs</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>取り込む日の一覧</source>
        <translation>Days to import</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取込の列のチェックはスペースキーで切り替えます</source>
        <translation>Press Space to tick or untick a day in the Import column</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>取込</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>登録済みの歩数</source>
        <translation>Stored steps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登録済みの体重</source>
        <translation>Stored weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登録済みの体脂肪率</source>
        <translation>Stored body fat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登録済みのメモ</source>
        <translation>Stored note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>理由</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>取り込む</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/ui/import/importdialog.cpp" line="+57"/>
        <source>登録済みの値と違います</source>
        <translation>Differs from the stored value</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Orvessa のCSV出力: 記録をそのまま取り込みます</source>
        <translation>Orvessa&apos;s CSV export: the records are imported as they are</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>表の列から日付、歩数、体重、体脂肪率、メモを取り込み、ほかの値はいまの個人情報から計算します</source>
        <translation>The date, steps, weight, body fat and note are taken from the table&apos;s columns; the other values are worked out from the current profile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>スマートフォンのデータを取り込む</source>
        <translation>Import phone data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 の書き出し: 歩数、体重、体脂肪率を取り込み、ほかの値はいまの個人情報から計算します</source>
        <translation>%1 export: steps, weight and body fat are imported; the other values are worked out from the current profile</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (合計 %2 歩)</source>
        <translation>%1 (%2 steps in all)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 だけ (合計 %2 歩)</source>
        <translation>%1 only (%2 steps in all)</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&#x3000;</source>
        <comment>between the counts of the days in each state</comment>
        <translation>   </translation>
    </message>
    <message>
        <source>書き出しが %1 の途中で切れています。その前の日までを取り込めます</source>
        <translation>The export breaks off during %1. The days before it can be brought in</translation>
    </message>
    <message>
        <source>上へ(&amp;U)</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>下へ(&amp;O)</source>
        <translation>Move d&amp;own</translation>
    </message>
    <message>
        <source>選んだ記録元の優先を上げる</source>
        <translation>Gives the chosen source a higher priority</translation>
    </message>
    <message>
        <source>選んだ記録元の優先を下げる</source>
        <translation>Gives the chosen source a lower priority</translation>
    </message>
    <message>
        <source>記録元の優先順</source>
        <translation>Order of the sources</translation>
    </message>
    <message>
        <source>上の記録元ほど優先します。チェックを外した記録元は数えません</source>
        <translation>A source higher in the list counts first; an unticked source is not counted</translation>
    </message>
    <message>
        <source>時間帯</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>UTC で書かれた時刻をどの時間帯の日付に分けるか</source>
        <translation>Which time zone&apos;s days the times written in UTC fall on</translation>
    </message>
    <message>
        <source>記録元の優先順に1分ごとに合わせる</source>
        <translation>Merge the sources minute by minute in their order</translation>
    </message>
    <message>
        <source>UTC の時刻を書き出しのプロフィールの時間帯 %1 の日付に分けています(&amp;Z)</source>
        <translation>UTC times fall on the days of the profile&apos;s time &amp;zone, %1</translation>
    </message>
    <message>
        <source>UTC の時刻を時間帯 %1 の日付に分けています(&amp;Z)</source>
        <translation>UTC times fall on the days of the time &amp;zone %1</translation>
    </message>
    <message numerus="yes">
        <source>読めない記録 %n 件を飛ばし、残りを読みました:</source>
        <translation>
            <numerusform>Skipped %n record that could not be read and read the rest:</numerusform>
            <numerusform>Skipped %n records that could not be read and read the rest:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ほか %n 件</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>同じ記録が重複していました (%1 件)</source>
        <translation>The same records came more than once (%1)</translation>
    </message>
    <message>
        <source>数える歩数の合計 %1 歩</source>
        <translation>Steps counted in all: %1</translation>
    </message>
</context>
<context>
    <name>Journey</name>
    <message>
        <location filename="../src/walklog/journey.cpp" line="+40"/>
        <source>直近%1日で 1日平均 %2 km</source>
        <translation>%2 km a day on average over the last %1 days</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直近%1日の記録が %2 日で %3 日に満たないため、目標の 1日 %4 km</source>
        <translation>the target&apos;s %4 km a day (only %2 of the last %1 days are recorded, fewer than %3)</translation>
    </message>
    <message numerus="yes">
        <source>%1 に%2に到着しました。%n 日かかりました</source>
        <translation>
            <numerusform>Arrived at %2 on %1. It took %n day</numerusform>
            <numerusform>Arrived at %2 on %1. It took %n days</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>この挑戦は%1の %2 km 手前で終わりました</source>
        <translation>This challenge ended %2 km before %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1まで あと %2 km。%3 のペースでは、到着日を予想できません</source>
        <translation>%2 km to go to %1. At %3, the arrival date cannot be forecast</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1まで あと %2 km。%3 のペースで %4 に到着予定</source>
        <translation>%2 km to go to %1. At %3, expected to arrive on %4</translation>
    </message>
</context>
<context>
    <name>JourneyDialog</name>
    <message>
        <location filename="../src/ui/journey/journeydialog.ui" line="+7"/>
        <source>旅の記録</source>
        <translation>Journey</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>挑戦回数(&amp;N)</source>
        <translation>Challe&amp;nge</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>挑戦回数</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>記録を見る挑戦</source>
        <translation>The challenge whose journey is shown</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>地点と到着日の一覧</source>
        <translation>Points and the dates they were reached</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地点</source>
        <translation>Point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>起点から (km)</source>
        <translation>From start (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>到着日</source>
        <translation>Reached on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日目</source>
        <translation>Day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/ui/journey/journeydialog.cpp" line="+110"/>
        <source>第%1回 %2〜%3</source>
        <translation>Challenge %1: %2 to %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>第%1回</source>
        <translation>Challenge %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1（挑戦中）</source>
        <translation>%1 (current)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>通過</source>
        <translation>Passed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>予定</source>
        <translation>Expected</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>未到達</source>
        <translation>Not reached</translation>
    </message>
    <message>
        <source>この場所を地図で見る</source>
        <translation>See this place on a map</translation>
    </message>
    <message>
        <source>ブラウザで %1 を開けませんでした</source>
        <translation>Could not open %1 in the browser</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/ui/widgets/language.cpp" line="+24"/>
        <source>日本語</source>
        <comment>The name of the language this catalogue translates into, in that language</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <location filename="../src/walklog/limits.cpp" line="+19"/>
        <source>、</source>
        <comment>between listed values</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+45"/>
        <source>プロフィールに範囲外の値があります。「修正」を押して正しい値で登録し直してください。
プロフィール: %1</source>
        <translation>The profile has values out of range. Press &quot;Edit&quot; and save it again with correct values.
Profile: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>歩数 %1</source>
        <translation>Steps %1</translation>
    </message>
    <message numerus="yes">
        <source>ほか %n 日</source>
        <translation>
            <numerusform>and %n more day</numerusform>
            <numerusform>and %n more days</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>次の日の記録に範囲外の値があります。その日を選んで正しい値で登録し直してください。ほかの記録はそのまま表示します。
%1</source>
        <translation>The records of the following days have values out of range. Select each day and save it again with correct values. The other records are shown as they are.
%1</translation>
    </message>
    <message>
        <location filename="../src/walklog/limits.h" line="+30"/>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>体脂肪率</source>
        <translation>Body fat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>身長</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>MapDialog</name>
    <message>
        <location filename="../src/ui/map/mapdialog.ui" line="+6"/>
        <source>地図</source>
        <translation>Map</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>経路の地図</source>
        <translation>Map of the route</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>経路の線と現在地</source>
        <translation>The route&apos;s line and where you are now</translation>
    </message>
    <message>
        <location filename="../src/ui/map/mapdialog.cpp" line="+37"/>
        <source>経路「%1」の地点には緯度と経度がないため、地図を表示できません。</source>
        <translation>The points of the route &quot;%1&quot; have no latitude and longitude, so there is no map to show.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1
座標のない地点は地図にありません: %2</source>
        <translation>%1
Points without coordinates are not on the map: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>陸と海・川・国境: %1、%2</source>
        <translation>Land and water, rivers, borders: %1, %2</translation>
    </message>
    <message>
        <source>この場所を地図で見る</source>
        <translation>See this place on a map</translation>
    </message>
    <message>
        <source>ブラウザで %1 を開けませんでした</source>
        <translation>Could not open %1 in the browser</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <location filename="../src/ui/map/mapview.cpp" line="+212"/>
        <source>出発 %1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ゴール %1</source>
        <translation>Goal %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>北</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Milestones</name>
    <message>
        <location filename="../src/walklog/milestones.cpp" line="+24"/>
        <source>全行程の %1% を通過しました</source>
        <translation>Passed %1% of the whole route</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1に到着しました</source>
        <translation>Arrived at %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2日目)</source>
        <translation>%1 (day %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1に到着しました (ほか %n 駅を通過)</source>
        <translation>
            <numerusform>Arrived at %1 (%n other station passed)</numerusform>
            <numerusform>Arrived at %1 (%n other stations passed)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&#x3000;</source>
        <comment>between two milestones</comment>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>OutputControl</name>
    <message>
        <source>テキストファイル(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>歩行記録_%1.pdf</source>
        <translation>Walking record_%1.pdf</translation>
    </message>
    <message>
        <source>PDFファイル(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>歩行記録</source>
        <translation>Walking record</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <location filename="../src/ui/report/outputoptions.cpp" line="+51"/>
        <source>印刷するプリンター</source>
        <translation>Printer to print on</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PDFファイルの名前</source>
        <translation>PDF file name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFファイルを参照</source>
        <translation>Browse for the PDF file</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>部数</source>
        <translation>Copies</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>部単位で印刷</source>
        <translation>Collate</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>長辺とじ</source>
        <translation>Long edge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>短辺とじ</source>
        <translation>Short edge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>印刷部数</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>両面印刷</source>
        <translation>Two-sided</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>出力先</source>
        <translation>Output to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>プリンター</source>
        <translation>Printer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>プリンターの設定...</source>
        <translation>Printer setup...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイル (PDF)</source>
        <translation>File (PDF)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参照...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>PDFファイル(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Pacers</name>
    <message>
        <source>目標ペースより %1 km 先</source>
        <translation>%1 km ahead of the goal pace</translation>
    </message>
    <message>
        <source>目標ペースより %1 km 後</source>
        <translation>%1 km behind the goal pace</translation>
    </message>
    <message>
        <source>目標ペースと並んでいます</source>
        <translation>Level with the goal pace</translation>
    </message>
    <message>
        <source>1年前の自分より %1 km 先</source>
        <translation>%1 km ahead of yourself a year ago</translation>
    </message>
    <message>
        <source>1年前の自分より %1 km 後</source>
        <translation>%1 km behind yourself a year ago</translation>
    </message>
    <message>
        <source>1年前の自分と並んでいます</source>
        <translation>Level with yourself a year ago</translation>
    </message>
    <message>
        <source>前回の挑戦より %1 km 先</source>
        <translation>%1 km ahead of the previous challenge</translation>
    </message>
    <message>
        <source>前回の挑戦より %1 km 後</source>
        <translation>%1 km behind the previous challenge</translation>
    </message>
    <message>
        <source>前回の挑戦と並んでいます</source>
        <translation>Level with the previous challenge</translation>
    </message>
</context>
<context>
    <name>PhoneReader</name>
    <message>
        <location filename="../src/formats/phone/applehealth.cpp" line="+25"/>
        <location filename="../src/formats/phone/services.cpp" line="+94"/>
        <source>%1 の %2 行目: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>開始日時 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the start time &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>体重の単位 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the weight unit &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/formats/phone/services.cpp" line="+8"/>
        <source>値 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the value &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>(名前なし)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 MB を超えても終わらない項目があります。ヘルスケアの書き出しとして読めません</source>
        <translation>A piece runs on past %1 MB without ending: not readable as a health export</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 は %2 行目で途中で切れています</source>
        <translation>%1 breaks off at line %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>XML として読めません (%1)</source>
        <translation>Cannot read it as XML (%1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ヘルスケアの書き出しではありません (最初の要素が &apos;%1&apos; です)</source>
        <translation>Not an Apple Health export (the first element is &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+11"/>
        <source>外部の実体 &apos;%1&apos; は読みません</source>
        <translation>The external entity &apos;%1&apos; is not read</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>文書型宣言で実体 &apos;%1&apos; が宣言されています。安全のため読みません</source>
        <translation>The document type declaration declares the entity &apos;%1&apos;; it is not read, for safety</translation>
    </message>
    <message>
        <location filename="../src/formats/phone/phonereader.cpp" line="+31"/>
        <source>%1 は zip ファイルとして読めません。壊れているか、途中で切れています</source>
        <translation>%1 cannot be read as a zip file. It is damaged or incomplete</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Apple ヘルスケア</source>
        <translation>Apple Health</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+9"/>
        <source>%1 を開けません (%2)</source>
        <translation>Cannot open %1 (%2)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 の &apos;%2&apos;</source>
        <translation>&apos;%2&apos; in %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 が見つかりません</source>
        <translation>Cannot find %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 はスマートフォンの書き出しとして読めません (%2 を読みます)</source>
        <translation>%1 cannot be read as a phone export (the import reads %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 に歩数、体重、体脂肪率の記録がありません</source>
        <translation>%1 holds no steps, weight or body fat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>、</source>
        <comment>between listed values</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apple ヘルスケア、Health Connect、Google Fit、Fitbit、Samsung Health、Garmin の書き出し</source>
        <translation>exports of Apple Health, Health Connect, Google Fit, Fitbit, Samsung Health and Garmin</translation>
    </message>
    <message>
        <location filename="../src/formats/phone/services.cpp" line="+5"/>
        <source>%1 は項目が多すぎて、この書き出しのファイルとして読めません</source>
        <translation>%1 has too many items to be read as a file of this export</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1: ファイル名から日付が分かりません (年-月-日.csv の名前で読みます)</source>
        <translation>%1: the file name does not give the date (names are read as year-month-day.csv)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>日付 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the date &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>開始時間 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the start time &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+92"/>
        <location line="+12"/>
        <source>日時 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the date and time &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>時差 (time_offset) &apos;%1&apos; を読めません</source>
        <translation>Cannot read the time offset (time_offset) &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 の %2 バイト目: JSON として読めません (%3)</source>
        <translation>%1, byte %2: cannot read it as JSON (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: JSON の配列ではありません</source>
        <translation>%1: not a JSON array</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>歩数を読めません</source>
        <translation>Cannot read the steps</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>体重を読めません</source>
        <translation>Cannot read the weight</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>calendarDate &apos;%1&apos; を読めません</source>
        <translation>Cannot read the calendarDate &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>totalSteps を読めません</source>
        <translation>Cannot read the totalSteps</translation>
    </message>
    <message>
        <location filename="../src/formats/phone/stream.cpp" line="+80"/>
        <source>%1 を読めません。zip ファイルが壊れているか、途中で切れています</source>
        <translation>Cannot read %1. The zip file is damaged or incomplete</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 は大きすぎます (%2 MB まで読めます)</source>
        <translation>%1 is too large (up to %2 MB can be read)</translation>
    </message>
    <message>
        <source>%1 を Health Connect のデータベースとして読めません (%2)</source>
        <translation>%1 cannot be read as a Health Connect database (%2)</translation>
    </message>
    <message>
        <source>%1 を Health Connect のデータベースとして開けません (%2)</source>
        <translation>%1 cannot be opened as a Health Connect database (%2)</translation>
    </message>
    <message>
        <source>%1 を読むための一時ファイルを作れません (%2)</source>
        <translation>A temporary file to read %1 cannot be made (%2)</translation>
    </message>
    <message>
        <source>%1 を読むための一時ファイルに書けません (%2)</source>
        <translation>The temporary file to read %1 cannot be written (%2)</translation>
    </message>
    <message>
        <source>%1 の表 '%2' に列 '%3' がありません。Health Connect の書き出しとして読めません</source>
        <translation>The table '%2' of %1 has no column '%3'. It cannot be read as a Health Connect export</translation>
    </message>
    <message>
        <source>%1 は壊れています (整合性の検査: %2)</source>
        <translation>%1 is damaged (integrity check: %2)</translation>
    </message>
    <message>
        <source>(名前のないアプリ %1)</source>
        <translation>(app without a name %1)</translation>
    </message>
    <message>
        <source>%1 の %2 行目が長すぎて、表として読めません</source>
        <translation>Line %2 of %1 is too long to be read as a table</translation>
    </message>
    <message>
        <source>%1 の %2 行目</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>%1 の %2 番目の項目</source>
        <translation>%1, entry %2</translation>
    </message>
    <message>
        <source>XML で使えない文字があります</source>
        <translation>It holds a character that XML does not allow</translation>
    </message>
    <message>
        <source>終了日時 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the end time &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>記録の日時か期間か歩数を数えられません (1970 年から 2105 年までの、0 から %n 時間で 1 日に数えられる歩数までの記録を数えます)</source>
        <translation>
            <numerusform>The record&apos;s time, span or steps cannot be counted (records from 1970 to 2105 of 0 to %n hour with no more steps than a day holds are counted)</numerusform>
            <numerusform>The record&apos;s time, span or steps cannot be counted (records from 1970 to 2105 of 0 to %n hours with no more steps than a day holds are counted)</numerusform>
        </translation>
    </message>
    <message>
        <source>要素の入れ子が %1 段を超えています</source>
        <translation>Elements are nested more than %1 deep</translation>
    </message>
    <message>
        <source>時間帯 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the time zone &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 の %2 の row_id %3</source>
        <translation>%1, %2, row_id %3</translation>
    </message>
    <message>
        <source>開始、終了、時差、歩数のどれかがないか、読めません</source>
        <translation>the start, the end, an offset or the count is missing or cannot be read</translation>
    </message>
    <message>
        <source>書いたアプリ (app_info_id %1) が %2 にありません</source>
        <translation>the app that wrote it (app_info_id %1) is not in %2</translation>
    </message>
    <message>
        <source>時刻、時差、値のどれかがないか、読めません</source>
        <translation>the time, the offset or the value is missing or cannot be read</translation>
    </message>
    <message>
        <source>%1 の &apos;%2&apos; と &apos;%3&apos; は同じ圧縮データを指しています。壊れているか、作り変えられた zip ファイルです</source>
        <translation>In %1, &apos;%2&apos; and &apos;%3&apos; point at the same compressed data: the zip file is damaged or was altered</translation>
    </message>
    <message>
        <source>%1 は目録にある大きさ (%2 バイト) を超えて展開されます</source>
        <translation>%1 inflates past the size its directory states (%2 bytes)</translation>
    </message>
</context>
<context>
    <name>PointCard</name>
    <message>
        <source>地点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>読み</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>地域</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>起点から</source>
        <translation>From the start</translation>
    </message>
    <message>
        <source>到着日</source>
        <translation>Reached on</translation>
    </message>
    <message>
        <source>自分のメモ(&amp;M)</source>
        <translation>My &amp;note</translation>
    </message>
    <message>
        <source>この地点の自分のメモ</source>
        <translation>My note on this point</translation>
    </message>
    <message>
        <source>「メモを保存」でデータベースに残ります</source>
        <translation>&apos;Save note&apos; keeps it in the database</translation>
    </message>
    <message>
        <source>メモを保存(&amp;S)</source>
        <translation>&amp;Save note</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>まだ着いていません</source>
        <translation>Not reached yet</translation>
    </message>
    <message>
        <source>出典: %1</source>
        <translation>Source: %1</translation>
    </message>
</context>
<context>
    <name>PointFacts</name>
    <message>
        <source>人口</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>家数</source>
        <translation>Houses</translation>
    </message>
    <message>
        <source>本陣</source>
        <translation>Honjin (main inns)</translation>
    </message>
    <message>
        <source>脇本陣</source>
        <translation>Waki-honjin (second inns)</translation>
    </message>
    <message>
        <source>旅籠</source>
        <translation>Hatago (inns)</translation>
    </message>
    <message>
        <source>開業</source>
        <translation>Opened</translation>
    </message>
    <message>
        <source>宗派</source>
        <translation>Sect</translation>
    </message>
    <message>
        <source>本尊</source>
        <translation>Principal image</translation>
    </message>
    <message>
        <source>区間の起点</source>
        <translation>Stage from</translation>
    </message>
    <message>
        <source>区間の終点</source>
        <translation>Stage to</translation>
    </message>
    <message>
        <source>登り (m)</source>
        <translation>Ascent (m)</translation>
    </message>
    <message>
        <source>通る町</source>
        <translation>Towns passed</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>事実「%1」が読めません</source>
        <translation>Cannot read the fact &apos;%1&apos;</translation>
    </message>
    <message>
        <source>事実「%1」が二度あります</source>
        <translation>The fact &apos;%1&apos; is given twice</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>&apos;%1&apos; を読めません: %2</source>
        <translation>Cannot read &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>ReadProgressDialog</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReminderControl</name>
    <message>
        <source>今日の歩数がまだ記録されていません</source>
        <translation>Today's steps are not recorded yet</translation>
    </message>
    <message>
        <source>デスクトップの通知を出せないため、リマインダーはここに表示します: 今日の歩数がまだ記録されていません</source>
        <translation>No desktop notification could be shown, so the reminder is here: today's steps are not recorded yet</translation>
    </message>
    <message>
        <source>リマインダーはこのプログラムが動いている間だけ届きます。ログイン時に通知領域へ起動するようにしますか?</source>
        <translation>The reminder comes only while the program runs. Start it minimized to the notification area when you log in?</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/output/reportpages.cpp" line="+37"/>
        <source>歩行記録</source>
        <translation>Walking record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>期間：{first:rcd_date} ～ {last:rcd_date}（{rows}日）</source>
        <translation>Period: {first:rcd_date} – {last:rcd_date} ({rows} days)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>記録はありません</source>
        <translation>No records</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>挑戦回数</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩行日</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>曜日</source>
        <translation>Day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>距離(km)</source>
        <translation>km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>体重(kg)</source>
        <translation>kg</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>体脂肪率(%)</source>
        <translation>Body fat (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../src/output/reportpainter.cpp" line="+116"/>
        <source>PDFを作成できませんでした</source>
        <translation>Could not create the PDF</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <location filename="../src/ui/report/reportpreview.cpp" line="+111"/>
        <source>印刷プレビュー</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up と Page Down でページを移ります</source>
        <translation>Page Up and Page Down move between pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>印刷...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>最初</source>
        <translation>First</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>前へ</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>最後</source>
        <translation>Last</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ページ幅</source>
        <translation>Page width</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ページ全体</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <location filename="../src/ui/backup/restoredialog.ui" line="+7"/>
        <source>バックアップから復元</source>
        <translation>Restore from a backup</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>復元するバックアップを選んでください。今のデータは復元の前にバックアップします。検証できないバックアップは選べません。</source>
        <translation>Choose the backup to restore. The current data is backed up before the restore. A backup that cannot be verified cannot be chosen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>バックアップの一覧</source>
        <translation>Backups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上下の矢印キーで移り、Space キーで復元するバックアップを選びます</source>
        <translation>Move with the Up and Down arrow keys and choose the backup to restore with Space</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>作成日時</source>
        <translation>Made at</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>理由</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>記録日数</source>
        <translation>Days</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数合計</source>
        <translation>Total steps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最後の日</source>
        <translation>Last day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>挑戦回数</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>検証</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>復元</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/ui/backup/restoredialog.cpp" line="+27"/>
        <source>範囲外</source>
        <translation>Out of range</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>検証できません (%1)</source>
        <translation>Cannot be verified (%1)</translation>
    </message>
</context>
<context>
    <name>RouteDialog</name>
    <message>
        <location filename="../src/ui/route/routedialog.ui" line="+7"/>
        <source>経路を選ぶ</source>
        <translation>Choose a route</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>歩く経路(&amp;R)</source>
        <translation>&amp;Route to walk</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>歩く経路</source>
        <translation>Route to walk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上下の矢印キーで経路を選びます</source>
        <translation>Choose a route with the Up and Down arrow keys</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>経路</source>
        <translation>Route</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>起点 → 終点</source>
        <translation>Start → goal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>距離 (km)</source>
        <translation>Distance (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地点数</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出典</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>この経路で始める</source>
        <translation>Start on this route</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/ui/route/routedialog.cpp" line="+46"/>
        <source>取り込んだ経路</source>
        <translation>Imported route</translation>
    </message>
    <message>
        <source>この経路の地点には緯度と経度がないため、地図はありません</source>
        <translation>The points of this route have no latitude and longitude, so there is no map</translation>
    </message>
    <message>
        <source>選んだ経路の地図</source>
        <translation>Map of the selected route</translation>
    </message>
    <message>
        <source>地点(&amp;P)</source>
        <translation>&amp;Points</translation>
    </message>
    <message>
        <source>選んだ経路の地点</source>
        <translation>Points of the selected route</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>起点から (km)</source>
        <translation>From the start (km)</translation>
    </message>
    <message>
        <source>この地点のこと</source>
        <translation>About the point</translation>
    </message>
    <message>
        <source>取り込んだ経路の名前(&amp;N)</source>
        <translation>&amp;Name of the imported route</translation>
    </message>
    <message>
        <source>取り込んだ経路の名前</source>
        <translation>Name of the imported route</translation>
    </message>
    <message>
        <source>名前を変える(&amp;M)</source>
        <translation>Rena&amp;me</translation>
    </message>
    <message>
        <source>削除(&amp;D)...</source>
        <translation>&amp;Delete...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>経路の名前を入れてください</source>
        <translation>Enter a name for the route</translation>
    </message>
    <message>
        <source>経路「%1」を歩いている挑戦があるため、削除できません</source>
        <translation>A challenge walks the route &apos;%1&apos;, so it cannot be deleted</translation>
    </message>
    <message>
        <source>経路「%1」を削除しますか？ 地点とメモも消えます</source>
        <translation>Delete the route &apos;%1&apos;? Its points and notes go with it.</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F)</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>名前・地域で絞り込む</source>
        <translation>Filter by name or region</translation>
    </message>
    <message>
        <source>経路を名前・地域で絞り込む</source>
        <translation>Filter the routes by name or region</translation>
    </message>
    <message>
        <source>長さ(&amp;L)</source>
        <translation>&amp;Length</translation>
    </message>
    <message>
        <source>経路の長さ</source>
        <translation>Length of the route</translation>
    </message>
    <message>
        <source>すべての長さ</source>
        <translation>Any length</translation>
    </message>
    <message>
        <source>100 km まで</source>
        <translation>Up to 100 km</translation>
    </message>
    <message>
        <source>100〜500 km</source>
        <translation>100 to 500 km</translation>
    </message>
    <message>
        <source>500 km より長い</source>
        <translation>Longer than 500 km</translation>
    </message>
    <message>
        <source>絞り込みに合う経路はありません</source>
        <translation>No route matches the filter</translation>
    </message>
</context>
<context>
    <name>RouteImportDialog</name>
    <message>
        <location filename="../src/ui/import/routeimportdialog.ui" line="+7"/>
        <source>経路を取り込む</source>
        <translation>Import a route</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>経路の名前(&amp;N)</source>
        <translation>Route &amp;name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>経路の名前</source>
        <translation>Route name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>出発地 → 目的地</source>
        <translation>Start → goal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>全行程の距離</source>
        <translation>Route length</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>地点の数</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>経路の地点の一覧</source>
        <translation>Points of the route</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地点</source>
        <translation>Point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>緯度</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>経度</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>備考</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>取り込む</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>… (%n 地点を省略)</source>
        <translation>
            <numerusform>… (%n point left out)</numerusform>
            <numerusform>… (%n points left out)</numerusform>
        </translation>
    </message>
    <message>
        <source>区間 (経路にする区間にチェックを付けます)(&amp;P)</source>
        <translation>&amp;Pieces (tick those that make the route)</translation>
    </message>
    <message>
        <source>ファイルの区間の一覧</source>
        <translation>Pieces of the file</translation>
    </message>
    <message>
        <source>チェックを付けた続きの区間が経路になります</source>
        <translation>The ticked pieces that follow on make the route</translation>
    </message>
    <message>
        <source>区間</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>前の区間との間 (km)</source>
        <translation>Gap before (km)</translation>
    </message>
    <message>
        <source>間を直線でつなぐ</source>
        <translation>Join gaps with straight lines</translation>
    </message>
    <message>
        <source>1 km を超える区間の間も、直線を歩いたものとして数えます</source>
        <translation>Counts gaps over 1 km as walked in a straight line</translation>
    </message>
    <message>
        <source>線から離れたウェイポイント (チェックすると地点に入れます)(&amp;W)</source>
        <translation>&amp;Waypoints off the line (tick to make them points)</translation>
    </message>
    <message>
        <source>線から離れたウェイポイントの一覧</source>
        <translation>Waypoints off the line</translation>
    </message>
    <message>
        <source>ウェイポイント</source>
        <translation>Waypoint</translation>
    </message>
    <message>
        <source>線からの距離 (km)</source>
        <translation>Off the line (km)</translation>
    </message>
    <message>
        <source>続いている区間にチェックを付けてください</source>
        <translation>Tick pieces that follow on</translation>
    </message>
    <message>
        <source>線の点の名前が %1 個あるため、地点にしていません (%2 個まで)</source>
        <translation>The line has %1 names of its own, so none became points (up to %2)</translation>
    </message>
    <message>
        <source>ウェイポイントが多すぎるため、最初の %1 個だけを読みました (ほか %2 個)</source>
        <translation>Too many waypoints: only the first %1 were read (%2 more)</translation>
    </message>
</context>
<context>
    <name>RouteStrip</name>
    <message>
        <source>、</source>
        <comment>between the route and each walker's lead</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>RouteCatalogue</name>
    <message>
        <source>このデータベースには経路の一覧がないため、経路を保存できません</source>
        <translation>This database has no list of routes, so the route cannot be saved</translation>
    </message>
    <message>
        <source>経路 %1 がデータベースにありません</source>
        <translation>Route %1 is not in the database</translation>
    </message>
    <message>
        <source>同じ経路が「%1」としてすでにあります。取り込みません</source>
        <translation>The same route is already stored as &quot;%1&quot;; it was not imported</translation>
    </message>
</context>
<context>
    <name>DeliveredRoutes</name>
    <message>
        <location filename="../src/formats/deliveredroutes.cpp" line="+50"/>
        <source>経路データ &apos;%1&apos; %2 行目: %3</source>
        <translation>Route data &apos;%1&apos;, line %2: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>経路データのファイル名 &apos;%1&apos; は「番号-キー.csv」ではありません</source>
        <translation>The route data file name &apos;%1&apos; is not &quot;number-key.csv&quot;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>経路データ &apos;%1&apos;: %2</source>
        <translation>Route data &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>「%1」の行がありません</source>
        <translation>There is no &quot;%1&quot; line</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>見出しが「%1」ではありません</source>
        <translation>The header is not &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>列の数が見出しと違います</source>
        <translation>The number of columns differs from the header</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>地点の名前がありません</source>
        <translation>A point has no name</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>距離 %1 km が前の地点より短いか、最初の地点が 0 km ではありません</source>
        <translation>The distance %1 km is shorter than the previous point&apos;s, or the first point is not at 0 km</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>緯度・経度が読めないか範囲外です</source>
        <translation>The latitude or longitude cannot be read or is out of range</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>地点が2つ以上ありません</source>
        <translation>There are fewer than two points</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>経路データ &apos;%1&apos; を読めません</source>
        <translation>Cannot read the route data &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Routes</name>
    <message>
        <location filename="../src/formats/gpxroute.cpp" line="+67"/>
        <source>GPXファイルの %1 行目: %2</source>
        <translation>GPX file, line %1: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>GPXファイルとして読めません: %1 行目 %2 文字目に XML の誤りがあります (%3)</source>
        <translation>Cannot read it as a GPX file: there is an XML error at line %1, character %2 (%3)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>文書型宣言 (&lt;!DOCTYPE&gt;) で実体が宣言されています。安全のため取り込みません</source>
        <translation>The document type declaration (&lt;!DOCTYPE&gt;) declares entities. For safety the file is not imported</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>GPXファイルではありません (要素がひとつもありません)</source>
        <translation>Not a GPX file (it has no elements)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GPXファイルではありません (最初の要素が &lt;gpx&gt; ではなく &lt;%1&gt; です)</source>
        <translation>Not a GPX file (the first element is &lt;%1&gt;, not &lt;gpx&gt;)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>解決できない実体参照 &amp;%1; があります</source>
        <translation>There is an entity reference &amp;%1; that cannot be resolved</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>点が多すぎます (%1 点まで)</source>
        <translation>Too many points (up to %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/formats/routecsv.cpp" line="+113"/>
        <source>緯度</source>
        <translation>latitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/formats/routecsv.cpp" line="+1"/>
        <source>経度</source>
        <translation>longitude</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt;%1&gt; に%2 (%3) がありません</source>
        <translation>&lt;%1&gt; has no %2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;%1&gt; の%2 &apos;%3&apos; が数ではありません</source>
        <translation>The %2 &apos;%3&apos; of &lt;%1&gt; is not a number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;%1&gt; の%2 %3 が範囲外です (-%4 から %4 まで)</source>
        <translation>The %2 %3 of &lt;%1&gt; is out of range (-%4 to %4)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>GPXファイルに経路の線 (&lt;trk&gt; の &lt;trkpt&gt; または &lt;rte&gt; の &lt;rtept&gt;) がありません</source>
        <translation>The GPX file has no route line (&lt;trkpt&gt; in &lt;trk&gt; or &lt;rtept&gt; in &lt;rte&gt;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPXファイルの経路の線に点が1つしかありません</source>
        <translation>The route line of the GPX file has only one point</translation>
    </message>
    <message>
        <source>出発地</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>到着地</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>GPXファイルの経路の線に、点が2つ以上ある区間がありません</source>
        <translation>The route line of the GPX file has no piece of two points or more</translation>
    </message>
    <message>
        <source>経路にする区間が選ばれていません</source>
        <translation>No pieces are chosen for the route</translation>
    </message>
    <message>
        <source>選んだ区間の間が %1 km 離れています。「間を直線でつなぐ」を選ぶか、続いている区間だけを選んでください</source>
        <translation>The chosen pieces are %1 km apart. Tick &quot;Join gaps with straight lines&quot; or choose only pieces that follow on</translation>
    </message>
    <message>
        <location filename="../src/walklog/route.cpp" line="+38"/>
        <source>経路には地点が2つ以上必要です (地点数 %1)</source>
        <translation>A route needs at least two points (it has %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最初の地点「%1」の距離が 0 km ではありません</source>
        <translation>The first point &quot;%1&quot; is not at 0 km</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>地点「%1」(%2番目) の距離 %3 km が前の地点より短くなっています</source>
        <translation>The distance %3 km of point &quot;%1&quot; (number %2) is shorter than the previous point&apos;s</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>地点「%1」(%2番目) の緯度・経度が範囲外です</source>
        <translation>The latitude or longitude of point &quot;%1&quot; (number %2) is out of range</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>経路の長さが 0 km です</source>
        <translation>The route is 0 km long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>経路の長さ %1 km は長すぎます (40000 km まで)</source>
        <translation>The route is too long at %1 km (up to 40000 km)</translation>
    </message>
    <message>
        <location filename="../src/formats/routecsv.cpp" line="-72"/>
        <source>%1 行目: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 &apos;%2&apos; が数ではありません</source>
        <translation>The %1 &apos;%2&apos; is not a number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 が範囲外です (-%3 から %3 まで)</source>
        <translation>The %1 %2 is out of range (-%3 to %3)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>経路の表に地点の名前の列 (名前 / 地点 / name) がありません (見出し: %1)</source>
        <translation>The route table has no column of point names (名前 / 地点 / name) (header: %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>経路の表に距離の列 (km / 距離) も、緯度と経度の列 (緯度 / latitude / lat と 経度 / longitude / lon / lng) もありません (見出し: %1)</source>
        <translation>The route table has neither a distance column (km / 距離) nor latitude and longitude columns (緯度 / latitude / lat and 経度 / longitude / lon / lng) (header: %1)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>地点の名前がありません</source>
        <translation>A point has no name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>地点「%1」の距離: %2</source>
        <translation>The distance of point &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>地点「%1」の距離 %2 km が前の地点「%3」の %4 km より短くなっています</source>
        <translation>The distance %2 km of point &quot;%1&quot; is shorter than the %4 km of the previous point &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <location filename="../src/core/systemerror.cpp" line="+14"/>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ファイル名の指定が間違っています</source>
        <translation>The file name is not valid</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>オープンしたファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ファイルへのアクセスが拒否されました</source>
        <translation>Access to the file was denied</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ディスクがいっぱいです</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I/O エラー (%1)</source>
        <translation>I/O error (%1)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>記録のリマインダー</source>
        <translation>Reminder to record</translation>
    </message>
    <message>
        <source>今日の歩数がまだないとき知らせる(&amp;R)</source>
        <translation>&amp;Remind me when today has no steps yet</translation>
    </message>
    <message>
        <source>知らせる時刻(&amp;T)</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>リマインダーの時刻</source>
        <translation>Time of the reminder</translation>
    </message>
    <message>
        <source>デスクトップの通知で知らせます。このプログラムが動いている間だけ届きます。</source>
        <translation>The reminder is a desktop notification. It comes only while the program runs.</translation>
    </message>
    <message>
        <source>ログイン時に起動する(&amp;L)</source>
        <translation>Start at &amp;login</translation>
    </message>
    <message>
        <source>ログインすると、通知領域に小さくして起動します</source>
        <translation>Starts minimized to the notification area when you log in</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <location filename="../src/store/firststart.cpp" line="+41"/>
        <source>駅データ &apos;%1&apos; を読めません</source>
        <translation>Cannot read the station data &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>駅データ: %1</source>
        <translation>Station data: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>駅データに列 &apos;%1&apos; がありません</source>
        <translation>The station data has no column &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>列の数が見出しと違います</source>
        <translation>The number of columns differs from the header</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>駅データ %1 行目: %2</source>
        <translation>Station data, line %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>駅データ &apos;%1&apos; に駅がありません</source>
        <translation>The station data &apos;%1&apos; holds no stations</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>データベース &apos;%1&apos; を作成できません: %2</source>
        <translation>Cannot create the database &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../src/store/folderlock.cpp" line="+30"/>
        <source>Orvessa はすでにデータフォルダー &apos;%1&apos; を開いています。先に起動したウィンドウをお使いください</source>
        <translation>Orvessa already has the data folder &apos;%1&apos; open. Please use the window started first</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>データフォルダー &apos;%1&apos; を使用中にできません。ディスクがいっぱいです。空きを作ってから起動してください</source>
        <translation>Cannot mark the data folder &apos;%1&apos; as in use. The disk is full. Free some space, then start again</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>データフォルダー &apos;%1&apos; を使用中にできません。フォルダーを確かめてください</source>
        <translation>Cannot mark the data folder &apos;%1&apos; as in use. Please check the folder</translation>
    </message>
    <message>
        <location filename="../src/store/store.cpp" line="+59"/>
        <source>テーブル &quot;%1&quot; がありません</source>
        <translation>The table &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>テーブル &quot;%1&quot; の列が違います</source>
        <translation>The table &quot;%1&quot; has other columns</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&apos;%1&apos; は Orvessa のデータベースではないか、壊れています (%2)</source>
        <translation>&apos;%1&apos; is not an Orvessa database, or it is damaged (%2)</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>データベース &apos;%1&apos; は壊れているため、記録や変更は保存できません (%2)</source>
        <translation>The database &apos;%1&apos; is damaged, so records and changes cannot be saved (%2)</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>データベース &apos;%1&apos; を開けません: %2</source>
        <translation>Cannot open the database &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>ファイルではありません</source>
        <translation>not a file</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>データベース &apos;%1&apos; のファイルまたはフォルダーに書き込めないため、記録や変更は保存できません</source>
        <translation>The file or the folder of the database &apos;%1&apos; cannot be written to, so records and changes cannot be saved</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>経路の一覧を用意できませんでした。東海道本線だけを使います (%1)</source>
        <translation>Could not prepare the list of routes. Only the 東海道本線 is used (%1)</translation>
    </message>
</context>
<context>
    <name>DateWatch</name>
    <message>
        <source>日付が変わりました。表示している %1 の記録として登録しますか?</source>
        <translation>The date has changed. Record these values for %1, the date shown?</translation>
    </message>
</context>
<context>
    <name>RouteControl</name>
    <message>
        <source>このデータベースには経路の一覧がないため、経路を選べません</source>
        <translation>This database has no list of routes, so no route can be chosen</translation>
    </message>
    <message>
        <source>第%1回の挑戦には記録した日があるため、経路を変えられません。経路は次の挑戦を始めるときに選べます</source>
        <translation>Challenge %1 already has recorded days, so its route cannot change. Choose a route when you start the next challenge</translation>
    </message>
    <message>
        <source>経路を選ぶ</source>
        <translation>Choose a route</translation>
    </message>
    <message>
        <source>経路の訂正を保存できませんでした: %1
記録はこのまま続けられます。</source>
        <translation>Could not store the corrected routes: %1
You can go on recording as usual.</translation>
    </message>
</context>
<context>
    <name>SideWindows</name>
    <message>
        <source>地図</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>使い方(&amp;H)</source>
        <translation>&amp;How to use Orvessa</translation>
    </message>
    <message>
        <source>期間の比較(&amp;K)</source>
        <translation>Compare &amp;periods</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1.ui" line="+18"/>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>グラフの期間(&amp;P)</source>
        <translation>Chart &amp;period</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>データ登録</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>から</source>
        <translation>done</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+32"/>
        <location line="+736"/>
        <location line="+13"/>
        <source>（歩）</source>
        <translation>(steps)</translation>
    </message>
    <message>
        <location line="-770"/>
        <location line="+32"/>
        <source>（km）</source>
        <translation>(km)</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>まで</source>
        <translation>left</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>全行程の</source>
        <translation>Walked</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%を歩きました。</source>
        <translation>% of the route.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>歩行データの登録</source>
        <translation>The day&apos;s walk</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>登録日</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+460"/>
        <source>挑戦回数</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <location line="-449"/>
        <location line="+461"/>
        <source>回目</source>
        <translation>(round)</translation>
    </message>
    <message>
        <location line="-439"/>
        <source>曜日</source>
        <translation>Day</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>登録日の年令</source>
        <translation>Age on the date</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>才</source>
        <translation>years</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>登録済み歩数</source>
        <translation>Stored steps</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+236"/>
        <location line="+140"/>
        <location filename="../src/ui/window/tform1_views.cpp" line="+51"/>
        <location line="+2"/>
        <source>歩</source>
        <translation>steps</translation>
    </message>
    <message>
        <location line="-372"/>
        <source>登録済み体重</source>
        <translation>Stored weight</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+243"/>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <location line="-239"/>
        <source>登録済み体脂肪率</source>
        <translation>Stored body fat</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+249"/>
        <location line="+15"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>基礎データの登録</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>誕生日</source>
        <translation>Born</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>身長</source>
        <translation>Ht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cm（半角数字、小数点１位まで）</source>
        <translation>cm (up to 1 decimal place)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+108"/>
        <source>体重</source>
        <translation>Wt.</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>kg（半角数字、小数点２位まで）</source>
        <translation>kg (up to 2 decimal places)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>歩幅</source>
        <translation>Stride</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cm（半角数字、小数点なし）</source>
        <translation>cm (whole number)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>１日の目標歩数</source>
        <translation>Daily target</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>歩（半角数字、小数点なし）</source>
        <translation>steps (whole number)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>修正</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>登録</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>体重を記録</source>
        <translation>Record weight</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>体脂肪率を記録</source>
        <translation>Record body fat</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>歩数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>体脂肪率</source>
        <translation>Body fat</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>目標の</source>
        <translation>Target</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>登録(&amp;R)</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>次の挑戦を開始する(&amp;N)</source>
        <translation>Start the &amp;next challenge</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+181"/>
        <location line="+77"/>
        <location line="+21"/>
        <location line="+24"/>
        <location line="+20"/>
        <location line="+19"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+137"/>
        <source>プログラム終了(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="-488"/>
        <source>１日の目標距離</source>
        <translation>Daily distance</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+32"/>
        <location line="+47"/>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>全行程の歩数</source>
        <translation>Route steps</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>全行程の距離</source>
        <translation>Route length</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+47"/>
        <source>登録・修正日時</source>
        <translation>Saved at</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>歩行距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>% （BMI=体重(kg)÷身長(m)**2）</source>
        <translation>% (BMI = weight(kg) ÷ height(m)**2)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>ゴールに着いたので次の挑戦を開始してください。</source>
        <translation>You have reached the goal: start the next challenge.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>データ履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV出力(&amp;C)</source>
        <translation>&amp;CSV export</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>プレビューと印刷(&amp;P)</source>
        <translation>&amp;Preview and print</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>歩行Navi</source>
        <translation>Navi</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>まで、あと</source>
        <translation>is still</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>kmです。</source>
        <translation>km away.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>歩数グラフ</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_views.cpp" line="-3"/>
        <source>現在の挑戦回数の日別歩数グラフ</source>
        <translation>Daily steps of the current challenge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>全ての挑戦回数の月別歩数グラフ</source>
        <translation>Monthly steps of all challenges</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1.ui" line="+24"/>
        <source>達成率グラフ</source>
        <translation>Target rate</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_views.cpp" line="+2"/>
        <source>現在の挑戦回数の日別目標歩数達成率グラフ</source>
        <translation>Daily share of the step target reached in the current challenge</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1.ui" line="+6"/>
        <location line="+13"/>
        <source>（%）</source>
        <translation>(%)</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_views.cpp" line="+1"/>
        <source>全ての挑戦回数の月別目標歩数達成率グラフ</source>
        <translation>Monthly share of the step target reached in all challenges</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1.ui" line="+5"/>
        <source>BMIグラフ</source>
        <translation>BMI</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_views.cpp" line="+1"/>
        <source>全ての挑戦回数の月別平均BMIグラフ</source>
        <translation>Monthly average BMI of all challenges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全ての挑戦回数の月別平均体脂肪率グラフ</source>
        <translation>Monthly average body fat of all challenges</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1.ui" line="+16"/>
        <source>歩数ベスト</source>
        <translation>Best days</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>歩数ワースト</source>
        <translation>Worst days</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>挑戦記録</source>
        <translation>Challenges</translation>
    </message>
    <message>
        <location line="-883"/>
        <source>ページ</source>
        <comment>accessible name</comment>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Tab で次のページに、Ctrl+Shift+Tab で前のページに移ります</source>
        <comment>accessible description</comment>
        <translation>Ctrl+Tab moves to the next page, Ctrl+Shift+Tab to the previous one</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>出発地</source>
        <comment>accessible name</comment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>出発地から歩いた歩数</source>
        <comment>accessible name</comment>
        <translation>Steps walked from the start</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <location line="+131"/>
        <location line="+376"/>
        <source>単位は歩</source>
        <comment>accessible description</comment>
        <translation>In steps</translation>
    </message>
    <message>
        <location line="-529"/>
        <source>出発地から歩いた距離</source>
        <comment>accessible name</comment>
        <translation>Distance walked from the start</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <location line="+481"/>
        <location line="+30"/>
        <location line="+48"/>
        <location line="+108"/>
        <source>単位は km</source>
        <comment>accessible description</comment>
        <translation>In km</translation>
    </message>
    <message>
        <location line="-689"/>
        <source>目的地</source>
        <comment>accessible name</comment>
        <translation>Goal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>目的地までの残りの歩数</source>
        <comment>accessible name</comment>
        <translation>Steps left to the goal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>目的地までの残りの距離</source>
        <comment>accessible name</comment>
        <translation>Distance left to the goal</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>全行程のうち歩いた割合</source>
        <comment>accessible name</comment>
        <translation>Share of the whole route walked</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+135"/>
        <location line="+265"/>
        <source>単位は %</source>
        <comment>accessible description</comment>
        <translation>In %</translation>
    </message>
    <message>
        <location line="-365"/>
        <location line="+32"/>
        <source>登録日</source>
        <comment>accessible name</comment>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>記録する日を選びます。矢印キーで日を移り、Enter キーで決めます。Page Up と Page Down で月を移ります</source>
        <comment>accessible description</comment>
        <translation>Choose the day to record. The arrow keys move between days and Enter picks one; Page Up and Page Down move between months</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>挑戦回数</source>
        <comment>accessible name</comment>
        <translation>Challenge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+460"/>
        <source>何回目の挑戦か</source>
        <comment>accessible description</comment>
        <translation>Which challenge this is</translation>
    </message>
    <message>
        <location line="-439"/>
        <source>登録日の曜日</source>
        <comment>accessible name</comment>
        <translation>Day of the week of the entry date</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>登録日の年令</source>
        <comment>accessible name</comment>
        <translation>Age on the date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は才</source>
        <comment>accessible description</comment>
        <translation>In years</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>登録済み歩数</source>
        <comment>accessible name</comment>
        <translation>Stored steps</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>登録済み体重</source>
        <comment>accessible name</comment>
        <translation>Stored weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は kg</source>
        <comment>accessible description</comment>
        <translation>In kg</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>登録済み体脂肪率</source>
        <comment>accessible name</comment>
        <translation>Stored body fat</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>名前</source>
        <comment>accessible name</comment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>任意の項目です</source>
        <comment>accessible description</comment>
        <translation>Optional</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>誕生日の年</source>
        <comment>accessible name</comment>
        <translation>Year of birth</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+19"/>
        <location line="+19"/>
        <source>上下の矢印キーで変えます</source>
        <comment>accessible description</comment>
        <translation>Change it with the Up and Down arrow keys</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>誕生日の年を増減</source>
        <comment>accessible name</comment>
        <translation>Change the year of birth</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>誕生日の月</source>
        <comment>accessible name</comment>
        <translation>Month of birth</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>誕生日の月を増減</source>
        <comment>accessible name</comment>
        <translation>Change the month of birth</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>誕生日の日</source>
        <comment>accessible name</comment>
        <translation>Day of birth</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>誕生日の日を増減</source>
        <comment>accessible name</comment>
        <translation>Change the day of birth</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>身長</source>
        <comment>accessible name</comment>
        <translation>Height</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は cm。半角数字で、小数点以下1桁まで</source>
        <comment>accessible description</comment>
        <translation>In cm. Digits only, up to one decimal place</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+108"/>
        <source>体重</source>
        <comment>accessible name</comment>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>単位は kg。半角数字で、小数点以下2桁まで</source>
        <comment>accessible description</comment>
        <translation>In kg. Digits only, up to two decimal places</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>歩幅</source>
        <comment>accessible name</comment>
        <translation>Stride</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は cm。半角数字で、小数点なし</source>
        <comment>accessible description</comment>
        <translation>In cm. Digits only, whole numbers only</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>1日の目標歩数</source>
        <comment>accessible name</comment>
        <translation>Daily step target</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は歩。半角数字で、小数点なし</source>
        <comment>accessible description</comment>
        <translation>In steps. Digits only, whole numbers only</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>基礎データを修正</source>
        <comment>accessible name</comment>
        <translation>Edit the profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基礎データの項目を入力できるようにします</source>
        <comment>accessible description</comment>
        <translation>Unlocks the profile&apos;s boxes for editing</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>基礎データを登録</source>
        <comment>accessible name</comment>
        <translation>Save the profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>入力した基礎データを保存します</source>
        <comment>accessible description</comment>
        <translation>Saves the profile as entered</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>体重を記録</source>
        <comment>accessible name</comment>
        <translation>Record weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩行データの登録で体重も記録します</source>
        <comment>accessible description</comment>
        <translation>Records the weight with each day&apos;s entry</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>体脂肪率を記録</source>
        <comment>accessible name</comment>
        <translation>Record body fat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩行データの登録で体脂肪率も記録します</source>
        <comment>accessible description</comment>
        <translation>Records the body fat with each day&apos;s entry</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>歩数</source>
        <comment>accessible name</comment>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>その日の歩数 (歩)</source>
        <comment>accessible description</comment>
        <translation>The day&apos;s steps (steps)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>その日の体重 (kg)</source>
        <comment>accessible description</comment>
        <translation>The day&apos;s weight (kg)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>体脂肪率</source>
        <comment>accessible name</comment>
        <translation>Body fat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>その日の体脂肪率 (%)</source>
        <comment>accessible description</comment>
        <translation>The day&apos;s body fat (%)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>目標歩数の達成率</source>
        <comment>accessible name</comment>
        <translation>Share of the step target reached</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>メモ</source>
        <comment>accessible name</comment>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>その日のメモ</source>
        <comment>accessible description</comment>
        <translation>The day&apos;s note</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>歩行データを登録</source>
        <comment>accessible name</comment>
        <translation>Record the day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>選んだ日の歩数、体重、体脂肪率、メモを記録します</source>
        <comment>accessible description</comment>
        <translation>Records the steps, weight, body fat and note of the chosen day</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>次の挑戦を開始する</source>
        <comment>accessible name</comment>
        <translation>Start the next challenge</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>1日の目標距離</source>
        <comment>accessible name</comment>
        <translation>Daily distance target</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>全行程の歩数</source>
        <comment>accessible name</comment>
        <translation>Route steps</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>全行程の距離</source>
        <comment>accessible name</comment>
        <translation>Route length</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>基礎データの挑戦回数</source>
        <comment>accessible name</comment>
        <translation>The profile&apos;s challenge</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>基礎データの登録・修正日時</source>
        <comment>accessible name</comment>
        <translation>When the profile was saved</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>歩行距離</source>
        <comment>accessible name</comment>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>BMI</source>
        <comment>accessible name</comment>
        <translation>BMI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>体重 (kg) を身長 (m) の2乗で割った値</source>
        <comment>accessible description</comment>
        <translation>Weight (kg) divided by the square of height (m)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>歩行データの登録・修正日時</source>
        <comment>accessible name</comment>
        <translation>When the day was recorded</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>データ履歴の表</source>
        <comment>accessible name</comment>
        <translation>History table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>記録した日の一覧</source>
        <comment>accessible description</comment>
        <translation>The recorded days</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>次の地点</source>
        <comment>accessible name</comment>
        <translation>Next point</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>次の地点までの距離</source>
        <comment>accessible name</comment>
        <translation>Distance to the next point</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>次の地点の鉄道会社</source>
        <comment>accessible name</comment>
        <translation>Railway company of the next point</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>次の地点の路線</source>
        <comment>accessible name</comment>
        <translation>Line of the next point</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>駅の一覧</source>
        <comment>accessible name</comment>
        <translation>Stations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>経路の地点の一覧</source>
        <comment>accessible name</comment>
        <translation>Points of the route</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>経路図</source>
        <comment>accessible name</comment>
        <translation>Route diagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出発地から目的地までの地点と、通過した区間</source>
        <comment>accessible description</comment>
        <translation>The points from the start to the goal, and the part passed</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>現在の挑戦回数の日別歩数グラフ</source>
        <comment>accessible name</comment>
        <translation>Daily steps of the current challenge</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>全ての挑戦回数の月別歩数グラフ</source>
        <comment>accessible name</comment>
        <translation>Monthly steps of all challenges</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>現在の挑戦回数の日別目標歩数達成率グラフ</source>
        <comment>accessible name</comment>
        <translation>Daily share of the step target reached in the current challenge</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>全ての挑戦回数の月別目標歩数達成率グラフ</source>
        <comment>accessible name</comment>
        <translation>Monthly share of the step target reached in all challenges</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>全ての挑戦回数の月別平均BMIグラフ</source>
        <comment>accessible name</comment>
        <translation>Monthly average BMI of all challenges</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>全ての挑戦回数の月別平均体脂肪率グラフ</source>
        <comment>accessible name</comment>
        <translation>Monthly average body fat of all challenges</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>歩数ベストの表</source>
        <comment>accessible name</comment>
        <translation>Best days table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数の多い日の一覧</source>
        <comment>accessible description</comment>
        <translation>The days with the most steps</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>歩数ワーストの表</source>
        <comment>accessible name</comment>
        <translation>Worst days table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数の少ない日の一覧</source>
        <comment>accessible description</comment>
        <translation>The days with the fewest steps</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>挑戦記録の表</source>
        <comment>accessible name</comment>
        <translation>Challenges table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>挑戦ごとの記録の一覧</source>
        <comment>accessible description</comment>
        <translation>The record of each challenge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>使用方法</source>
        <translation>Guide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>１．基礎データの登録</source>
        <translation>1. The profile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・［修正］ボタンを押すと入力部分が黄色に表示されますので、入力して［登録］ボタンを押してください。</source>
        <translation>• Press [Edit]: the boxes turn yellow. Fill them in and press [Save].</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名前：任意項目ですので入力しなくても構いません。</source>
        <translation>Name: optional; you may leave it empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>誕生日：登録日の年令を計算するのに必要な項目です。</source>
        <translation>Birthday: needed for your age on each day.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>身長、体重：BMIを計算するのに必要な項目です。</source>
        <translation>Height, weight: needed for the BMI.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>歩幅：歩行距離を計算するのに必要な項目です。</source>
        <translation>Stride: needed for the distance walked.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>BMIの標準値は22です。18.5未満（やせ）、18.5～25未満（標準）、25～30未満（肥満）、30以上（高度肥満）</source>
        <translation>Standard BMI: 22. Under 18.5 underweight, 18.5 to under 25 normal, 25 to under 30 overweight, 30 and over obese</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>１日の目標歩数：達成率を計算するのに必要な項目です。</source>
        <translation>Daily target: needed for the target rate.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>□体重を記録：体重を記録する場合は、□をクリックしてチェックをつけます。</source>
        <translation>□ Record weight: tick the box to record your weight.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>体脂肪率を記録：体脂肪率を記録する場合は、□をクリックしてチェックを付けます。</source>
        <translation>Record body fat: tick the box to record your body fat.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>体脂肪率は、市販の体重計で測定することができます。</source>
        <translation>Body fat can be measured with many bathroom scales.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>２．歩行データの登録</source>
        <translation>2. The day&apos;s walk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・歩数、体重、体脂肪率、メモを入力して、［登録（Ｒ）］ボタンを押してください。</source>
        <translation>• Enter the steps, weight, body fat and a note, and press [Record].</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・ゴールに到着したら、［次の挑戦を開始する（Ｎ）］ボタンが押せるようになりますので、押して次の挑戦を開始してください。</source>
        <translation>• When you reach the goal, [Start the next challenge] can be pressed: press it to start the next challenge.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>次の挑戦を開始すると現在の挑戦回で登録している歩行データの修正ができなくなります。</source>
        <translation>Once the next challenge has started, the days of the current challenge can no longer be changed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>３．歩数Naviグラフの拡大とスクロール</source>
        <translation>3. Zooming and scrolling the Navi chart</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・拡大：マウスの左ボタンで、拡大の開始位置から終了位置まで、上から下にドラッグします。戻すのは、下から上にドラッグします。</source>
        <translation>• Zoom: drag with the left mouse button from top to bottom over the part to enlarge. Drag from bottom to top to go back.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・スクロール：マウスの右ボタンを押したまま、上下に動かします。</source>
        <translation>• Scroll: hold the right mouse button and move up or down.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>４．歩数グラフ・達成率グラフ・BMIグラフの拡大とスクロール</source>
        <translation>4. Zooming and scrolling the steps, target rate and BMI charts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・拡大：マウスの左ボタンで、拡大の開始位置から終了位置まで、左から右にドラッグします。戻すのは、右から左にドラッグします。</source>
        <translation>• Zoom: drag with the left mouse button from left to right over the part to enlarge. Drag from right to left to go back.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・スクロール：マウスの右ボタンを押したまま、左右に動かします。</source>
        <translation>• Scroll: hold the right mouse button and move left or right.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kestruneのホームページ</source>
        <translation>Kestrune&apos;s home page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kestruneのホームページ</source>
        <comment>accessible name</comment>
        <translation>Kestrune&apos;s home page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter キーでブラウザーに開きます</source>
        <comment>accessible description</comment>
        <translation>Press Enter to open it in the browser</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>今すぐバックアップ(&amp;B)</source>
        <translation>&amp;Back up now</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>バックアップから復元(&amp;R)...</source>
        <translation>&amp;Restore from a backup...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>グラフを画像で保存(&amp;G)...</source>
        <translation>Save the charts as an ima&amp;ge...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFに保存(&amp;D)...</source>
        <translation>Save as P&amp;DF...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>移動平均を表示(&amp;A)</source>
        <translation>Show moving &amp;average</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>目標線を表示(&amp;T)</source>
        <translation>Show &amp;target line</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSVを取り込む(&amp;I)...</source>
        <translation>&amp;Import CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>経路を取り込む(&amp;L)...</source>
        <translation>Import a ro&amp;ute...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>スマートフォンのデータを取り込む(&amp;M)...</source>
        <translation>Import from a &amp;phone...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>旅の記録(&amp;J)...</source>
        <translation>&amp;Journey...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>使用方法(&amp;U)</source>
        <translation>&amp;User guide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About Orvessa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>経路を選ぶ(&amp;O)...</source>
        <translation>Ch&amp;oose a route...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>目標日を設定(&amp;G)...</source>
        <translation>Set a &amp;goal date...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>体重グラフ(&amp;W)</source>
        <translation>&amp;Weight chart</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>すべて(&amp;A)</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1年(&amp;Y)</source>
        <translation>1 &amp;year</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3か月(&amp;3)</source>
        <translation>&amp;3 months</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1か月(&amp;1)</source>
        <translation>&amp;1 month</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この日の記録を削除(&amp;T)...</source>
        <translation>Delete &amp;this day&apos;s record...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>地図(&amp;M)</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <location line="-1136"/>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1.cpp" line="+308"/>
        <source>データベースを開きました。表示を確かめて、もう一度操作してください</source>
        <translation>The database is open now. Check what the window shows and try again</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Orvessa 1.0
東京から神戸まで、歩いた道のりと体の記録

Copyright © 2026 The Orvessa developers
このプログラムはフリーソフトウェアです。GNU 一般公衆利用許諾書 (GPL) バージョン 3 以降の条件で再頒布・改変できます。保証は一切ありません。</source>
        <translation>Orvessa 1.0
Your walks and body measurements, from Tokyo to Kobe

Copyright © 2026 The Orvessa developers
This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License (GPL), version 3 or later. There is no warranty.</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_deleteday.cpp" line="+19"/>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 には削除する記録がありません</source>
        <translation>There is no record to delete on %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 は第%2回の挑戦の記録です。削除できるのは今の挑戦 (第%3回) の記録だけです</source>
        <translation>%1 belongs to challenge %2. Only the days of the current challenge (%3) can be deleted</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 の記録を削除しますか?

歩数: %2 歩
距離: %3 km
体重: %4 kg
体脂肪率: %5 %
メモ: %6

削除の前にバックアップを作成します。</source>
        <translation>Delete the record of %1?

Steps: %2
Distance: %3 km
Weight: %4 kg
Body fat: %5 %
Note: %6

A backup is made before the deletion.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 の記録を削除しました</source>
        <translation>Deleted the record of %1</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_entrystate.cpp" line="+31"/>
        <source>%1 に入力した値は登録されていません</source>
        <translation>The values typed for %1 were not recorded</translation>
    </message>
    <message>
        <location filename="../src/ui/window/dayrow.cpp" line="+137"/>
        <source>%1 の記録が見つかりません</source>
        <translation>No record found for %1</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_progress.cpp" line="+93"/>
        <source>次の挑戦の経路</source>
        <translation>Route for the next challenge</translation>
    </message>
    <message>
        <source>旅の便り(&amp;I)...</source>
        <translation>Latest arr&amp;ival...</translation>
    </message>
    <message>
        <source>最後に着いた地点を旅の記録で開きます</source>
        <translation>Opens the journey on the point last reached</translation>
    </message>
    <message>
        <source>並走(&amp;S)</source>
        <translation>Wal&amp;kers</translation>
    </message>
    <message>
        <source>目標ペース(&amp;G)</source>
        <translation>&amp;Goal pace</translation>
    </message>
    <message>
        <source>1年前の自分(&amp;Y)</source>
        <translation>Myself a &amp;year ago</translation>
    </message>
    <message>
        <source>前回の挑戦(&amp;P)</source>
        <translation>&amp;Previous challenge</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <location filename="../src/ui/widgets/updown.cpp" line="+119"/>
        <source>1 増やす</source>
        <translation>Increase by 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 減らす</source>
        <translation>Decrease by 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1を 1 増やす</source>
        <translation>%1: increase by 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1を 1 減らす</source>
        <translation>%1: decrease by 1</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <location filename="../src/core/values.cpp" line="+108"/>
        <source>月</source>
        <comment>weekday</comment>
        <translation>Mon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>火</source>
        <comment>weekday</comment>
        <translation>Tue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>水</source>
        <comment>weekday</comment>
        <translation>Wed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>木</source>
        <comment>weekday</comment>
        <translation>Thu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金</source>
        <comment>weekday</comment>
        <translation>Fri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>土</source>
        <comment>weekday</comment>
        <translation>Sat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>日</source>
        <comment>weekday</comment>
        <translation>Sun</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
        <translation>&apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; は日付ではありません</source>
        <translation>&apos;%1&apos; is not a date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; は日付時刻ではありません</source>
        <translation>&apos;%1&apos; is not a date and time</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; は範囲外です (%2は %3 から %4 %5 まで)</source>
        <translation>&apos;%1&apos; is out of range (%2: %3 to %4 %5)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>0 による浮動小数点数除算</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>不正な浮動小数点数演算命令</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>計算結果が数値の範囲を超えています</source>
        <translation>The result is beyond the range of numbers</translation>
    </message>
</context>
<context>
    <name>WeightDialog</name>
    <message>
        <source>目標の幅 ± (kg)(&amp;B)</source>
        <translation>Goal &amp;band ± (kg)</translation>
    </message>
    <message>
        <source>目標体重の幅</source>
        <translation>Band around the goal weight</translation>
    </message>
    <message>
        <source>目標に届いた後、目標体重からこの幅を外れた日を数えます。単位は kg</source>
        <translation>After the goal is reached, the days further than this from the goal weight are counted. In kg</translation>
    </message>
    <message>
        <source>直近%1日に%2回以上の記録があると、傾向を示します</source>
        <translation>The trend shows with %2 or more weighings in the last %1 days</translation>
    </message>
    <message>
        <source>直近%1日の傾向: 1週間に %2 kg</source>
        <translation>Trend of the last %1 days: %2 kg a week</translation>
    </message>
    <message>
        <source>今の傾向では %1 kg から離れています</source>
        <translation>The trend moves away from %1 kg</translation>
    </message>
    <message>
        <source>このペースなら %1 kg に %2 ごろ</source>
        <translation>At this pace, %1 kg around %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 に目標に届いてから幅の外: %n 日</source>
        <translation>
            <numerusform>Outside the band since the goal on %1: %n day</numerusform>
            <numerusform>Outside the band since the goal on %1: %n days</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/weight/weightdialog.ui" line="+7"/>
        <location line="+48"/>
        <source>体重グラフ</source>
        <translation>Weight chart</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>期間(&amp;P)</source>
        <translation>&amp;Period</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>グラフの期間</source>
        <translation>Chart period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1年</source>
        <translation>1 year</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3か月</source>
        <translation>3 months</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1か月</source>
        <translation>1 month</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>目標体重 (kg)(&amp;G)</source>
        <translation>&amp;Goal weight (kg)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>目標体重</source>
        <translation>Target weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は kg</source>
        <translation>In kg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>目標を保存(&amp;S)</source>
        <translation>&amp;Save goal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/ui/weight/weightdialog.cpp" line="+62"/>
        <source>日別体重グラフ</source>
        <translation>Daily weight</translation>
    </message>
</context>
</TS>
