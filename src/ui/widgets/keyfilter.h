// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLineEdit;

// The key-typed handlers of the numeric daily inputs. Each gets a typed
// character and returns it when the box may take it, or character 0 when the
// box must ignore it.
QChar edtRFootStepKeyPress(QChar key);
QChar edtRWeightKeyPress(QChar key);
QChar edtRBFPKeyPress(QChar key);

// Runs each character typed into a box through its key-typed handler before
// the box sees it. Keys that type no character (arrows, Delete, Home, End)
// pass untouched, and so does text that arrives without typing (a paste from
// the context menu, a drop). Keys that would change the text without typing
// (Shift+Insert pasting, Ctrl+Delete deleting a word) are dropped.
class KeyPressFilter : public QObject
{
public:
    using Handler = QChar (*)(QChar);

    // Installs itself on the box and lives as long as the box.
    KeyPressFilter(QLineEdit *box, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString filtered(const QString &typed) const;

    Handler m_handler;
};
