<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>Coastline</name>
    <message>
        <location filename="../src/output/coastline.cpp" line="+82"/>
        <source>地図の背景のファイル &apos;%1&apos; を読めません (%2)</source>
        <translation>Cannot read the map background file &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>地図の背景のファイル &apos;%1&apos; の区画が読めません</source>
        <translation>Cannot read the sections of the map background file &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <location filename="../src/output/csvexport.cpp" line="+132"/>
        <source>ほか %1 日</source>
        <translation>and %1 more days</translation>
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
        <location filename="../src/output/csvimport.cpp" line="+199"/>
        <source>見出しの行がありません</source>
        <translation>There is no header line</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+24"/>
        <source>&apos;%1&apos; を読めません: %2</source>
        <translation>Cannot read &apos;%1&apos;: %2</translation>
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
        <location line="+81"/>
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
        <location filename="../src/store/table.cpp" line="+31"/>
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
        <location line="+93"/>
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
    <name>GoalPace</name>
    <message>
        <location filename="../src/walklog/goalpace.cpp" line="+39"/>
        <source>目標日 %1 より前にゴールに到着しました</source>
        <translation>Reached the goal before the target date %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>目標日 %1 は過ぎました。あと %2 km です</source>
        <translation>The target date %1 has passed. %2 km to go</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>目標日 %1 までの %2 日で、1日 %3 km (%4 歩) ずつ歩けばゴールに着きます</source>
        <translation>Walk %3 km (%4 steps) a day for the %2 days until the target date %1 to reach the goal</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <location filename="../src/walklog/import.cpp" line="+94"/>
        <location line="+151"/>
        <source>挑戦回数</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <location line="-150"/>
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
        <location line="+152"/>
        <location line="+357"/>
        <source>歩数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="-509"/>
        <location line="+154"/>
        <source>1日の目標歩数</source>
        <translation>Daily target</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>目標達成率</source>
        <translation>Target reached</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+155"/>
        <source>歩幅</source>
        <translation>Stride</translation>
    </message>
    <message>
        <location line="-154"/>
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
        <location line="+508"/>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="-508"/>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+509"/>
        <source>体脂肪率</source>
        <translation>Body fat</translation>
    </message>
    <message>
        <location line="-509"/>
        <location line="+171"/>
        <source>年令</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+510"/>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-510"/>
        <source>記録日時</source>
        <translation>Recorded at</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+155"/>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+292"/>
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
        <source>本日分は途中の値です</source>
        <translation>Today&apos;s values are not complete yet</translation>
    </message>
    <message>
        <location line="+46"/>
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
    <message>
        <location line="+93"/>
        <source>%1 に%2に到着しました。%3 日かかりました</source>
        <translation>Arrived at %2 on %1. It took %3 days</translation>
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
    <message>
        <location line="+10"/>
        <source>ほか %1 日</source>
        <translation>and %1 more days</translation>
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
    <message>
        <location line="+46"/>
        <source>&#x3000;</source>
        <comment>between two milestones</comment>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>PhoneReader</name>
    <message>
        <location filename="../src/phone/applehealth.cpp" line="+20"/>
        <location filename="../src/phone/services.cpp" line="+88"/>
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
        <location filename="../src/phone/services.cpp" line="+8"/>
        <source>値 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the value &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>(名前なし)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 は %2 行目で途中で切れています</source>
        <translation>%1 breaks off at line %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>XML として読めません (%1)</source>
        <translation>Cannot read it as XML (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ヘルスケアの書き出しではありません (最初の要素が &apos;%1&apos; です)</source>
        <translation>Not an Apple Health export (the first element is &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+7"/>
        <source>外部の実体 &apos;%1&apos; は読みません</source>
        <translation>The external entity &apos;%1&apos; is not read</translation>
    </message>
    <message>
        <location filename="../src/phone/phonereader.cpp" line="+31"/>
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
        <source>Apple ヘルスケア、Google Fit、Fitbit、Samsung Health、Garmin の書き出し</source>
        <translation>exports of Apple Health, Google Fit, Fitbit, Samsung Health and Garmin</translation>
    </message>
    <message>
        <location filename="../src/phone/services.cpp" line="+36"/>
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
        <location line="+83"/>
        <location line="+12"/>
        <source>日時 &apos;%1&apos; を読めません</source>
        <translation>Cannot read the date and time &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>%1 の %2 バイト目: JSON として読めません (%3)</source>
        <translation>%1, byte %2: cannot read it as JSON (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: JSON の配列ではありません</source>
        <translation>%1: not a JSON array</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 の %2 番目の項目: %3</source>
        <translation>%1, entry %2: %3</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>歩数を読めません</source>
        <translation>Cannot read the steps</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>体重を読めません</source>
        <translation>Cannot read the weight</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>calendarDate &apos;%1&apos; を読めません</source>
        <translation>Cannot read the calendarDate &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>totalSteps を読めません</source>
        <translation>Cannot read the totalSteps</translation>
    </message>
    <message>
        <location filename="../src/phone/stream.cpp" line="+80"/>
        <source>%1 を読めません。zip ファイルが壊れているか、途中で切れています</source>
        <translation>Cannot read %1. The zip file is damaged or incomplete</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 は大きすぎます (%2 MB まで読めます)</source>
        <translation>%1 is too large (up to %2 MB can be read)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/output/reportpages.cpp" line="+36"/>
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
    <name>RouteTables</name>
    <message>
        <location filename="../src/store/routetables.cpp" line="+136"/>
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
        <location filename="../src/walklog/gpxroute.cpp" line="+67"/>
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
        <location filename="../src/walklog/routecsv.cpp" line="+113"/>
        <source>緯度</source>
        <translation>latitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/walklog/routecsv.cpp" line="+1"/>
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
        <location line="+54"/>
        <source>GPXファイルに経路の線 (&lt;trk&gt; の &lt;trkpt&gt; または &lt;rte&gt; の &lt;rtept&gt;) がありません</source>
        <translation>The GPX file has no route line (&lt;trkpt&gt; in &lt;trk&gt; or &lt;rtept&gt; in &lt;rte&gt;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GPXファイルの経路の線に点が1つしかありません</source>
        <translation>The route line of the GPX file has only one point</translation>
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
        <location filename="../src/walklog/routecsv.cpp" line="-72"/>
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
    <name>SaveFile</name>
    <message>
        <location filename="../src/output/savefile.cpp" line="+37"/>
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
        <location line="+43"/>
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
        <location filename="../src/store/store.cpp" line="+49"/>
        <source>テーブル &quot;%1&quot; がありません</source>
        <translation>The table &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>テーブル &quot;%1&quot; の列が違います</source>
        <translation>The table &quot;%1&quot; has other columns</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&apos;%1&apos; は Orvessa のデータベースではないか、壊れています (%2)</source>
        <translation>&apos;%1&apos; is not an Orvessa database, or it is damaged (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>データベース &apos;%1&apos; は壊れているため、記録や変更は保存できません (%2)</source>
        <translation>The database &apos;%1&apos; is damaged, so records and changes cannot be saved (%2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>データベース &apos;%1&apos; を開けません: %2</source>
        <translation>Cannot open the database &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+19"/>
        <source>ファイルではありません</source>
        <translation>not a file</translation>
    </message>
    <message>
        <location line="+93"/>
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
    <name>Values</name>
    <message>
        <location filename="../src/core/values.cpp" line="+350"/>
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
</TS>
