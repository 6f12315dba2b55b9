<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>CommandLine</name>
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
    <name>FileDialog</name>
    <message>
        <location filename="../src/ui/widgets/filedialog.cpp" line="+107"/>
        <location line="+21"/>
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
        <location line="+14"/>
        <source>目標日を設けない(&amp;N)</source>
        <translation>&amp;No goal date</translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <location filename="../src/ui/views/gridcolumns.cpp" line="+22"/>
        <location line="+39"/>
        <location line="+12"/>
        <source>挑戦回数</source>
        <translation>Challenge</translation>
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
        <translation>Distance (km)</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>体重(kg)</source>
        <translation>Weight (kg)</translation>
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
        <translation>Prefecture</translation>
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
        <translation>Distance (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>平均体重（kg）</source>
        <translation>Avg. weight (kg)</translation>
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
        <location line="+117"/>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+110"/>
        <source>歩数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+102"/>
        <source>体重</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+94"/>
        <source>体脂肪率</source>
        <translation>Body fat</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+86"/>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>日付の順</source>
        <translation>Date order</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <location line="+29"/>
        <source>相違する日をすべて置き換える(&amp;R)</source>
        <translation>&amp;Replace every day that differs</translation>
    </message>
    <message>
        <location line="+17"/>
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
        <location filename="../src/ui/import/importdialog.cpp" line="+54"/>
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
        <location line="+5"/>
        <source>1時間ごとに最も多い記録元の歩数を合計</source>
        <translation>Add up the highest source of each hour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 だけ (合計 %2 歩)</source>
        <translation>%1 only (%2 steps in all)</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>&#x3000;</source>
        <comment>between the counts of the days in each state</comment>
        <translation>   </translation>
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
        <location line="+29"/>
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
    <name>MapDialog</name>
    <message>
        <location filename="../src/ui/map/mapdialog.ui" line="+6"/>
        <source>地図</source>
        <translation>Map</translation>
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
    <name>OutputOptionsDialog</name>
    <message>
        <location filename="../src/ui/report/outputoptions.cpp" line="+30"/>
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
        <location line="+6"/>
        <source>プリンターの設定...</source>
        <translation>Printer setup...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイル (PDF)</source>
        <translation>File (PDF)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>参照...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>PDFファイル(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <location filename="../src/ui/report/reportpreview.cpp" line="+47"/>
        <source>印刷...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>最初</source>
        <translation>First</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+3"/>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ページ幅</source>
        <translation>Page width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ページ全体</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+12"/>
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
        <location line="+12"/>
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
        <location line="+9"/>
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
        <location line="+16"/>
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
    <message>
        <location filename="../src/ui/import/routeimportdialog.cpp" line="+64"/>
        <source>… (%1 地点を省略)</source>
        <translation>… (%1 points left out)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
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
        <location line="+7"/>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>データ登録</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>から</source>
        <translation>done</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+27"/>
        <location line="+640"/>
        <location line="+11"/>
        <source>（歩）</source>
        <translation>(steps)</translation>
    </message>
    <message>
        <location line="-669"/>
        <location line="+27"/>
        <source>（km）</source>
        <translation>(km)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>まで</source>
        <translation>left</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>全行程の</source>
        <translation>Walked</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%を歩きました。</source>
        <translation>% of the route.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>歩行データの登録</source>
        <translation>The day&apos;s walk</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+397"/>
        <source>挑戦回数</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+398"/>
        <source>回目</source>
        <translation>(round)</translation>
    </message>
    <message>
        <location line="-394"/>
        <source>登録日</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>曜日</source>
        <translation>Day</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>登録日の年令</source>
        <translation>Age on the date</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>才</source>
        <translation>years</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>登録済み歩数</source>
        <translation>Stored steps</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+201"/>
        <location line="+122"/>
        <location filename="../src/ui/window/tform1_views.cpp" line="+51"/>
        <location line="+2"/>
        <source>歩</source>
        <translation>steps</translation>
    </message>
    <message>
        <location line="-319"/>
        <source>登録済み体重</source>
        <translation>Stored weight</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+208"/>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <location line="-204"/>
        <source>登録済み体脂肪率</source>
        <translation>Stored body fat</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+214"/>
        <location line="+13"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>基礎データの登録</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>誕生日</source>
        <translation>Born</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>身長</source>
        <translation>Ht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cm（半角数字、小数点１位まで）</source>
        <translation>cm (up to 1 decimal place)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+90"/>
        <source>体重</source>
        <translation>Wt.</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>kg（半角数字、小数点２位まで）</source>
        <translation>kg (up to 2 decimal places)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>歩幅</source>
        <translation>Stride</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cm（半角数字、小数点なし）</source>
        <translation>cm (whole number)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>１日の目標歩数</source>
        <translation>Daily target</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>歩（半角数字、小数点なし）</source>
        <translation>steps (whole number)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>修正</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>登録</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>体重を記録</source>
        <translation>Record weight</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>体脂肪率を記録</source>
        <translation>Record body fat</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>歩数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>体脂肪率</source>
        <translation>Body fat</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>目標の</source>
        <translation>Target</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>登録(&amp;R)</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>次の挑戦を開始する(&amp;N)</source>
        <translation>Start the &amp;next challenge</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+164"/>
        <location line="+64"/>
        <location line="+17"/>
        <location line="+21"/>
        <location line="+17"/>
        <location line="+14"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+133"/>
        <source>プログラム終了(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="-431"/>
        <source>１日の目標距離</source>
        <translation>Daily distance</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+28"/>
        <location line="+42"/>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>全行程の歩数</source>
        <translation>Route steps</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>全行程の距離</source>
        <translation>Route length</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+42"/>
        <source>登録・修正日時</source>
        <translation>Saved at</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>歩行距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>% （BMI=体重(kg)÷身長(m)**2）</source>
        <translation>% (BMI = weight(kg) ÷ height(m)**2)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>ゴールに着いたので次の挑戦を開始してください。</source>
        <translation>You have reached the goal: start the next challenge.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>データ履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV出力(&amp;C)</source>
        <translation>&amp;CSV export</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>プレビューと印刷(&amp;P)</source>
        <translation>&amp;Preview and print</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>歩行Navi</source>
        <translation>Navi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>まで、あと</source>
        <translation>is still</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kmです。</source>
        <translation>km away.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>歩数グラフ</source>
        <translation>Steps</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>達成率グラフ</source>
        <translation>Target rate</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>（%）</source>
        <translation>(%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BMIグラフ</source>
        <translation>BMI</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>歩数ベスト</source>
        <translation>Best days</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>歩数ワースト</source>
        <translation>Worst days</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>挑戦記録</source>
        <translation>Challenges</translation>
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
        <translation>The standard BMI is 22. Below 18.5 (underweight), 18.5 to below 25 (normal), 25 to below 30 (overweight), 30 and above (obese)</translation>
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
        <location line="+26"/>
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
        <location filename="../src/ui/window/tform1.cpp" line="+295"/>
        <source>データベースを開きました。表示を確かめて、もう一度操作してください</source>
        <translation>The database is open now. Check what the window shows and try again</translation>
    </message>
    <message>
        <location line="+29"/>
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
        <location filename="../src/ui/window/tform1_backup.cpp" line="+49"/>
        <source>%1
記録はこのまま続けられます。</source>
        <translation>%1
You can go on recording as usual.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>索引を追加できませんでした: %1
記録はこのまま続けられます。</source>
        <translation>Could not add the indexes: %1
You can go on recording as usual.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>目標の表を追加できませんでした: %1
記録はこのまま続けられます。</source>
        <translation>Could not add the goal table: %1
You can go on recording as usual.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>バックアップを作成しました。
%1</source>
        <translation>Backup made.
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1
書き換える前のバックアップがないため、中止しました</source>
        <translation>%1
Stopped: there is no backup from before the change</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>データベース &apos;%1&apos; は壊れています。
%2 のバックアップ (記録 %3 日) から復元しますか?
壊れたファイルは削除せず、名前を変えて残します。</source>
        <translation>The database &apos;%1&apos; is damaged.
Restore the backup of %2 (%3 days recorded)?
The damaged file is not deleted; it is kept under another name.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 のバックアップから復元しました。
壊れたファイルは &apos;%2&apos; として残しています。</source>
        <translation>Restored the backup of %1.
The damaged file is kept as &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>バックアップはどれも検証できないため、復元できません。</source>
        <translation>None of the backups can be verified, so none can be restored.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>壊れたデータベースは &apos;%1&apos; に残っています。</source>
        <translation>The damaged database is kept in &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>データベース &apos;%1&apos; がないため、空のデータベースを新しく作ります。
%2</source>
        <translation>The database &apos;%1&apos; is missing, so a new, empty one is made.
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>データベース &apos;%1&apos; がありません。
%2 のバックアップ (記録 %3 日) から復元しますか?
「いいえ」を選ぶと、空のデータベースを新しく作ります。</source>
        <translation>The database &apos;%1&apos; is missing.
Restore the backup of %2 (%3 days recorded)?
Choose &quot;No&quot; to make a new, empty database.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+60"/>
        <source>%1 のバックアップから復元しました。</source>
        <translation>Restored the backup of %1.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>%1 のバックアップは検証できないため、復元できません (%2)</source>
        <translation>The backup of %1 cannot be verified, so it cannot be restored (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>壊れた今のデータベースは削除せず、名前を変えて残します。</source>
        <translation>The damaged current database is not deleted; it is kept under another name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今のデータはバックアップしてから置き換えます。</source>
        <translation>The current data is backed up before it is replaced.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 のバックアップ (記録 %2 日) から復元します。
%3
よろしいですか?</source>
        <translation>Restore the backup of %1 (%2 days recorded).
%3
Go ahead?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1
壊れたファイルは &apos;%2&apos; として残しています。</source>
        <translation>%1
The damaged file is kept as &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1
置き換えたデータはバックアップ &apos;%2&apos; に残しています。</source>
        <translation>%1
The data it replaced is kept in the backup &apos;%2&apos;.</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_daily.cpp" line="+87"/>
        <source>連続達成 %1日 (最長 %2日)</source>
        <translation>Streak %1 (best %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>今週 %1 / %2 歩</source>
        <translation>This week %1 / %2 steps</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>次の地点 %1 まで %2 km</source>
        <translation>Next point: %1 in %2 km</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 に到着済み</source>
        <translation>Arrived at %1</translation>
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
        <location line="+72"/>
        <source>日付が変わりました。表示している %1 の記録として登録しますか?</source>
        <translation>The date has changed. Record these values for %1, the date shown?</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_import.cpp" line="+51"/>
        <source>CSVファイル (*.csv *.txt)</source>
        <translation>CSV files (*.csv *.txt)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 の記録が見つかりません</source>
        <translation>No record found for %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 日を追加し、%2 日を置き換えました。挑戦回数を %3 にしました。</source>
        <translation>Added %1 days and replaced %2 days. The challenge is now %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 日を追加し、%2 日を置き換えました。</source>
        <translation>Added %1 days and replaced %2 days.</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_outputs.cpp" line="+46"/>
        <source>テキストファイル(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>PDFファイル(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_phone.cpp" line="+19"/>
        <source>スマートフォンの書き出し (*.zip *.xml *.csv *.json)</source>
        <translation>Phone exports (*.zip *.xml *.csv *.json)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>スマートフォンのデータを読んでいます...</source>
        <translation>Reading the phone data...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スマートフォンのデータを取り込む</source>
        <translation>Import phone data</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_progress.cpp" line="+93"/>
        <source>次の挑戦の経路</source>
        <translation>Route for the next challenge</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_routeimport.cpp" line="+51"/>
        <source>%1 を読んでいます...</source>
        <translation>Reading %1...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>経路を取り込む</source>
        <translation>Import a route</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&apos;%1&apos; を読めません: %2</source>
        <translation>Cannot read &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>経路ファイル (*.gpx *.csv *.txt);;GPXファイル (*.gpx);;CSVファイル (*.csv *.txt)</source>
        <translation>Route files (*.gpx *.csv *.txt);;GPX files (*.gpx);;CSV files (*.csv *.txt)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>経路「%1」(%2 地点、%3 km) を取り込みました。</source>
        <translation>Imported the route &quot;%1&quot; (%2 points, %3 km).</translation>
    </message>
    <message>
        <location filename="../src/ui/window/tform1_routes.cpp" line="+84"/>
        <source>このデータベースには経路の一覧がないため、経路を保存できません</source>
        <translation>This database has no list of routes, so the route cannot be saved</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>経路 %1 がデータベースにありません</source>
        <translation>Route %1 is not in the database</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>このデータベースには経路の一覧がないため、経路を選べません</source>
        <translation>This database has no list of routes, so no route can be chosen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>第%1回の挑戦には記録した日があるため、経路を変えられません。経路は次の挑戦を始めるときに選べます</source>
        <translation>Challenge %1 already has recorded days, so its route cannot change. Choose a route when you start the next challenge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>経路を選ぶ</source>
        <translation>Choose a route</translation>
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
        <location line="+2"/>
        <source>現在の挑戦回数の日別目標歩数達成率グラフ</source>
        <translation>Daily target rate of the current challenge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全ての挑戦回数の月別目標歩数達成率グラフ</source>
        <translation>Monthly target rate of all challenges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全ての挑戦回数の月別平均BMIグラフ</source>
        <translation>Monthly average BMI of all challenges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全ての挑戦回数の月別平均体脂肪率グラフ</source>
        <translation>Monthly average body fat of all challenges</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>設定ファイル &apos;%1&apos; に書き込めません。表示の切り替えは次の起動に引き継がれません</source>
        <translation>Cannot write the settings file &apos;%1&apos;. The display switches will not be kept for the next start</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>PNG画像(*.png);;SVG画像(*.svg)</source>
        <translation>PNG images (*.png);;SVG images (*.svg)</translation>
    </message>
</context>
<context>
    <name>WeightDialog</name>
    <message>
        <location filename="../src/ui/weight/weightdialog.ui" line="+7"/>
        <source>体重グラフ</source>
        <translation>Weight chart</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>期間(&amp;P)</source>
        <translation>&amp;Period</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <location line="+11"/>
        <source>目標を保存(&amp;S)</source>
        <translation>&amp;Save goal</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/ui/weight/weightdialog.cpp" line="+59"/>
        <source>日別体重グラフ</source>
        <translation>Daily weight</translation>
    </message>
</context>
</TS>
