// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/tableaves.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class TabLeaves : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // The window moves the focus on from the box, as it does for a
        // control that keeps no fields of its own.
        QWidget *window = static_cast<QWidget *>(watched)->window();
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(window, &copy);
        return true;
    }
};

} // namespace

void letTabLeave(QWidget *control)
{
    control->installEventFilter(new TabLeaves(control));
}
