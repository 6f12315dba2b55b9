// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressDialog>

// The progress of a long read of a file, in tenths of a percent, with the
// one button that stops it. Window modal: it handles the window's events as
// the read moves, so that the window is drawn and the button answers. It
// stays at its last figure until it is closed or goes out of scope, also
// while the reader works on what it read.
class ReadProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    enum class Shown { AtOnce, AfterAWhile };

    ReadProgressDialog(const QString &label, const QString &title, Shown shown, QWidget *parent);

    // Tells how far the read is (done of total bytes or steps; nothing known
    // while total is 0) and handles the window's events; false once the user
    // stopped the read.
    bool tell(qint64 done, qint64 total);
};
