// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/updown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "core/values.h"

#include <algorithm>

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    for (QToolButton *arrow : { m_up, m_down }) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    nameArrows();
}

void UpDown::setBuddy(QLineEdit *buddy)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
    showPosition();
    followBuddyState();
    nameArrows();
}

void UpDown::setMinimum(int minimum)
{
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, minimum);
    setPosition(m_position);
}

void UpDown::setMaximum(int maximum)
{
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, maximum);
    setPosition(m_position);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
    showPosition();
}

void UpDown::step(int delta)
{
    if (m_buddy && !m_buddy->isEnabled())
        return;
    setPosition(m_position + delta);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    // The kind of event first: while the buddy is being destroyed it is no
    // longer a QLineEdit, and comparing it with m_buddy would cast it to one.
    const bool ours = event->type() == QEvent::EnabledChange || event->type() == QEvent::KeyPress;
    if (ours && watched == m_buddy) {
        if (event->type() == QEvent::EnabledChange) {
            followBuddyState();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                step(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        nameArrows();
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

void UpDown::showPosition()
{
    if (m_buddy)
        m_buddy->setText(Values::integerText(m_position));
}

void UpDown::followBuddyState()
{
    // The arrows look as they act: greyed while the buddy is disabled.
    const bool active = !m_buddy || m_buddy->isEnabled();
    m_up->setEnabled(active);
    m_down->setEnabled(active);
}

void UpDown::nameArrows()
{
    const QString box = m_buddy ? m_buddy->accessibleName() : QString();
    if (box.isEmpty()) {
        m_up->setAccessibleName(tr("1 増やす"));
        m_down->setAccessibleName(tr("1 減らす"));
        return;
    }
    m_up->setAccessibleName(tr("%1を 1 増やす").arg(box));
    m_down->setAccessibleName(tr("%1を 1 減らす").arg(box));
}
