// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/keyfilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <algorithm>

namespace {

const QChar Backspace(8);
// What the desktop types for Ctrl+Backspace; no box lists it.
const QChar DeleteCharacter(127);

QChar passIfListed(QChar key, QStringView allowed)
{
    if (allowed.contains(key) || key == Backspace)
        return key;
    return QChar(0);
}

// Keys that move or delete rather than type; they never reach the handlers.
bool isEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return key >= Qt::Key_F1 && key <= Qt::Key_F35;
    }
}

// Keys that change the text without typing a character: cut, paste, undo,
// redo and the deletions of a word or a line, as the desktop binds them. The
// box also deletes a word on Ctrl+Delete beyond those bindings.
bool editsWithoutTyping(const QKeyEvent &event)
{
    static constexpr QKeySequence::StandardKey Edits[] = { QKeySequence::Cut, QKeySequence::Paste,
        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine };
    if (std::any_of(std::begin(Edits), std::end(Edits), [&](auto edit) { return event.matches(edit); }))
        return true;
    return event.key() == Qt::Key_Delete && event.modifiers().testFlag(Qt::ControlModifier);
}

// The characters a key press types. Ctrl with a letter types a control
// character (Ctrl+A is 1, Ctrl+V 22) even where the platform reports no text,
// so the shortcuts for select-all, copy, paste, cut and undo are characters too.
QString typedText(const QKeyEvent &event)
{
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    const int key = event.key();
    if (control && key >= Qt::Key_At && key <= Qt::Key_Underscore)
        return QString(QChar(key - Qt::Key_At));
    if (key == Qt::Key_Backspace)
        return QString(control ? DeleteCharacter : Backspace);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Escape)
        return QStringLiteral("\x1b");
    return event.text();
}

} // namespace

QChar edtRFootStepKeyPress(QChar key)
{
    return passIfListed(key, u"01234567890");
}

QChar edtRWeightKeyPress(QChar key)
{
    return passIfListed(key, u"01234567890.");
}

QChar edtRBFPKeyPress(QChar key)
{
    return passIfListed(key, u"01234567890.");
}

KeyPressFilter::KeyPressFilter(QLineEdit *box, Handler handler)
    : QObject(box)
    , m_handler(handler)
{
    box->installEventFilter(this);
}

QString KeyPressFilter::filtered(const QString &typed) const
{
    QString passed;
    for (const QChar character : typed) {
        const QChar result = m_handler(character);
        if (result != QChar(0))
            passed.append(result);
    }
    return passed;
}

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto &keyEvent = *static_cast<QKeyEvent *>(event);
        if (editsWithoutTyping(keyEvent))
            return true;
        if (isEditingKey(keyEvent.key()))
            return false;
        const QString typed = typedText(keyEvent);
        if (typed.isEmpty())
            return false;
        const QString passed = filtered(typed);
        if (passed == typed)
            return false;
        if (!passed.isEmpty()) {
            // Part of a many-character key passes: the box gets just that part.
            QKeyEvent part(QEvent::KeyPress, 0, Qt::NoModifier, passed);
            QCoreApplication::sendEvent(watched, &part);
        }
        return true;
    }

    // Text committed by an input method is typed text too; full-width digits
    // arrive this way.
    if (event->type() == QEvent::InputMethod) {
        const auto &inputEvent = *static_cast<QInputMethodEvent *>(event);
        const QString typed = inputEvent.commitString();
        const QString passed = filtered(typed);
        if (passed == typed)
            return false;
        QInputMethodEvent replaced(inputEvent.preeditString(), inputEvent.attributes());
        replaced.setCommitString(passed, inputEvent.replacementStart(), inputEvent.replacementLength());
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
