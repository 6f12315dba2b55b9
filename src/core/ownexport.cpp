// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ownexport.h"

namespace OwnExport {

const QString &headerLine()
{
    static const QString header = QStringLiteral(
        "挑戦回数,歩行日(年/月/日),歩行日の整数値,曜日,歩行年月(月-年),歩数(歩),1日の目標歩数(歩),"
        "目標達成率(%),歩幅(cm),歩行距離(km),身長(cm),体重(kg),BMI(%),体脂肪率(%),年令(才),メモ,"
        "記録日時(年/月/日 時:分)");
    return header;
}

} // namespace OwnExport
