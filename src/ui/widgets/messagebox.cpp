// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/messagebox.h"

namespace MessageBox {
namespace {

bool capturing = false;
QList<Shown> captured;
bool nextAnswer = false;

void show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    if (capturing) {
        captured.append({ icon, Caption, text });
        return;
    }
    QMessageBox box(icon, Caption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void information(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::NoIcon, text);
}

void error(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Critical, text);
}

bool question(QWidget *parent, const QString &text)
{
    if (capturing) {
        captured.append({ QMessageBox::Question, Caption, text });
        return std::exchange(nextAnswer, false);
    }
    QMessageBox box(QMessageBox::Question, Caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void warning(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Warning, text);
}

void startCapture()
{
    capturing = true;
    captured.clear();
    nextAnswer = false;
}

void setNextAnswer(bool yes)
{
    nextAnswer = yes;
}

void stopCapture()
{
    capturing = false;
    captured.clear();
}

QList<Shown> takeCaptured()
{
    return std::exchange(captured, {});
}

} // namespace MessageBox

void showError(QWidget *parent, const QString &text)
{
    const bool closed = text.isEmpty() || text.back() <= QLatin1Char('.');
    MessageBox::error(parent, closed ? text : text + QLatin1Char('.'));
}
