<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChartSummary</name>
    <message>
        <location filename="../src/ui/views/chartsummary.cpp" line="+15"/>
        <source>記録はありません</source>
        <translation>No records</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>期間 %1～%2、記録はありません</source>
        <translation>Period %1 to %2; no records</translation>
    </message>
    <message>
        <location line="+3"/>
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
    <name>GoalDateDialog</name>
    <message>
        <location filename="../src/ui/journey/goaldatedialog.ui" line="+7"/>
        <source>目標日の設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ゴールに着く目標日(&amp;D)</source>
        <translation type="unfinished"></translation>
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
        <location line="+1"/>
        <source>yyyy/MM/dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>目標日を設けない(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <location filename="../src/ui/import/importdialog.ui" line="+7"/>
        <source>CSVを取り込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>列の対応</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+140"/>
        <source>日付</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>年が最後に書かれた日付の、日と月の順</source>
        <translation>The order of day and month in dates written with the year last</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(選ぶ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日/月/年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>月/日/年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>歩数の数え方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>記録元(&amp;S)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>状態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>登録済みの歩数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登録済みの体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登録済みの体脂肪率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登録済みのメモ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>理由</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>取り込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JourneyDialog</name>
    <message>
        <location filename="../src/ui/journey/journeydialog.ui" line="+7"/>
        <source>旅の記録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>挑戦回数(&amp;N)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>起点から (km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>到着日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>状態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>閉じる(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapDialog</name>
    <message>
        <location filename="../src/ui/map/mapdialog.ui" line="+6"/>
        <source>地図</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <location filename="../src/ui/report/reportpreview.cpp" line="+32"/>
        <source>印刷プレビュー</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Up と Page Down でページを移ります</source>
        <translation>Page Up and Page Down move between pages</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <location filename="../src/ui/backup/restoredialog.ui" line="+7"/>
        <source>バックアップから復元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>復元するバックアップを選んでください。今のデータは復元の前にバックアップします。検証できないバックアップは選べません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>バックアップの一覧</source>
        <translation>Backups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上下の矢印キーで復元するバックアップを選びます</source>
        <translation>Choose the backup to restore with the Up and Down arrow keys</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>作成日時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>理由</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>記録日数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数合計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最後の日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>挑戦回数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>検証</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>復元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouteDialog</name>
    <message>
        <location filename="../src/ui/route/routedialog.ui" line="+7"/>
        <source>経路を選ぶ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>歩く経路(&amp;R)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>起点 → 終点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>距離 (km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地点数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出典</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>この経路で始める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouteImportDialog</name>
    <message>
        <location filename="../src/ui/import/routeimportdialog.ui" line="+7"/>
        <source>経路を取り込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>経路の名前(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>経路の名前</source>
        <translation>Route name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>出発地 → 目的地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>全行程の距離</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>地点の数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>経路の地点の一覧</source>
        <translation>Points of the route</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>緯度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>経度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>備考</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>取り込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/ui/window/tform1.ui" line="+8"/>
        <source>Orvessa 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ファイル(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>表示(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>グラフの期間(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Tab で次のページに、Ctrl+Shift+Tab で前のページに移ります</source>
        <translation>Ctrl+Tab moves to the next page, Ctrl+Shift+Tab to the previous one</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>データ登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>出発地</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>から</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>出発地から歩いた歩数</source>
        <translation>Steps walked from the start</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <location line="+131"/>
        <location line="+376"/>
        <source>単位は歩</source>
        <translation>In steps</translation>
    </message>
    <message>
        <location line="-532"/>
        <location line="+32"/>
        <location line="+736"/>
        <location line="+13"/>
        <source>（歩）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-778"/>
        <source>出発地から歩いた距離</source>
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
        <translation>In km</translation>
    </message>
    <message>
        <location line="-692"/>
        <location line="+32"/>
        <source>（km）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <source>目的地</source>
        <translation>Goal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>まで</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>目的地までの残りの歩数</source>
        <translation>Steps left to the goal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>目的地までの残りの距離</source>
        <translation>Distance left to the goal</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>全行程の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>全行程のうち歩いた割合</source>
        <translation>Share of the whole route walked</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+135"/>
        <location line="+265"/>
        <source>単位は %</source>
        <translation>In %</translation>
    </message>
    <message>
        <location line="-392"/>
        <source>%を歩きました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>歩行データの登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+29"/>
        <location line="+3"/>
        <source>登録日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-31"/>
        <source>記録する日を選びます。矢印キーで日を移り、Enter キーで決めます。Page Up と Page Down で月を移ります</source>
        <translation>Choose the day to record. The arrow keys move between days and Enter picks one; Page Up and Page Down move between months</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <location line="+457"/>
        <source>挑戦回数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-456"/>
        <location line="+460"/>
        <source>何回目の挑戦か</source>
        <translation>Which challenge this is</translation>
    </message>
    <message>
        <location line="-453"/>
        <location line="+461"/>
        <source>回目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-447"/>
        <source>登録日の曜日</source>
        <translation>Day of the week of the entry date</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>登録日の年令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は才</source>
        <translation>In years</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>才</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>登録済み歩数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+236"/>
        <location line="+140"/>
        <source>歩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-372"/>
        <location line="+3"/>
        <source>登録済み体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は kg</source>
        <translation>In kg</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+243"/>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-239"/>
        <location line="+3"/>
        <source>登録済み体脂肪率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+249"/>
        <location line="+15"/>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-254"/>
        <source>基礎データの登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>任意の項目です</source>
        <translation>Optional</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>誕生日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>誕生日の年</source>
        <translation>Year of birth</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+19"/>
        <location line="+19"/>
        <source>上下の矢印キーで変えます</source>
        <translation>Change it with the Up and Down arrow keys</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>誕生日の年を増減</source>
        <translation>Change the year of birth</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>誕生日の月</source>
        <translation>Month of birth</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>誕生日の月を増減</source>
        <translation>Change the month of birth</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>誕生日の日</source>
        <translation>Day of birth</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>誕生日の日を増減</source>
        <translation>Change the day of birth</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>身長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は cm。半角数字で、小数点以下1桁まで</source>
        <translation>In cm. Half-width digits, up to one decimal place</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cm（半角数字、小数点１位まで）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+105"/>
        <location line="+3"/>
        <source>体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-107"/>
        <source>単位は kg。半角数字で、小数点以下2桁まで</source>
        <translation>In kg. Half-width digits, up to two decimal places</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>kg（半角数字、小数点２位まで）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>歩幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は cm。半角数字で、小数点なし</source>
        <translation>In cm. Half-width digits, whole numbers only</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cm（半角数字、小数点なし）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>１日の目標歩数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1日の目標歩数</source>
        <translation>Daily step target</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>単位は歩。半角数字で、小数点なし</source>
        <translation>In steps. Half-width digits, whole numbers only</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>歩（半角数字、小数点なし）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>基礎データを修正</source>
        <translation>Edit the profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基礎データの項目を入力できるようにします</source>
        <translation>Unlocks the profile&apos;s boxes for editing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>基礎データを登録</source>
        <translation>Save the profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>入力した基礎データを保存します</source>
        <translation>Saves the profile as entered</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>体重を記録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>歩行データの登録で体重も記録します</source>
        <translation>Records the weight with each day&apos;s entry</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>体脂肪率を記録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>歩行データの登録で体脂肪率も記録します</source>
        <translation>Records the body fat with each day&apos;s entry</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+3"/>
        <source>歩数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>その日の歩数 (歩)</source>
        <translation>The day&apos;s steps (steps)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>その日の体重 (kg)</source>
        <translation>The day&apos;s weight (kg)</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+3"/>
        <source>体脂肪率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>その日の体脂肪率 (%)</source>
        <translation>The day&apos;s body fat (%)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>目標の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>目標歩数の達成率</source>
        <translation>Share of the step target reached</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>メモ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>その日のメモ</source>
        <translation>The day&apos;s note</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>歩行データを登録</source>
        <translation>Record the day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>選んだ日の歩数、体重、体脂肪率、メモを記録します</source>
        <translation>Records the steps, weight, body fat and note of the chosen day</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>登録(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>次の挑戦を開始する</source>
        <translation>Start the next challenge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>次の挑戦を開始する(&amp;N)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-488"/>
        <source>１日の目標距離</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1日の目標距離</source>
        <translation>Daily distance target</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+32"/>
        <location line="+47"/>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-75"/>
        <location line="+3"/>
        <source>全行程の歩数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>全行程の距離</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>基礎データの挑戦回数</source>
        <translation>The profile&apos;s challenge</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+47"/>
        <source>登録・修正日時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-44"/>
        <source>基礎データの登録・修正日時</source>
        <translation>When the profile was saved</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>歩行距離</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>体重 (kg) を身長 (m) の2乗で割った値</source>
        <translation>Weight (kg) divided by the square of height (m)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>% （BMI=体重(kg)÷身長(m)**2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>歩行データの登録・修正日時</source>
        <translation>When the day was recorded</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ゴールに着いたので次の挑戦を開始してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>データ履歴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV出力(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>プレビューと印刷(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>データ履歴の表</source>
        <translation>History table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>記録した日の一覧</source>
        <translation>The recorded days</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>歩行Navi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>次の地点</source>
        <translation>Next point</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>まで、あと</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>次の地点までの距離</source>
        <translation>Distance to the next point</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>kmです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>次の地点の鉄道会社</source>
        <translation>Railway company of the next point</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>次の地点の路線</source>
        <translation>Line of the next point</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>駅の一覧</source>
        <translation>Stations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>経路の地点の一覧</source>
        <translation>Points of the route</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>経路図</source>
        <translation>Route diagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出発地から目的地までの地点と、通過した区間</source>
        <translation>The points from the start to the goal, and the part passed</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>歩数グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>現在の挑戦回数の日別歩数グラフ</source>
        <translation>Daily steps of the current challenge</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>全ての挑戦回数の月別歩数グラフ</source>
        <translation>Monthly steps of all challenges</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>達成率グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>現在の挑戦回数の日別目標歩数達成率グラフ</source>
        <translation>Daily share of the step target reached in the current challenge</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>（%）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>全ての挑戦回数の月別目標歩数達成率グラフ</source>
        <translation>Monthly share of the step target reached in all challenges</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>BMIグラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>全ての挑戦回数の月別平均BMIグラフ</source>
        <translation>Monthly average BMI of all challenges</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>全ての挑戦回数の月別平均体脂肪率グラフ</source>
        <translation>Monthly average body fat of all challenges</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>歩数ベスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>歩数ベストの表</source>
        <translation>Best days table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数の多い日の一覧</source>
        <translation>The days with the most steps</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>歩数ワースト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>歩数ワーストの表</source>
        <translation>Worst days table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>歩数の少ない日の一覧</source>
        <translation>The days with the fewest steps</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>挑戦記録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>挑戦記録の表</source>
        <translation>Challenges table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>挑戦ごとの記録の一覧</source>
        <translation>The record of each challenge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>使用方法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>１．基礎データの登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・［修正］ボタンを押すと入力部分が黄色に表示されますので、入力して［登録］ボタンを押してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>名前：任意項目ですので入力しなくても構いません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>誕生日：登録日の年令を計算するのに必要な項目です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>身長、体重：BMIを計算するのに必要な項目です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>歩幅：歩行距離を計算するのに必要な項目です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>BMIの標準値は22です。18.5未満（やせ）、18.5～25未満（標準）、25～30未満（肥満）、30以上（高度肥満）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>１日の目標歩数：達成率を計算するのに必要な項目です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>□体重を記録：体重を記録する場合は、□をクリックしてチェックをつけます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>体脂肪率を記録：体脂肪率を記録する場合は、□をクリックしてチェックを付けます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>体脂肪率は、市販の体重計で測定することができます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>２．歩行データの登録</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・歩数、体重、体脂肪率、メモを入力して、［登録（Ｒ）］ボタンを押してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・ゴールに到着したら、［次の挑戦を開始する（Ｎ）］ボタンが押せるようになりますので、押して次の挑戦を開始してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>次の挑戦を開始すると現在の挑戦回で登録している歩行データの修正ができなくなります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>３．歩数Naviグラフの拡大とスクロール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・拡大：マウスの左ボタンで、拡大の開始位置から終了位置まで、上から下にドラッグします。戻すのは、下から上にドラッグします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・スクロール：マウスの右ボタンを押したまま、上下に動かします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>４．歩数グラフ・達成率グラフ・BMIグラフの拡大とスクロール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・拡大：マウスの左ボタンで、拡大の開始位置から終了位置まで、左から右にドラッグします。戻すのは、右から左にドラッグします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>・スクロール：マウスの右ボタンを押したまま、左右に動かします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <source>Kestruneのホームページ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter キーでブラウザーに開きます</source>
        <translation>Press Enter to open it in the browser</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>今すぐバックアップ(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>バックアップから復元(&amp;R)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>グラフを画像で保存(&amp;G)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFに保存(&amp;D)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>移動平均を表示(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>目標線を表示(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSVを取り込む(&amp;I)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>経路を取り込む(&amp;L)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>スマートフォンのデータを取り込む(&amp;M)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>終了(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>旅の記録(&amp;J)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>使用方法(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>バージョン情報(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>経路を選ぶ(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>目標日を設定(&amp;G)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>体重グラフ(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>すべて(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1年(&amp;Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3か月(&amp;3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1か月(&amp;1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この日の記録を削除(&amp;T)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>地図(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeightDialog</name>
    <message>
        <location filename="../src/ui/weight/weightdialog.ui" line="+7"/>
        <location line="+48"/>
        <source>体重グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-41"/>
        <source>期間(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>グラフの期間</source>
        <translation>Chart period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3か月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1か月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>目標体重 (kg)(&amp;G)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>閉じる(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
