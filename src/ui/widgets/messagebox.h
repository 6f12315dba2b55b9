// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box of the program goes through here, so that tests can read
// what would have been shown instead of blocking on it.
namespace MessageBox {

inline const QString Caption = QStringLiteral("Orvessa 1.0");

// A plain box for a refused input: no icon, one OK button.
void information(QWidget *parent, const QString &text);
// A box with the error icon and one OK button, the text shown as given.
void error(QWidget *parent, const QString &text);
// A question with Yes and No, No the default: true when the user says yes.
bool question(QWidget *parent, const QString &text);
// A box with the warning icon and one OK button.
void warning(QWidget *parent, const QString &text);

struct Shown
{
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

// While capturing, boxes are recorded instead of shown, and questions are
// answered with the answer set here (No unless set), once.
void startCapture();
void setNextAnswer(bool yes);
void stopCapture();
QList<Shown> takeCaptured();

} // namespace MessageBox

// The program's one error display: the error's text with a closing "." added
// unless it already ends in "." or a character that sorts before it.
void showError(QWidget *parent, const QString &text);
