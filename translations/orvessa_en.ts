<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
  <context>
    <name>Backups</name>
    <message>
      <location filename="../src/store/backup.cpp" line="+88" />
      <source>ディスクに書き出せません (%1)</source>
      <translation>Cannot write to the disk (%1)</translation>
    </message>
    <message>
      <location line="+105" />
      <source>日次</source>
      <translation>Daily</translation>
    </message>
    <message>
      <location line="+2" />
      <source>手動</source>
      <translation>Manual</translation>
    </message>
    <message>
      <location line="+2" />
      <source>復元前</source>
      <translation>Before restore</translation>
    </message>
    <message>
      <location line="+2" />
      <source>取り込み前</source>
      <translation>Before import</translation>
    </message>
    <message>
      <location line="+2" />
      <source>削除前</source>
      <translation>Before deletion</translation>
    </message>
    <message>
      <location line="+109" />
      <source>バックアップを作成できません: %1</source>
      <translation>Cannot make a backup: %1</translation>
    </message>
    <message>
      <location line="+5" />
      <source>フォルダ '%1' を作成できません</source>
      <translation>Cannot create the folder '%1'</translation>
    </message>
    <message>
      <location line="+9" />
      <location line="+135" />
      <location line="+7" />
      <source>フォルダ '%1' に書き込めません</source>
      <translation>Cannot write to the folder '%1'</translation>
    </message>
    <message>
      <location line="-119" />
      <source>コピーの行数がデータベースと一致しません</source>
      <translation>The copy's row count does not match the database</translation>
    </message>
    <message>
      <location line="+5" />
      <source>'%1' の名前を付けられません</source>
      <translation>Cannot give the copy the name '%1'</translation>
    </message>
    <message>
      <location line="+19" />
      <source>'%1' がありません</source>
      <translation>'%1' does not exist</translation>
    </message>
    <message>
      <location line="+15" />
      <source>整合性の検査で問題が見つかりました (%1)</source>
      <translation>The integrity check found a problem (%1)</translation>
    </message>
    <message>
      <location line="+9" />
      <source>テーブル "%1" がありません</source>
      <translation>The table "%1" is missing</translation>
    </message>
    <message>
      <location line="+51" />
      <source>バックアップ '%1' から復元できません: %2</source>
      <translation>Cannot restore from the backup '%1': %2</translation>
    </message>
    <message>
      <location line="+11" />
      <location line="+7" />
      <source>読み取れません</source>
      <translation>it cannot be read</translation>
    </message>
    <message>
      <location line="+18" />
      <source>コピーが元と一致しません</source>
      <translation>The copy does not match the original</translation>
    </message>
    <message>
      <location line="+6" />
      <source>'%1' の名前を付けられません (%2)</source>
      <translation>Cannot give the copy the name '%1' (%2)</translation>
    </message>
    <message>
      <location line="+22" />
      <source>'%1' を置き換えられません (%2)</source>
      <translation>Cannot replace '%1' (%2)</translation>
    </message>
    <message>
      <location line="+26" />
      <source>'%1' の名前を変更できません</source>
      <translation>Cannot rename '%1'</translation>
    </message>
    <message>
      <location line="+8" />
      <source>壊れたデータベース '%1' の名前を変更できません</source>
      <translation>Cannot rename the damaged database '%1'</translation>
    </message>
  </context>
  <context>
    <name>Coastline</name>
    <message>
      <location filename="../src/output/coastline.cpp" line="+82" />
      <source>地図の背景のファイル '%1' を読めません (%2)</source>
      <translation>Cannot read the map background file '%1' (%2)</translation>
    </message>
    <message>
      <location line="+32" />
      <source>地図の背景のファイル '%1' の区画が読めません</source>
      <translation>Cannot read the sections of the map background file '%1'</translation>
    </message>
  </context>
  <context>
    <name>CsvExport</name>
    <message>
      <location filename="../src/output/csvexport.cpp" line="+132" />
      <source>ほか %1 日</source>
      <translation>and %1 more days</translation>
    </message>
    <message>
      <location line="+1" />
      <source>書き出したファイルの文字コード (シフトJIS) にない文字があったため、次の日のメモの一部の文字を「?」に置き換えました。
%1</source>
      <translation>Some characters in the notes of the following days are not in the file's character set (Shift JIS) and were replaced with "?".
%1</translation>
    </message>
  </context>
  <context>
    <name>CsvImport</name>
    <message>
      <location filename="../src/output/csvimport.cpp" line="+199" />
      <source>見出しの行がありません</source>
      <translation>There is no header line</translation>
    </message>
    <message>
      <location line="+18" />
      <location line="+24" />
      <source>'%1' を読めません: %2</source>
      <translation>Cannot read '%1': %2</translation>
    </message>
    <message>
      <location line="+8" />
      <source>シフトJIS</source>
      <translation>Shift JIS</translation>
    </message>
    <message>
      <location line="+2" />
      <source>%1 行目に %2 の文字として読めないバイトがあります</source>
      <translation>Line %1 has bytes that are not %2 characters</translation>
    </message>
  </context>
  <context>
    <name>CsvRecords</name>
    <message>
      <location filename="../src/core/csvrecords.cpp" line="+85" />
      <source>%1 行目で始まる引用符 (") が閉じられていません</source>
      <translation>The quote (") that starts on line %1 is not closed</translation>
    </message>
    <message>
      <location line="+6" />
      <source>%1 行目の値の途中に引用符 (") があります</source>
      <translation>A value on line %1 has a quote (") inside it</translation>
    </message>
  </context>
  <context>
    <name>Dataset</name>
    <message>
      <location filename="../src/store/dataset.cpp" line="+43" />
      <source>整数</source>
      <translation>integer</translation>
    </message>
    <message>
      <location line="+2" />
      <source>小数</source>
      <translation>decimal</translation>
    </message>
    <message>
      <location line="+2" />
      <source>日付</source>
      <translation>date</translation>
    </message>
    <message>
      <location line="+2" />
      <source>日時</source>
      <translation>date and time</translation>
    </message>
    <message>
      <location line="+2" />
      <source>文字列</source>
      <translation>text</translation>
    </message>
    <message>
      <location line="+95" />
      <source>文字列が長すぎます</source>
      <translation>The text is too long</translation>
    </message>
    <message>
      <location line="+83" />
      <source>%1 の値として %2 型は使えません</source>
      <translation>A value of type %2 cannot be used for %1</translation>
    </message>
    <message>
      <location line="+81" />
      <source>データセットが開かれていません</source>
      <translation>The dataset is not open</translation>
    </message>
    <message>
      <location line="+8" />
      <source>フィールド '%1' が見つかりません</source>
      <translation>Cannot find the field '%1'</translation>
    </message>
    <message>
      <location filename="../src/store/query.cpp" line="+54" />
      <source>%1: パラメータ '%2' が見つかりません</source>
      <translation>%1: cannot find the parameter '%2'</translation>
    </message>
    <message>
      <location line="+17" />
      <source>%1: パラメータ '%2' に値が設定されていません</source>
      <translation>%1: the parameter '%2' has no value</translation>
    </message>
    <message>
      <location filename="../src/store/table.cpp" line="+31" />
      <source>テーブル '%1' が開かれていません</source>
      <translation>The table '%1' is not open</translation>
    </message>
    <message>
      <location line="+79" />
      <source>テーブル '%1' は編集中ではありません</source>
      <translation>The table '%1' is not being edited</translation>
    </message>
  </context>
  <context>
    <name>DayEntry</name>
    <message>
      <location filename="../src/walklog/dayentry.cpp" line="+67" />
      <source>歩数が入力されていません。</source>
      <translation>No steps have been entered.</translation>
    </message>
    <message>
      <location line="+2" />
      <source>体重が入力されていません。</source>
      <translation>No weight has been entered.</translation>
    </message>
    <message>
      <location line="+2" />
      <source>体脂肪率が入力されていません。</source>
      <translation>No body fat has been entered.</translation>
    </message>
  </context>
  <context>
    <name>Engine</name>
    <message>
      <location filename="../src/store/engine.cpp" line="+198" />
      <source>保存されている値 '%1' を読み取れません</source>
      <translation>Cannot read the stored value '%1'</translation>
    </message>
    <message>
      <location line="+93" />
      <source>データベースは他のプログラムが使用中です。しばらくしてからもう一度お試しください</source>
      <translation>The database is in use by another program. Please try again in a moment</translation>
    </message>
    <message>
      <location line="+4" />
      <source>データベースに書き込めません。ファイルまたはフォルダーが読み取り専用です</source>
      <translation>Cannot write to the database. The file or the folder is read-only</translation>
    </message>
    <message>
      <location line="+4" />
      <source>ディスクの空きが足りないため、保存できません</source>
      <translation>Cannot save: there is not enough free disk space</translation>
    </message>
    <message>
      <location line="+3" />
      <source>データベースファイルが壊れています</source>
      <translation>The database file is damaged</translation>
    </message>
    <message>
      <location line="+6" />
      <source>データベースファイルを開けません</source>
      <translation>Cannot open the database file</translation>
    </message>
    <message>
      <location line="+3" />
      <source>メモリが足りません</source>
      <translation>Not enough memory</translation>
    </message>
    <message>
      <location line="+3" />
      <source>データベースファイルの読み書きに失敗しました</source>
      <translation>Reading or writing the database file failed</translation>
    </message>
    <message>
      <location line="+3" />
      <source>保存する値がデータベースの制約に反しています</source>
      <translation>The values to save break a rule of the database</translation>
    </message>
    <message>
      <location line="+3" />
      <source>データベースの処理に失敗しました</source>
      <translation>The database operation failed</translation>
    </message>
  </context>
  <context>
    <name>Formulas</name>
    <message>
      <location filename="../src/walklog/formulas.cpp" line="+37" />
      <source>歩幅と1日の目標歩数の積が大きすぎます</source>
      <translation>The stride times the daily target is too large</translation>
    </message>
    <message>
      <location line="+5" />
      <source>歩数が大きすぎます</source>
      <translation>The steps are too many</translation>
    </message>
    <message>
      <location line="+5" />
      <source>歩数と歩幅の積が大きすぎます</source>
      <translation>The steps times the stride is too large</translation>
    </message>
  </context>
  <context>
    <name>GoalPace</name>
    <message>
      <location filename="../src/walklog/goalpace.cpp" line="+39" />
      <source>目標日 %1 より前にゴールに到着しました</source>
      <translation>Reached the goal before the target date %1</translation>
    </message>
    <message>
      <location line="+3" />
      <source>目標日 %1 は過ぎました。あと %2 km です</source>
      <translation>The target date %1 has passed. %2 km to go</translation>
    </message>
    <message>
      <location line="+2" />
      <source>目標日 %1 までの %2 日で、1日 %3 km (%4 歩) ずつ歩けばゴールに着きます</source>
      <translation>Walk %3 km (%4 steps) a day for the %2 days until the target date %1 to reach the goal</translation>
    </message>
  </context>
  <context>
    <name>Import</name>
    <message>
      <location filename="../src/walklog/import.cpp" line="+94" />
      <location line="+151" />
      <source>挑戦回数</source>
      <translation>Challenge</translation>
    </message>
    <message>
      <location line="-150" />
      <source>歩行日</source>
      <translation>Date</translation>
    </message>
    <message>
      <location line="+0" />
      <source>歩行日の整数値</source>
      <translation>Date number</translation>
    </message>
    <message>
      <location line="+1" />
      <source>曜日</source>
      <translation>Weekday</translation>
    </message>
    <message>
      <location line="+0" />
      <source>歩行年月</source>
      <translation>Month</translation>
    </message>
    <message>
      <location line="+1" />
      <location line="+152" />
      <location line="+357" />
      <source>歩数</source>
      <translation>Steps</translation>
    </message>
    <message>
      <location line="-509" />
      <location line="+154" />
      <source>1日の目標歩数</source>
      <translation>Daily target</translation>
    </message>
    <message>
      <location line="-153" />
      <source>目標達成率</source>
      <translation>Target reached</translation>
    </message>
    <message>
      <location line="+0" />
      <location line="+155" />
      <source>歩幅</source>
      <translation>Stride</translation>
    </message>
    <message>
      <location line="-154" />
      <source>歩行距離</source>
      <translation>Distance</translation>
    </message>
    <message>
      <location line="+0" />
      <source>身長</source>
      <translation>Height</translation>
    </message>
    <message>
      <location line="+1" />
      <location line="+508" />
      <source>体重</source>
      <translation>Weight</translation>
    </message>
    <message>
      <location line="-508" />
      <source>BMI</source>
      <translation>BMI</translation>
    </message>
    <message>
      <location line="+1" />
      <location line="+509" />
      <source>体脂肪率</source>
      <translation>Body fat</translation>
    </message>
    <message>
      <location line="-509" />
      <location line="+171" />
      <source>年令</source>
      <translation>Age</translation>
    </message>
    <message>
      <location line="-170" />
      <location line="+510" />
      <source>メモ</source>
      <translation>Note</translation>
    </message>
    <message>
      <location line="-510" />
      <source>記録日時</source>
      <translation>Recorded at</translation>
    </message>
    <message>
      <location line="+11" />
      <location line="+155" />
      <source>なし</source>
      <translation>none</translation>
    </message>
    <message>
      <location line="-148" />
      <source>%1 %2 → %3</source>
      <translation>%1 %2 → %3</translation>
    </message>
    <message>
      <location line="+3" />
      <source>、</source>
      <comment>between listed values</comment>
      <translation>, </translation>
    </message>
    <message>
      <location line="+123" />
      <source>回</source>
      <translation>challenges</translation>
    </message>
    <message>
      <location line="+4" />
      <location line="+2" />
      <source>歩</source>
      <translation>steps</translation>
    </message>
    <message>
      <location line="+21" />
      <source>才</source>
      <translation>years</translation>
    </message>
    <message>
      <location line="+292" />
      <source>%1。%2</source>
      <translation>%1. %2</translation>
    </message>
    <message>
      <location line="+39" />
      <source>日付</source>
      <translation>Date</translation>
    </message>
    <message>
      <location line="+69" />
      <source>新規</source>
      <translation>New</translation>
    </message>
    <message>
      <location line="+2" />
      <source>同一</source>
      <translation>Same</translation>
    </message>
    <message>
      <location line="+2" />
      <source>相違</source>
      <translation>Differs</translation>
    </message>
    <message>
      <location line="+2" />
      <source>ロック</source>
      <translation>Locked</translation>
    </message>
    <message>
      <location line="+2" />
      <source>エラー</source>
      <translation>Error</translation>
    </message>
    <message>
      <location line="+29" />
      <source>本日分は途中の値です</source>
      <translation>Today's values are not complete yet</translation>
    </message>
    <message>
      <location line="+46" />
      <source>未来の日付です</source>
      <translation>The date is in the future</translation>
    </message>
    <message>
      <location line="+5" />
      <source>列の数が見出しと違います (見出しは %1 列、この行は %2 列)</source>
      <translation>The number of columns differs from the header (the header has %1, this line %2)</translation>
    </message>
    <message>
      <location line="+7" />
      <source>歩行日の整数値 '%1' が歩行日と合いません</source>
      <translation>The date number '%1' does not match the date</translation>
    </message>
    <message>
      <location line="+5" />
      <source>曜日 '%1' が歩行日と合いません</source>
      <translation>The weekday '%1' does not match the date</translation>
    </message>
    <message>
      <location line="+5" />
      <source>歩行年月 '%1' が歩行日と合いません</source>
      <translation>The month '%1' does not match the date</translation>
    </message>
    <message>
      <location line="+5" />
      <source>同じ歩行日の行が複数あります</source>
      <translation>More than one line has this date</translation>
    </message>
    <message>
      <location line="+5" />
      <source>登録済みの行を読めません: %1</source>
      <translation>Cannot read the stored day: %1</translation>
    </message>
    <message>
      <location line="+5" />
      <source>日付の列を選んでください</source>
      <translation>Choose the date column</translation>
    </message>
    <message>
      <location line="+5" />
      <source>日付が日/月/年か月/日/年か分かりません。日付の順を選んでください</source>
      <translation>Cannot tell whether the dates are day/month/year or month/day/year. Choose the order of the dates</translation>
    </message>
    <message>
      <location line="+6" />
      <source>%1 '%2' が計算した値 %3 と合いません</source>
      <translation>%1 '%2' does not match the calculated value %3</translation>
    </message>
    <message>
      <location line="+6" />
      <source>ファイルの日は挑戦 %1 回目まであります。取り込むと挑戦回数を %2 から %1 にします。</source>
      <translation>The file's days go up to challenge %1. Importing them moves the challenge from %2 to %1.</translation>
    </message>
  </context>
  <context>
    <name>Journey</name>
    <message>
      <location filename="../src/walklog/journey.cpp" line="+40" />
      <source>直近%1日で 1日平均 %2 km</source>
      <translation>%2 km a day on average over the last %1 days</translation>
    </message>
    <message>
      <location line="+1" />
      <source>直近%1日の記録が %2 日で %3 日に満たないため、目標の 1日 %4 km</source>
      <translation>the target's %4 km a day (only %2 of the last %1 days are recorded, fewer than %3)</translation>
    </message>
    <message>
      <location line="+93" />
      <source>%1 に%2に到着しました。%3 日かかりました</source>
      <translation>Arrived at %2 on %1. It took %3 days</translation>
    </message>
    <message>
      <location line="+6" />
      <source>この挑戦は%1の %2 km 手前で終わりました</source>
      <translation>This challenge ended %2 km before %1</translation>
    </message>
    <message>
      <location line="+3" />
      <source>%1まで あと %2 km。%3 のペースでは、到着日を予想できません</source>
      <translation>%2 km to go to %1. At %3, the arrival date cannot be forecast</translation>
    </message>
    <message>
      <location line="+4" />
      <source>%1まで あと %2 km。%3 のペースで %4 に到着予定</source>
      <translation>%2 km to go to %1. At %3, expected to arrive on %4</translation>
    </message>
  </context>
  <context>
    <name>Limits</name>
    <message>
      <location filename="../src/walklog/limits.cpp" line="+19" />
      <source>、</source>
      <comment>between listed values</comment>
      <translation>, </translation>
    </message>
    <message>
      <location line="+45" />
      <source>プロフィールに範囲外の値があります。「修正」を押して正しい値で登録し直してください。
プロフィール: %1</source>
      <translation>The profile has values out of range. Press "Edit" and save it again with correct values.
Profile: %1</translation>
    </message>
    <message>
      <location line="+12" />
      <source>歩数 %1</source>
      <translation>Steps %1</translation>
    </message>
    <message>
      <location line="+10" />
      <source>ほか %1 日</source>
      <translation>and %1 more days</translation>
    </message>
    <message>
      <location line="+2" />
      <source>次の日の記録に範囲外の値があります。その日を選んで正しい値で登録し直してください。ほかの記録はそのまま表示します。
%1</source>
      <translation>The records of the following days have values out of range. Select each day and save it again with correct values. The other records are shown as they are.
%1</translation>
    </message>
    <message>
      <location filename="../src/walklog/limits.h" line="+30" />
      <source>体重</source>
      <translation>Weight</translation>
    </message>
    <message>
      <location line="+2" />
      <source>体脂肪率</source>
      <translation>Body fat</translation>
    </message>
    <message>
      <location line="+2" />
      <source>身長</source>
      <translation>Height</translation>
    </message>
  </context>
  <context>
    <name>Milestones</name>
    <message>
      <location filename="../src/walklog/milestones.cpp" line="+24" />
      <source>全行程の %1% を通過しました</source>
      <translation>Passed %1% of the whole route</translation>
    </message>
    <message>
      <location line="+1" />
      <source>%1に到着しました</source>
      <translation>Arrived at %1</translation>
    </message>
    <message>
      <location line="+1" />
      <source>%1 (%2日目)</source>
      <translation>%1 (day %2)</translation>
    </message>
    <message>
      <location line="+46" />
      <source>　</source>
      <comment>between two milestones</comment>
      <translation>. </translation>
    </message>
  </context>
  <context>
    <name>PhoneReader</name>
    <message>
      <location filename="../src/phone/applehealth.cpp" line="+20" />
      <location filename="../src/phone/services.cpp" line="+88" />
      <source>%1 の %2 行目: %3</source>
      <translation>%1, line %2: %3</translation>
    </message>
    <message>
      <location line="+33" />
      <source>開始日時 '%1' を読めません</source>
      <translation>Cannot read the start time '%1'</translation>
    </message>
    <message>
      <location line="+18" />
      <source>体重の単位 '%1' を読めません</source>
      <translation>Cannot read the weight unit '%1'</translation>
    </message>
    <message>
      <location line="+10" />
      <location filename="../src/phone/services.cpp" line="+8" />
      <source>値 '%1' を読めません</source>
      <translation>Cannot read the value '%1'</translation>
    </message>
    <message>
      <location line="+17" />
      <source>(名前なし)</source>
      <translation>(no name)</translation>
    </message>
    <message>
      <location line="+38" />
      <source>%1 は %2 行目で途中で切れています</source>
      <translation>%1 breaks off at line %2</translation>
    </message>
    <message>
      <location line="+5" />
      <source>XML として読めません (%1)</source>
      <translation>Cannot read it as XML (%1)</translation>
    </message>
    <message>
      <location line="+9" />
      <source>ヘルスケアの書き出しではありません (最初の要素が '%1' です)</source>
      <translation>Not an Apple Health export (the first element is '%1')</translation>
    </message>
    <message>
      <location line="+13" />
      <location line="+7" />
      <source>外部の実体 '%1' は読みません</source>
      <translation>The external entity '%1' is not read</translation>
    </message>
    <message>
      <location filename="../src/phone/phonereader.cpp" line="+31" />
      <source>%1 は zip ファイルとして読めません。壊れているか、途中で切れています</source>
      <translation>%1 cannot be read as a zip file. It is damaged or incomplete</translation>
    </message>
    <message>
      <location line="+38" />
      <source>Apple ヘルスケア</source>
      <translation>Apple Health</translation>
    </message>
    <message>
      <location line="+19" />
      <location line="+9" />
      <source>%1 を開けません (%2)</source>
      <translation>Cannot open %1 (%2)</translation>
    </message>
    <message>
      <location line="+23" />
      <source>%1 の '%2'</source>
      <translation>'%2' in %1</translation>
    </message>
    <message>
      <location line="+41" />
      <source>%1 が見つかりません</source>
      <translation>Cannot find %1</translation>
    </message>
    <message>
      <location line="+12" />
      <source>%1 はスマートフォンの書き出しとして読めません (%2 を読みます)</source>
      <translation>%1 cannot be read as a phone export (the import reads %2)</translation>
    </message>
    <message>
      <location line="+5" />
      <source>%1 に歩数、体重、体脂肪率の記録がありません</source>
      <translation>%1 holds no steps, weight or body fat</translation>
    </message>
    <message>
      <location line="+3" />
      <source>、</source>
      <comment>between listed values</comment>
      <translation>, </translation>
    </message>
    <message>
      <location line="+6" />
      <source>Apple ヘルスケア、Google Fit、Fitbit、Samsung Health、Garmin の書き出し</source>
      <translation>exports of Apple Health, Google Fit, Fitbit, Samsung Health and Garmin</translation>
    </message>
    <message>
      <location filename="../src/phone/services.cpp" line="+36" />
      <source>%1: ファイル名から日付が分かりません (年-月-日.csv の名前で読みます)</source>
      <translation>%1: the file name does not give the date (names are read as year-month-day.csv)</translation>
    </message>
    <message>
      <location line="+15" />
      <source>日付 '%1' を読めません</source>
      <translation>Cannot read the date '%1'</translation>
    </message>
    <message>
      <location line="+6" />
      <source>開始時間 '%1' を読めません</source>
      <translation>Cannot read the start time '%1'</translation>
    </message>
    <message>
      <location line="+69" />
      <location line="+83" />
      <location line="+12" />
      <source>日時 '%1' を読めません</source>
      <translation>Cannot read the date and time '%1'</translation>
    </message>
    <message>
      <location line="-70" />
      <source>%1 の %2 バイト目: JSON として読めません (%3)</source>
      <translation>%1, byte %2: cannot read it as JSON (%3)</translation>
    </message>
    <message>
      <location line="+6" />
      <source>%1: JSON の配列ではありません</source>
      <translation>%1: not a JSON array</translation>
    </message>
    <message>
      <location line="+18" />
      <source>%1 の %2 番目の項目: %3</source>
      <translation>%1, entry %2: %3</translation>
    </message>
    <message>
      <location line="+38" />
      <source>歩数を読めません</source>
      <translation>Cannot read the steps</translation>
    </message>
    <message>
      <location line="+13" />
      <source>体重を読めません</source>
      <translation>Cannot read the weight</translation>
    </message>
    <message>
      <location line="+21" />
      <source>calendarDate '%1' を読めません</source>
      <translation>Cannot read the calendarDate '%1'</translation>
    </message>
    <message>
      <location line="+7" />
      <source>totalSteps を読めません</source>
      <translation>Cannot read the totalSteps</translation>
    </message>
    <message>
      <location filename="../src/phone/stream.cpp" line="+80" />
      <source>%1 を読めません。zip ファイルが壊れているか、途中で切れています</source>
      <translation>Cannot read %1. The zip file is damaged or incomplete</translation>
    </message>
    <message>
      <location line="+7" />
      <source>%1 は大きすぎます (%2 MB まで読めます)</source>
      <translation>%1 is too large (up to %2 MB can be read)</translation>
    </message>
  </context>
  <context>
    <name>Report</name>
    <message>
      <location filename="../src/output/reportpages.cpp" line="+36" />
      <source>歩行記録</source>
      <translation>Walking record</translation>
    </message>
    <message>
      <location line="+1" />
      <source>期間：{first:rcd_date} ～ {last:rcd_date}（{rows}日）</source>
      <translation>Period: {first:rcd_date} – {last:rcd_date} ({rows} days)</translation>
    </message>
    <message>
      <location line="+1" />
      <source>記録はありません</source>
      <translation>No records</translation>
    </message>
    <message>
      <location line="+0" />
      <source>挑戦回数</source>
      <translation>Challenge</translation>
    </message>
    <message>
      <location line="+1" />
      <source>歩行日</source>
      <translation>Date</translation>
    </message>
    <message>
      <location line="+0" />
      <source>曜日</source>
      <translation>Day</translation>
    </message>
    <message>
      <location line="+1" />
      <source>歩数</source>
      <translation>Steps</translation>
    </message>
    <message>
      <location line="+0" />
      <source>距離(km)</source>
      <translation>km</translation>
    </message>
    <message>
      <location line="+1" />
      <source>体重(kg)</source>
      <translation>kg</translation>
    </message>
    <message>
      <location line="+0" />
      <source>体脂肪率(%)</source>
      <translation>Body fat (%)</translation>
    </message>
    <message>
      <location line="+1" />
      <source>メモ</source>
      <translation>Note</translation>
    </message>
    <message>
      <location line="+0" />
      <source>合計</source>
      <translation>Total</translation>
    </message>
    <message>
      <location filename="../src/output/reportpainter.cpp" line="+116" />
      <source>PDFを作成できませんでした</source>
      <translation>Could not create the PDF</translation>
    </message>
  </context>
  <context>
    <name>RouteTables</name>
    <message>
      <location filename="../src/store/routetables.cpp" line="+136" />
      <source>経路データ '%1' %2 行目: %3</source>
      <translation>Route data '%1', line %2: %3</translation>
    </message>
    <message>
      <location line="+7" />
      <source>経路データのファイル名 '%1' は「番号-キー.csv」ではありません</source>
      <translation>The route data file name '%1' is not "number-key.csv"</translation>
    </message>
    <message>
      <location line="+14" />
      <source>経路データ '%1': %2</source>
      <translation>Route data '%1': %2</translation>
    </message>
    <message>
      <location line="+13" />
      <source>「%1」の行がありません</source>
      <translation>There is no "%1" line</translation>
    </message>
    <message>
      <location line="+8" />
      <source>見出しが「%1」ではありません</source>
      <translation>The header is not "%1"</translation>
    </message>
    <message>
      <location line="+11" />
      <source>列の数が見出しと違います</source>
      <translation>The number of columns differs from the header</translation>
    </message>
    <message>
      <location line="+7" />
      <source>地点の名前がありません</source>
      <translation>A point has no name</translation>
    </message>
    <message>
      <location line="+8" />
      <source>距離 %1 km が前の地点より短いか、最初の地点が 0 km ではありません</source>
      <translation>The distance %1 km is shorter than the previous point's, or the first point is not at 0 km</translation>
    </message>
    <message>
      <location line="+8" />
      <source>緯度・経度が読めないか範囲外です</source>
      <translation>The latitude or longitude cannot be read or is out of range</translation>
    </message>
    <message>
      <location line="+6" />
      <source>地点が2つ以上ありません</source>
      <translation>There are fewer than two points</translation>
    </message>
    <message>
      <location line="+17" />
      <source>経路データ '%1' を読めません</source>
      <translation>Cannot read the route data '%1'</translation>
    </message>
  </context>
  <context>
    <name>Routes</name>
    <message>
      <location filename="../src/walklog/gpxroute.cpp" line="+67" />
      <source>GPXファイルの %1 行目: %2</source>
      <translation>GPX file, line %1: %2</translation>
    </message>
    <message>
      <location line="+27" />
      <source>GPXファイルとして読めません: %1 行目 %2 文字目に XML の誤りがあります (%3)</source>
      <translation>Cannot read it as a GPX file: there is an XML error at line %1, character %2 (%3)</translation>
    </message>
    <message>
      <location line="+19" />
      <source>文書型宣言 (&lt;!DOCTYPE&gt;) で実体が宣言されています。安全のため取り込みません</source>
      <translation>The document type declaration (&lt;!DOCTYPE&gt;) declares entities. For safety the file is not imported</translation>
    </message>
    <message>
      <location line="+8" />
      <source>GPXファイルではありません (要素がひとつもありません)</source>
      <translation>Not a GPX file (it has no elements)</translation>
    </message>
    <message>
      <location line="+2" />
      <source>GPXファイルではありません (最初の要素が &lt;gpx&gt; ではなく &lt;%1&gt; です)</source>
      <translation>Not a GPX file (the first element is &lt;%1&gt;, not &lt;gpx&gt;)</translation>
    </message>
    <message>
      <location line="+7" />
      <source>解決できない実体参照 &amp;%1; があります</source>
      <translation>There is an entity reference &amp;%1; that cannot be resolved</translation>
    </message>
    <message>
      <location line="+71" />
      <source>点が多すぎます (%1 点まで)</source>
      <translation>Too many points (up to %1)</translation>
    </message>
    <message>
      <location line="+2" />
      <location filename="../src/walklog/routecsv.cpp" line="+113" />
      <source>緯度</source>
      <translation>latitude</translation>
    </message>
    <message>
      <location line="+1" />
      <location filename="../src/walklog/routecsv.cpp" line="+1" />
      <source>経度</source>
      <translation>longitude</translation>
    </message>
    <message>
      <location line="+16" />
      <source>&lt;%1&gt; に%2 (%3) がありません</source>
      <translation>&lt;%1&gt; has no %2 (%3)</translation>
    </message>
    <message>
      <location line="+5" />
      <source>&lt;%1&gt; の%2 '%3' が数ではありません</source>
      <translation>The %2 '%3' of &lt;%1&gt; is not a number</translation>
    </message>
    <message>
      <location line="+3" />
      <source>&lt;%1&gt; の%2 %3 が範囲外です (-%4 から %4 まで)</source>
      <translation>The %2 %3 of &lt;%1&gt; is out of range (-%4 to %4)</translation>
    </message>
    <message>
      <location line="+54" />
      <source>GPXファイルに経路の線 (&lt;trk&gt; の &lt;trkpt&gt; または &lt;rte&gt; の &lt;rtept&gt;) がありません</source>
      <translation>The GPX file has no route line (&lt;trkpt&gt; in &lt;trk&gt; or &lt;rtept&gt; in &lt;rte&gt;)</translation>
    </message>
    <message>
      <location line="+3" />
      <source>GPXファイルの経路の線に点が1つしかありません</source>
      <translation>The route line of the GPX file has only one point</translation>
    </message>
    <message>
      <location filename="../src/walklog/route.cpp" line="+38" />
      <source>経路には地点が2つ以上必要です (地点数 %1)</source>
      <translation>A route needs at least two points (it has %1)</translation>
    </message>
    <message>
      <location line="+3" />
      <source>最初の地点「%1」の距離が 0 km ではありません</source>
      <translation>The first point "%1" is not at 0 km</translation>
    </message>
    <message>
      <location line="+5" />
      <source>地点「%1」(%2番目) の距離 %3 km が前の地点より短くなっています</source>
      <translation>The distance %3 km of point "%1" (number %2) is shorter than the previous point's</translation>
    </message>
    <message>
      <location line="+9" />
      <source>地点「%1」(%2番目) の緯度・経度が範囲外です</source>
      <translation>The latitude or longitude of point "%1" (number %2) is out of range</translation>
    </message>
    <message>
      <location line="+5" />
      <source>経路の長さが 0 km です</source>
      <translation>The route is 0 km long</translation>
    </message>
    <message>
      <location line="+2" />
      <source>経路の長さ %1 km は長すぎます (40000 km まで)</source>
      <translation>The route is too long at %1 km (up to 40000 km)</translation>
    </message>
    <message>
      <location filename="../src/walklog/routecsv.cpp" line="-72" />
      <source>%1 行目: %2</source>
      <translation>Line %1: %2</translation>
    </message>
    <message>
      <location line="+8" />
      <source>%1 '%2' が数ではありません</source>
      <translation>The %1 '%2' is not a number</translation>
    </message>
    <message>
      <location line="+3" />
      <source>%1 %2 が範囲外です (-%3 から %3 まで)</source>
      <translation>The %1 %2 is out of range (-%3 to %3)</translation>
    </message>
    <message>
      <location line="+18" />
      <source>経路の表に地点の名前の列 (名前 / 地点 / name) がありません (見出し: %1)</source>
      <translation>The route table has no column of point names (名前 / 地点 / name) (header: %1)</translation>
    </message>
    <message>
      <location line="+4" />
      <source>経路の表に距離の列 (km / 距離) も、緯度と経度の列 (緯度 / latitude / lat と 経度 / longitude / lon / lng) もありません (見出し: %1)</source>
      <translation>The route table has neither a distance column (km / 距離) nor latitude and longitude columns (緯度 / latitude / lat and 経度 / longitude / lon / lng) (header: %1)</translation>
    </message>
    <message>
      <location line="+17" />
      <source>地点の名前がありません</source>
      <translation>A point has no name</translation>
    </message>
    <message>
      <location line="+6" />
      <source>地点「%1」の距離: %2</source>
      <translation>The distance of point "%1": %2</translation>
    </message>
    <message>
      <location line="+5" />
      <source>地点「%1」の距離 %2 km が前の地点「%3」の %4 km より短くなっています</source>
      <translation>The distance %2 km of point "%1" is shorter than the %4 km of the previous point "%3"</translation>
    </message>
  </context>
  <context>
    <name>SaveFile</name>
    <message>
      <location filename="../src/output/savefile.cpp" line="+37" />
      <source>ファイルが見つかりません</source>
      <translation>File not found</translation>
    </message>
    <message>
      <location line="+5" />
      <source>ファイル名の指定が間違っています</source>
      <translation>The file name is not valid</translation>
    </message>
    <message>
      <location line="+3" />
      <source>オープンしたファイルが多すぎます</source>
      <translation>Too many open files</translation>
    </message>
    <message>
      <location line="+6" />
      <source>ファイルへのアクセスが拒否されました</source>
      <translation>Access to the file was denied</translation>
    </message>
    <message>
      <location line="+3" />
      <source>ディスクがいっぱいです</source>
      <translation>The disk is full</translation>
    </message>
    <message>
      <location line="+2" />
      <source>I/O エラー (%1)</source>
      <translation>I/O error (%1)</translation>
    </message>
  </context>
  <context>
    <name>Store</name>
    <message>
      <location filename="../src/store/firststart.cpp" line="+41" />
      <source>駅データ '%1' を読めません</source>
      <translation>Cannot read the station data '%1'</translation>
    </message>
    <message>
      <location line="+10" />
      <source>駅データ: %1</source>
      <translation>Station data: %1</translation>
    </message>
    <message>
      <location line="+10" />
      <source>駅データに列 '%1' がありません</source>
      <translation>The station data has no column '%1'</translation>
    </message>
    <message>
      <location line="+14" />
      <source>列の数が見出しと違います</source>
      <translation>The number of columns differs from the header</translation>
    </message>
    <message>
      <location line="+6" />
      <source>駅データ %1 行目: %2</source>
      <translation>Station data, line %1: %2</translation>
    </message>
    <message>
      <location line="+9" />
      <source>駅データ '%1' に駅がありません</source>
      <translation>The station data '%1' holds no stations</translation>
    </message>
    <message>
      <location line="+43" />
      <source>データベース '%1' を作成できません: %2</source>
      <translation>Cannot create the database '%1': %2</translation>
    </message>
    <message>
      <location filename="../src/store/folderlock.cpp" line="+30" />
      <source>Orvessa はすでにデータフォルダー '%1' を開いています。先に起動したウィンドウをお使いください</source>
      <translation>Orvessa already has the data folder '%1' open. Please use the window started first</translation>
    </message>
    <message>
      <location line="+16" />
      <source>データフォルダー '%1' を使用中にできません。ディスクがいっぱいです。空きを作ってから起動してください</source>
      <translation>Cannot mark the data folder '%1' as in use. The disk is full. Free some space, then start again</translation>
    </message>
    <message>
      <location line="+6" />
      <source>データフォルダー '%1' を使用中にできません。フォルダーを確かめてください</source>
      <translation>Cannot mark the data folder '%1' as in use. Please check the folder</translation>
    </message>
    <message>
      <location filename="../src/store/store.cpp" line="+49" />
      <source>テーブル "%1" がありません</source>
      <translation>The table "%1" is missing</translation>
    </message>
    <message>
      <location line="+2" />
      <source>テーブル "%1" の列が違います</source>
      <translation>The table "%1" has other columns</translation>
    </message>
    <message>
      <location line="+24" />
      <source>'%1' は Orvessa のデータベースではないか、壊れています (%2)</source>
      <translation>'%1' is not an Orvessa database, or it is damaged (%2)</translation>
    </message>
    <message>
      <location line="+6" />
      <source>データベース '%1' は壊れているため、記録や変更は保存できません (%2)</source>
      <translation>The database '%1' is damaged, so records and changes cannot be saved (%2)</translation>
    </message>
    <message>
      <location line="+24" />
      <source>データベース '%1' を開けません: %2</source>
      <translation>Cannot open the database '%1': %2</translation>
    </message>
    <message>
      <location line="+71" />
      <location line="+19" />
      <source>ファイルではありません</source>
      <translation>not a file</translation>
    </message>
    <message>
      <location line="+93" />
      <source>データベース '%1' のファイルまたはフォルダーに書き込めないため、記録や変更は保存できません</source>
      <translation>The file or the folder of the database '%1' cannot be written to, so records and changes cannot be saved</translation>
    </message>
    <message>
      <location line="-42" />
      <source>経路の一覧を用意できませんでした。東海道本線だけを使います (%1)</source>
      <translation>Could not prepare the list of routes. Only the 東海道本線 is used (%1)</translation>
    </message>
  </context>
  <context>
    <name>Values</name>
    <message>
      <location filename="../src/core/values.cpp" line="+350" />
      <source>'%1' は整数ではありません</source>
      <translation>'%1' is not a whole number</translation>
    </message>
    <message>
      <location line="+5" />
      <source>'%1' は浮動小数点数ではありません</source>
      <translation>'%1' is not a number</translation>
    </message>
    <message>
      <location line="+5" />
      <source>'%1' は日付ではありません</source>
      <translation>'%1' is not a date</translation>
    </message>
    <message>
      <location line="+5" />
      <source>'%1' は日付時刻ではありません</source>
      <translation>'%1' is not a date and time</translation>
    </message>
    <message>
      <location line="+6" />
      <source>'%1' は範囲外です (%2は %3 から %4 %5 まで)</source>
      <translation>'%1' is out of range (%2: %3 to %4 %5)</translation>
    </message>
    <message>
      <location line="+6" />
      <source>0 による浮動小数点数除算</source>
      <translation>Division by zero</translation>
    </message>
    <message>
      <location line="+5" />
      <source>不正な浮動小数点数演算命令</source>
      <translation>Invalid floating-point operation</translation>
    </message>
    <message>
      <location line="+5" />
      <source>計算結果が数値の範囲を超えています</source>
      <translation>The result is beyond the range of numbers</translation>
    </message>
  </context>
  <context>
    <name>ChartSummary</name>
    <message>
      <location filename="../src/ui/views/chartsummary.cpp" line="+15" />
      <source>記録はありません</source>
      <translation>No records</translation>
    </message>
    <message>
      <location line="+14" />
      <source>期間 %1～%2、記録はありません</source>
      <translation>Period %1 to %2; no records</translation>
    </message>
    <message>
      <location line="+3" />
      <source>期間 %1～%2、最高 %3 (%4)、最新 %5 (%6)</source>
      <translation>Period %1 to %2; highest %3 (%4); latest %5 (%6)</translation>
    </message>
    <message>
      <location line="+7" />
      <source>地点はありません</source>
      <translation>No points</translation>
    </message>
    <message>
      <location line="+1" />
      <source>%1～%2の%3地点</source>
      <translation>%3 points from %1 to %2</translation>
    </message>
    <message>
      <location line="+4" />
      <source>%1、まだ通過していません</source>
      <translation>%1; none passed yet</translation>
    </message>
    <message>
      <location line="+2" />
      <source>%1、%2地点を通過、最後は%3</source>
      <translation>%1; %2 passed, the last %3</translation>
    </message>
  </context>
  <context>
    <name>GoalDateDialog</name>
    <message>
      <location filename="../src/ui/journey/goaldatedialog.ui" line="+7" />
      <source>目標日の設定</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>ゴールに着く目標日(&amp;D)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>ゴールに着く目標日</source>
      <translation>Target date for reaching the goal</translation>
    </message>
    <message>
      <location line="+1" />
      <source>年/月/日。上下の矢印キーで変えます</source>
      <translation>Year/month/day. Change it with the Up and Down arrow keys</translation>
    </message>
    <message>
      <location line="+1" />
      <source>yyyy/MM/dd</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+8" />
      <source>目標日を設けない(&amp;N)</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>ImportDialog</name>
    <message>
      <location filename="../src/ui/import/importdialog.ui" line="+7" />
      <source>CSVを取り込む</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+10" />
      <source>列の対応</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <location line="+140" />
      <source>日付</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-134" />
      <source>日付の列</source>
      <translation>Date column</translation>
    </message>
    <message>
      <location line="+1" />
      <source>日付を読む列</source>
      <translation>The column the dates are read from</translation>
    </message>
    <message>
      <location line="+5" />
      <location line="+130" />
      <source>歩数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-124" />
      <source>歩数の列</source>
      <translation>Steps column</translation>
    </message>
    <message>
      <location line="+1" />
      <source>歩数を読む列</source>
      <translation>The column the steps are read from</translation>
    </message>
    <message>
      <location line="+5" />
      <location line="+119" />
      <source>体重</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-113" />
      <source>体重の列</source>
      <translation>Weight column</translation>
    </message>
    <message>
      <location line="+1" />
      <source>体重を読む列</source>
      <translation>The column the weights are read from</translation>
    </message>
    <message>
      <location line="+5" />
      <location line="+108" />
      <source>体脂肪率</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-102" />
      <source>体脂肪率の列</source>
      <translation>Body fat column</translation>
    </message>
    <message>
      <location line="+1" />
      <source>体脂肪率を読む列</source>
      <translation>The column the body fat is read from</translation>
    </message>
    <message>
      <location line="+5" />
      <location line="+97" />
      <source>メモ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-91" />
      <source>メモの列</source>
      <translation>Note column</translation>
    </message>
    <message>
      <location line="+1" />
      <source>メモを読む列</source>
      <translation>The column the notes are read from</translation>
    </message>
    <message>
      <location line="+5" />
      <location line="+6" />
      <source>日付の順</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>年が最後に書かれた日付の、日と月の順</source>
      <translation>The order of day and month in dates written with the year last</translation>
    </message>
    <message>
      <location line="+1" />
      <source>(選ぶ)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>日/月/年</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>月/日/年</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+13" />
      <source>歩数の数え方</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>記録元(&amp;S)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>記録元</source>
      <translation>Source</translation>
    </message>
    <message>
      <location line="+1" />
      <source>その日の歩数をどの記録元から数えるか</source>
      <translation>Which source the day's steps are counted from</translation>
    </message>
    <message>
      <location line="+25" />
      <source>相違する日をすべて置き換える(&amp;R)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+13" />
      <source>取り込む日の一覧</source>
      <translation>Days to import</translation>
    </message>
    <message>
      <location line="+1" />
      <source>取込の列のチェックはスペースキーで切り替えます</source>
      <translation>Press Space to tick or untick a day in the Import column</translation>
    </message>
    <message>
      <location line="+6" />
      <source>取込</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+2" />
      <source>状態</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <source>登録済みの歩数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>登録済みの体重</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>登録済みの体脂肪率</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>登録済みのメモ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>理由</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+12" />
      <source>取り込む</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>キャンセル</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>JourneyDialog</name>
    <message>
      <location filename="../src/ui/journey/journeydialog.ui" line="+7" />
      <source>旅の記録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+7" />
      <source>挑戦回数(&amp;N)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>挑戦回数</source>
      <translation>Challenge</translation>
    </message>
    <message>
      <location line="+1" />
      <source>記録を見る挑戦</source>
      <translation>The challenge whose journey is shown</translation>
    </message>
    <message>
      <location line="+19" />
      <source>地点と到着日の一覧</source>
      <translation>Points and the dates they were reached</translation>
    </message>
    <message>
      <location line="+7" />
      <source>番号</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>地点</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>起点から (km)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>到着日</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>日目</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>状態</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+29" />
      <source>閉じる(&amp;C)</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>MapDialog</name>
    <message>
      <location filename="../src/ui/map/mapdialog.ui" line="+6" />
      <source>地図</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+12" />
      <source>経路の地図</source>
      <translation>Map of the route</translation>
    </message>
    <message>
      <location line="+1" />
      <source>経路の線と現在地</source>
      <translation>The route's line and where you are now</translation>
    </message>
  </context>
  <context>
    <name>OutputOptionsDialog</name>
    <message>
      <location filename="../src/ui/report/outputoptions.cpp" line="+51" />
      <source>印刷するプリンター</source>
      <translation>Printer to print on</translation>
    </message>
    <message>
      <location line="+9" />
      <source>PDFファイルの名前</source>
      <translation>PDF file name</translation>
    </message>
    <message>
      <location line="+3" />
      <source>PDFファイルを参照</source>
      <translation>Browse for the PDF file</translation>
    </message>
  </context>
  <context>
    <name>ReportPreviewWindow</name>
    <message>
      <location filename="../src/ui/report/reportpreview.cpp" line="+32" />
      <source>印刷プレビュー</source>
      <translation>Print preview</translation>
    </message>
    <message>
      <location line="+1" />
      <source>Page Up と Page Down でページを移ります</source>
      <translation>Page Up and Page Down move between pages</translation>
    </message>
    <message>
      <location line="+22" />
      <source>ページ</source>
      <translation>Page</translation>
    </message>
  </context>
  <context>
    <name>RestoreDialog</name>
    <message>
      <location filename="../src/ui/backup/restoredialog.ui" line="+7" />
      <source>バックアップから復元</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>復元するバックアップを選んでください。今のデータは復元の前にバックアップします。検証できないバックアップは選べません。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+7" />
      <source>バックアップの一覧</source>
      <translation>Backups</translation>
    </message>
    <message>
      <location line="+1" />
      <source>上下の矢印キーで復元するバックアップを選びます</source>
      <translation>Choose the backup to restore with the Up and Down arrow keys</translation>
    </message>
    <message>
      <location line="+7" />
      <source>作成日時</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>理由</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>記録日数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>歩数合計</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>最後の日</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>挑戦回数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>サイズ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>検証</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+12" />
      <source>復元</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>キャンセル</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>RouteDialog</name>
    <message>
      <location filename="../src/ui/route/routedialog.ui" line="+7" />
      <source>経路を選ぶ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <source>歩く経路(&amp;R)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+7" />
      <source>歩く経路</source>
      <translation>Route to walk</translation>
    </message>
    <message>
      <location line="+1" />
      <source>上下の矢印キーで経路を選びます</source>
      <translation>Choose a route with the Up and Down arrow keys</translation>
    </message>
    <message>
      <location line="+7" />
      <source>経路</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>起点 → 終点</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>距離 (km)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>地点数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>出典</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+12" />
      <source>この経路で始める</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>キャンセル</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>RouteImportDialog</name>
    <message>
      <location filename="../src/ui/import/routeimportdialog.ui" line="+7" />
      <source>経路を取り込む</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+7" />
      <source>経路の名前(&amp;N)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>経路の名前</source>
      <translation>Route name</translation>
    </message>
    <message>
      <location line="+5" />
      <source>出発地 → 目的地</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+10" />
      <source>全行程の距離</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+10" />
      <source>地点の数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+10" />
      <source>ファイル</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+13" />
      <source>経路の地点の一覧</source>
      <translation>Points of the route</translation>
    </message>
    <message>
      <location line="+5" />
      <source>番号</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>地点</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>km</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>緯度</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>経度</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>備考</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+12" />
      <source>取り込む</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>キャンセル</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>TForm1</name>
    <message>
      <location filename="../src/ui/window/tform1.ui" line="+8" />
      <source>Orvessa 1.0</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+10" />
      <source>ファイル(&amp;F)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+15" />
      <source>表示(&amp;V)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+2" />
      <source>グラフの期間(&amp;P)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+18" />
      <source>ヘルプ(&amp;H)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+11" />
      <source>ページ</source>
      <translation>Page</translation>
    </message>
    <message>
      <location line="+1" />
      <source>Ctrl+Tab で次のページに、Ctrl+Shift+Tab で前のページに移ります</source>
      <translation>Ctrl+Tab moves to the next page, Ctrl+Shift+Tab to the previous one</translation>
    </message>
    <message>
      <location line="+3" />
      <source>データ登録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>出発地</source>
      <translation>Start</translation>
    </message>
    <message>
      <location line="+7" />
      <source>から</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>出発地から歩いた歩数</source>
      <translation>Steps walked from the start</translation>
    </message>
    <message>
      <location line="+1" />
      <location line="+32" />
      <location line="+131" />
      <location line="+376" />
      <source>単位は歩</source>
      <translation>In steps</translation>
    </message>
    <message>
      <location line="-532" />
      <location line="+32" />
      <location line="+736" />
      <location line="+13" />
      <source>（歩）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-778" />
      <source>出発地から歩いた距離</source>
      <translation>Distance walked from the start</translation>
    </message>
    <message>
      <location line="+1" />
      <location line="+32" />
      <location line="+481" />
      <location line="+30" />
      <location line="+48" />
      <location line="+108" />
      <source>単位は km</source>
      <translation>In km</translation>
    </message>
    <message>
      <location line="-692" />
      <location line="+32" />
      <source>（km）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-29" />
      <source>目的地</source>
      <translation>Goal</translation>
    </message>
    <message>
      <location line="+6" />
      <source>まで</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>目的地までの残りの歩数</source>
      <translation>Steps left to the goal</translation>
    </message>
    <message>
      <location line="+11" />
      <source>目的地までの残りの距離</source>
      <translation>Distance left to the goal</translation>
    </message>
    <message>
      <location line="+12" />
      <source>全行程の</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>全行程のうち歩いた割合</source>
      <translation>Share of the whole route walked</translation>
    </message>
    <message>
      <location line="+1" />
      <location line="+135" />
      <location line="+265" />
      <source>単位は %</source>
      <translation>In %</translation>
    </message>
    <message>
      <location line="-392" />
      <source>%を歩きました。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+10" />
      <source>歩行データの登録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+17" />
      <location line="+29" />
      <location line="+3" />
      <source>登録日</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-31" />
      <source>記録する日を選びます。矢印キーで日を移り、Enter キーで決めます。Page Up と Page Down で月を移ります</source>
      <translation>Choose the day to record. The arrow keys move between days and Enter picks one; Page Up and Page Down move between months</translation>
    </message>
    <message>
      <location line="+13" />
      <location line="+3" />
      <location line="+457" />
      <source>挑戦回数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-456" />
      <location line="+460" />
      <source>何回目の挑戦か</source>
      <translation>Which challenge this is</translation>
    </message>
    <message>
      <location line="-453" />
      <location line="+461" />
      <source>回目</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-447" />
      <source>登録日の曜日</source>
      <translation>Day of the week of the entry date</translation>
    </message>
    <message>
      <location line="+8" />
      <source>曜日</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <location line="+3" />
      <source>登録日の年令</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>単位は才</source>
      <translation>In years</translation>
    </message>
    <message>
      <location line="+7" />
      <source>才</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <location line="+3" />
      <source>登録済み歩数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+8" />
      <location line="+236" />
      <location line="+140" />
      <source>歩</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-372" />
      <location line="+3" />
      <source>登録済み体重</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>単位は kg</source>
      <translation>In kg</translation>
    </message>
    <message>
      <location line="+7" />
      <location line="+243" />
      <source>kg</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-239" />
      <location line="+3" />
      <source>登録済み体脂肪率</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+9" />
      <location line="+249" />
      <location line="+15" />
      <source>%</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-254" />
      <source>基礎データの登録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <location line="+3" />
      <source>名前</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>任意の項目です</source>
      <translation>Optional</translation>
    </message>
    <message>
      <location line="+6" />
      <source>誕生日</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>誕生日の年</source>
      <translation>Year of birth</translation>
    </message>
    <message>
      <location line="+1" />
      <location line="+19" />
      <location line="+19" />
      <source>上下の矢印キーで変えます</source>
      <translation>Change it with the Up and Down arrow keys</translation>
    </message>
    <message>
      <location line="-31" />
      <source>誕生日の年を増減</source>
      <translation>Change the year of birth</translation>
    </message>
    <message>
      <location line="+8" />
      <source>年</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>誕生日の月</source>
      <translation>Month of birth</translation>
    </message>
    <message>
      <location line="+8" />
      <source>誕生日の月を増減</source>
      <translation>Change the month of birth</translation>
    </message>
    <message>
      <location line="+8" />
      <source>月</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>誕生日の日</source>
      <translation>Day of birth</translation>
    </message>
    <message>
      <location line="+8" />
      <source>誕生日の日を増減</source>
      <translation>Change the day of birth</translation>
    </message>
    <message>
      <location line="+8" />
      <source>日</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <location line="+3" />
      <source>身長</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>単位は cm。半角数字で、小数点以下1桁まで</source>
      <translation>In cm. Half-width digits, up to one decimal place</translation>
    </message>
    <message>
      <location line="+7" />
      <source>cm（半角数字、小数点１位まで）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <location line="+3" />
      <location line="+105" />
      <location line="+3" />
      <source>体重</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-107" />
      <source>単位は kg。半角数字で、小数点以下2桁まで</source>
      <translation>In kg. Half-width digits, up to two decimal places</translation>
    </message>
    <message>
      <location line="+6" />
      <source>kg（半角数字、小数点２位まで）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <location line="+3" />
      <source>歩幅</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>単位は cm。半角数字で、小数点なし</source>
      <translation>In cm. Half-width digits, whole numbers only</translation>
    </message>
    <message>
      <location line="+6" />
      <source>cm（半角数字、小数点なし）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>１日の目標歩数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>1日の目標歩数</source>
      <translation>Daily step target</translation>
    </message>
    <message>
      <location line="+1" />
      <source>単位は歩。半角数字で、小数点なし</source>
      <translation>In steps. Half-width digits, whole numbers only</translation>
    </message>
    <message>
      <location line="+6" />
      <source>歩（半角数字、小数点なし）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>基礎データを修正</source>
      <translation>Edit the profile</translation>
    </message>
    <message>
      <location line="+1" />
      <source>基礎データの項目を入力できるようにします</source>
      <translation>Unlocks the profile's boxes for editing</translation>
    </message>
    <message>
      <location line="+2" />
      <source>修正</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>基礎データを登録</source>
      <translation>Save the profile</translation>
    </message>
    <message>
      <location line="+1" />
      <source>入力した基礎データを保存します</source>
      <translation>Saves the profile as entered</translation>
    </message>
    <message>
      <location line="+2" />
      <source>登録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <location line="+3" />
      <source>体重を記録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-2" />
      <source>歩行データの登録で体重も記録します</source>
      <translation>Records the weight with each day's entry</translation>
    </message>
    <message>
      <location line="+5" />
      <location line="+3" />
      <source>体脂肪率を記録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-2" />
      <source>歩行データの登録で体脂肪率も記録します</source>
      <translation>Records the body fat with each day's entry</translation>
    </message>
    <message>
      <location line="+24" />
      <location line="+3" />
      <source>歩数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>その日の歩数 (歩)</source>
      <translation>The day's steps (steps)</translation>
    </message>
    <message>
      <location line="+22" />
      <source>その日の体重 (kg)</source>
      <translation>The day's weight (kg)</translation>
    </message>
    <message>
      <location line="+18" />
      <location line="+3" />
      <source>体脂肪率</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>その日の体脂肪率 (%)</source>
      <translation>The day's body fat (%)</translation>
    </message>
    <message>
      <location line="+18" />
      <source>目標の</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>目標歩数の達成率</source>
      <translation>Share of the step target reached</translation>
    </message>
    <message>
      <location line="+12" />
      <location line="+3" />
      <source>メモ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>その日のメモ</source>
      <translation>The day's note</translation>
    </message>
    <message>
      <location line="+14" />
      <source>歩行データを登録</source>
      <translation>Record the day</translation>
    </message>
    <message>
      <location line="+1" />
      <source>選んだ日の歩数、体重、体脂肪率、メモを記録します</source>
      <translation>Records the steps, weight, body fat and note of the chosen day</translation>
    </message>
    <message>
      <location line="+2" />
      <source>登録(&amp;R)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>次の挑戦を開始する</source>
      <translation>Start the next challenge</translation>
    </message>
    <message>
      <location line="+2" />
      <source>次の挑戦を開始する(&amp;N)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <location line="+181" />
      <location line="+77" />
      <location line="+21" />
      <location line="+24" />
      <location line="+20" />
      <location line="+19" />
      <location line="+14" />
      <location line="+14" />
      <location line="+137" />
      <source>プログラム終了(&amp;E)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-488" />
      <source>１日の目標距離</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>1日の目標距離</source>
      <translation>Daily distance target</translation>
    </message>
    <message>
      <location line="+8" />
      <location line="+32" />
      <location line="+47" />
      <source>km</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-75" />
      <location line="+3" />
      <source>全行程の歩数</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+12" />
      <location line="+3" />
      <source>全行程の距離</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+17" />
      <source>基礎データの挑戦回数</source>
      <translation>The profile's challenge</translation>
    </message>
    <message>
      <location line="+13" />
      <location line="+47" />
      <source>登録・修正日時</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-44" />
      <source>基礎データの登録・修正日時</source>
      <translation>When the profile was saved</translation>
    </message>
    <message>
      <location line="+12" />
      <location line="+3" />
      <source>歩行距離</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+13" />
      <location line="+3" />
      <source>BMI</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>体重 (kg) を身長 (m) の2乗で割った値</source>
      <translation>Weight (kg) divided by the square of height (m)</translation>
    </message>
    <message>
      <location line="+8" />
      <source>% （BMI=体重(kg)÷身長(m)**2）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+7" />
      <source>歩行データの登録・修正日時</source>
      <translation>When the day was recorded</translation>
    </message>
    <message>
      <location line="+15" />
      <source>ゴールに着いたので次の挑戦を開始してください。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+20" />
      <source>データ履歴</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>CSV出力(&amp;C)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <source>プレビューと印刷(&amp;P)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+9" />
      <source>データ履歴の表</source>
      <translation>History table</translation>
    </message>
    <message>
      <location line="+1" />
      <source>記録した日の一覧</source>
      <translation>The recorded days</translation>
    </message>
    <message>
      <location line="+5" />
      <source>歩行Navi</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>次の地点</source>
      <translation>Next point</translation>
    </message>
    <message>
      <location line="+7" />
      <source>まで、あと</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>次の地点までの距離</source>
      <translation>Distance to the next point</translation>
    </message>
    <message>
      <location line="+8" />
      <source>kmです。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>次の地点の鉄道会社</source>
      <translation>Railway company of the next point</translation>
    </message>
    <message>
      <location line="+5" />
      <source>次の地点の路線</source>
      <translation>Line of the next point</translation>
    </message>
    <message>
      <location line="+6" />
      <source>駅の一覧</source>
      <translation>Stations</translation>
    </message>
    <message>
      <location line="+5" />
      <source>経路の地点の一覧</source>
      <translation>Points of the route</translation>
    </message>
    <message>
      <location line="+25" />
      <source>経路図</source>
      <translation>Route diagram</translation>
    </message>
    <message>
      <location line="+1" />
      <source>出発地から目的地までの地点と、通過した区間</source>
      <translation>The points from the start to the goal, and the part passed</translation>
    </message>
    <message>
      <location line="+6" />
      <source>歩数グラフ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+2" />
      <source>現在の挑戦回数の日別歩数グラフ</source>
      <translation>Daily steps of the current challenge</translation>
    </message>
    <message>
      <location line="+13" />
      <source>全ての挑戦回数の月別歩数グラフ</source>
      <translation>Monthly steps of all challenges</translation>
    </message>
    <message>
      <location line="+9" />
      <source>達成率グラフ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+2" />
      <source>現在の挑戦回数の日別目標歩数達成率グラフ</source>
      <translation>Daily share of the step target reached in the current challenge</translation>
    </message>
    <message>
      <location line="+4" />
      <location line="+13" />
      <source>（%）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-4" />
      <source>全ての挑戦回数の月別目標歩数達成率グラフ</source>
      <translation>Monthly share of the step target reached in all challenges</translation>
    </message>
    <message>
      <location line="+9" />
      <source>BMIグラフ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+2" />
      <source>全ての挑戦回数の月別平均BMIグラフ</source>
      <translation>Monthly average BMI of all challenges</translation>
    </message>
    <message>
      <location line="+9" />
      <source>全ての挑戦回数の月別平均体脂肪率グラフ</source>
      <translation>Monthly average body fat of all challenges</translation>
    </message>
    <message>
      <location line="+5" />
      <source>歩数ベスト</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>歩数ベストの表</source>
      <translation>Best days table</translation>
    </message>
    <message>
      <location line="+1" />
      <source>歩数の多い日の一覧</source>
      <translation>The days with the most steps</translation>
    </message>
    <message>
      <location line="+10" />
      <source>歩数ワースト</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>歩数ワーストの表</source>
      <translation>Worst days table</translation>
    </message>
    <message>
      <location line="+1" />
      <source>歩数の少ない日の一覧</source>
      <translation>The days with the fewest steps</translation>
    </message>
    <message>
      <location line="+10" />
      <source>挑戦記録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>挑戦記録の表</source>
      <translation>Challenges table</translation>
    </message>
    <message>
      <location line="+1" />
      <source>挑戦ごとの記録の一覧</source>
      <translation>The record of each challenge</translation>
    </message>
    <message>
      <location line="+10" />
      <source>使用方法</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>１．基礎データの登録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>・［修正］ボタンを押すと入力部分が黄色に表示されますので、入力して［登録］ボタンを押してください。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>名前：任意項目ですので入力しなくても構いません。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>誕生日：登録日の年令を計算するのに必要な項目です。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>身長、体重：BMIを計算するのに必要な項目です。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>歩幅：歩行距離を計算するのに必要な項目です。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+11" />
      <source>BMIの標準値は22です。18.5未満（やせ）、18.5～25未満（標準）、25～30未満（肥満）、30以上（高度肥満）</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>１日の目標歩数：達成率を計算するのに必要な項目です。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>□体重を記録：体重を記録する場合は、□をクリックしてチェックをつけます。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>体脂肪率を記録：体脂肪率を記録する場合は、□をクリックしてチェックを付けます。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+11" />
      <source>体脂肪率は、市販の体重計で測定することができます。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <source>２．歩行データの登録</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>・歩数、体重、体脂肪率、メモを入力して、［登録（Ｒ）］ボタンを押してください。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>・ゴールに到着したら、［次の挑戦を開始する（Ｎ）］ボタンが押せるようになりますので、押して次の挑戦を開始してください。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+11" />
      <source>次の挑戦を開始すると現在の挑戦回で登録している歩行データの修正ができなくなります。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <source>３．歩数Naviグラフの拡大とスクロール</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>・拡大：マウスの左ボタンで、拡大の開始位置から終了位置まで、上から下にドラッグします。戻すのは、下から上にドラッグします。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>・スクロール：マウスの右ボタンを押したまま、上下に動かします。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <source>４．歩数グラフ・達成率グラフ・BMIグラフの拡大とスクロール</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>・拡大：マウスの左ボタンで、拡大の開始位置から終了位置まで、左から右にドラッグします。戻すのは、右から左にドラッグします。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>・スクロール：マウスの右ボタンを押したまま、左右に動かします。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <location line="+4" />
      <source>Kestruneのホームページ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>Enter キーでブラウザーに開きます</source>
      <translation>Press Enter to open it in the browser</translation>
    </message>
    <message>
      <location line="+25" />
      <source>今すぐバックアップ(&amp;B)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>バックアップから復元(&amp;R)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>グラフを画像で保存(&amp;G)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>PDFに保存(&amp;D)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>移動平均を表示(&amp;A)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>目標線を表示(&amp;T)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>CSVを取り込む(&amp;I)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>経路を取り込む(&amp;L)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>スマートフォンのデータを取り込む(&amp;M)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>終了(&amp;X)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>旅の記録(&amp;J)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>使用方法(&amp;U)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>バージョン情報(&amp;A)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>経路を選ぶ(&amp;O)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>目標日を設定(&amp;G)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>体重グラフ(&amp;W)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+5" />
      <source>すべて(&amp;A)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>1年(&amp;Y)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>3か月(&amp;3)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+4" />
      <source>1か月(&amp;1)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>この日の記録を削除(&amp;T)...</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+3" />
      <source>地図(&amp;M)</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>WeightDialog</name>
    <message>
      <location filename="../src/ui/weight/weightdialog.ui" line="+7" />
      <location line="+48" />
      <source>体重グラフ</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="-41" />
      <source>期間(&amp;P)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>グラフの期間</source>
      <translation>Chart period</translation>
    </message>
    <message>
      <location line="+1" />
      <source>すべて</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>1年</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>3か月</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+1" />
      <source>1か月</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+10" />
      <source>目標体重 (kg)(&amp;G)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+6" />
      <source>目標体重</source>
      <translation>Target weight</translation>
    </message>
    <message>
      <location line="+1" />
      <source>単位は kg</source>
      <translation>In kg</translation>
    </message>
    <message>
      <location line="+6" />
      <source>目標を保存(&amp;S)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location line="+20" />
      <source>閉じる(&amp;C)</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
