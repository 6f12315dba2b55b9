// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// A pair of arrows tied to a buddy edit box: they step a whole number within
// a range, stop at its ends and show it in the buddy as plain digits. The
// arrows, and the Up and Down keys in the buddy, act only while the buddy is
// enabled. A screen reader names each arrow after the box it steps
// ("誕生日の年を 1 増やす").
class UpDown : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)

public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *buddy);
    QLineEdit *buddy() const { return m_buddy; }

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int position() const { return m_position; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    // Clamped to the range; the buddy shows the new position.
    void setPosition(int position);

    // One step up (+1) or down (-1), as an arrow click makes it.
    void step(int delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A change of language names the arrows again, after the form above has
    // renamed the buddy (a parent hears of the change before its children).
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPosition();
    void followBuddyState();
    void nameArrows();

    QToolButton *m_up;
    QToolButton *m_down;
    QPointer<QLineEdit> m_buddy;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};
