// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/readprogressdialog.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int Steps = 1000;

} // namespace

ReadProgressDialog::ReadProgressDialog(
    const QString &label, const QString &title, Shown shown, QWidget *parent)
    : QProgressDialog(label, tr("キャンセル"), 0, Steps, parent)
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setAutoReset(false);
    setAutoClose(false);
    if (shown == Shown::AtOnce)
        setMinimumDuration(0);
    setValue(0);
}

bool ReadProgressDialog::tell(qint64 done, qint64 total)
{
    const int step = total > 0 ? int(std::clamp<qint64>(done * Steps / total, 0, Steps)) : 0;
    // setValue handles events only when the figure moves and the dialog has
    // shown; the button must answer before then too.
    setValue(step);
    QCoreApplication::processEvents();
    return !wasCanceled();
}
