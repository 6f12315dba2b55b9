// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A panel whose content is for showing only: nothing inside it takes focus,
// clicks, wheel turns or keys, yet everything is drawn as usual, not greyed
// as a disabled widget would be.
class DisplayOnlyPanel : public QFrame
{
    Q_OBJECT

public:
    explicit DisplayOnlyPanel(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holds(QObject *object) const;
};
