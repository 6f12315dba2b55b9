// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/displayonlypanel.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

void refuseFocus(QObject *object)
{
    if (!object->isWidgetType())
        return;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(Qt::NoFocus);
    for (QObject *child : widget->children())
        refuseFocus(child);
}

} // namespace

DisplayOnlyPanel::DisplayOnlyPanel(QWidget *parent)
    : QFrame(parent)
{
    // The application's filter runs before any filter a child widget brings
    // along (a grid handles its viewport through one), so nothing slips past.
    qApp->installEventFilter(this);
}

bool DisplayOnlyPanel::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded) {
        if (holds(watched))
            refuseFocus(static_cast<QChildEvent *>(event)->child());
    } else if (type == QEvent::Polish || type == QEvent::Show) {
        // Constructors and later set-up may ask for focus again; take it back
        // before the widget can be reached.
        if (holds(watched))
            refuseFocus(watched);
    } else if (type == QEvent::FocusIn) {
        if (holds(watched)) {
            refuseFocus(watched);
            static_cast<QWidget *>(watched)->clearFocus();
            return true;
        }
    } else if (isInput(type) && holds(watched)) {
        event->accept();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

bool DisplayOnlyPanel::holds(QObject *object) const
{
    for (; object; object = object->parent()) {
        if (object == this)
            return true;
    }
    return false;
}
