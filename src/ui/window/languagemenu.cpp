// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/languagemenu.h"
#include "ui_tform1.h"

#include "ui/widgets/language.h"

#include <QActionGroup>
#include <QCalendarWidget>
#include <QLabel>
#include <QTableView>

namespace {

// The space a caption keeps before a box moved out of its way.
constexpr int CaptionGap = 4;

// The form's geometry of a widget moved for a language, noted the first
// time it is asked for, before any language has moved it.
QRect formGeometry(QWidget *widget)
{
    const char *const key = "formGeometry";
    if (!widget->property(key).isValid())
        widget->setProperty(key, widget->geometry());
    return widget->property(key).toRect();
}

// Where a caption in another language is wider than the Japanese and no
// shorter word says it as well, the entry page makes room: the boxes of a
// column give way to the widest of their captions, keeping their right
// edges, and a caption between two controls moves to the middle of the space
// between them. Japanese keeps the form's geometry.
void makeRoomForCaptions(Ui::TForm1 &ui, bool japanese)
{
    struct Column
    {
        QList<QLabel *> captions;
        QList<QWidget *> boxes;
    };
    const Column columns[] = {
        { { ui.Label36 }, { ui.edtRFootstep } },
        { { ui.Label44 }, { ui.edtRDiary } },
        { { ui.Label28, ui.Label30, ui.Label32 }, { ui.dbeHeigh, ui.dbeWeight, ui.dbePace } },
    };
    struct Between
    {
        QWidget *before;
        QLabel *caption;
        QWidget *after;
    };
    // "done" after the start station, and the weight's caption after the
    // unit of the day's steps.
    const Between betweens[] = {
        { ui.edtStartStn, ui.Label1, ui.edtNowFootstepSum },
        { ui.Label37, ui.Label38, ui.edtRWeight },
    };

    for (const Column &column : columns) {
        int left = 0;
        for (QLabel *caption : column.captions)
            left = std::max(left, caption->geometry().right() + 1 + CaptionGap);
        for (QWidget *box : column.boxes) {
            QRect place = formGeometry(box);
            if (!japanese)
                place.setLeft(std::max(place.left(), left));
            box->setGeometry(place);
        }
    }
    for (const Between &between : betweens) {
        QPoint place = formGeometry(between.caption).topLeft();
        if (!japanese) {
            const int start = between.before->geometry().right() + 1;
            place.setX(start + (between.after->x() - start - between.caption->width()) / 2);
        }
        between.caption->move(place);
    }
}

} // namespace

LanguageMenu::LanguageMenu(Ui::TForm1 &form, QWidget *window)
    : QObject(window)
    , m_form(form)
{
    auto *group = new QActionGroup(this);
    for (const QString &code : Language::available()) {
        // Each language by its own name, whichever the window speaks, so that
        // a user finds theirs in a window they cannot read.
        auto *action = m_form.menuLanguage->addAction(Language::nativeName(code));
        action->setObjectName(QStringLiteral("actLanguage_") + code);
        action->setCheckable(true);
        action->setChecked(code == Language::current());
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, code] { choose(code); });
    }
    showCalendarInLanguage();
    makeRoomForCaptions(m_form, Language::current() == Language::Japanese);
}

void LanguageMenu::showCalendarInLanguage()
{
    // The calendar's month and day names are the language's too; Japanese
    // as the form has it, and a week from Sunday in both. Its columns are too
    // narrow for "Mon" and "Wed", so other languages name a day by a letter.
    const bool japanese = Language::current() == Language::Japanese;
    m_form.MonthCalendar1->setLocale(Language::calendarLocale());
    m_form.MonthCalendar1->setHorizontalHeaderFormat(
        japanese ? QCalendarWidget::ShortDayNames : QCalendarWidget::SingleLetterDayNames);
    // The day table takes the calendar's focus, so a screen reader names it
    // by the calendar's name, in the language the form now speaks.
    if (auto *days = m_form.MonthCalendar1->findChild<QTableView *>()) {
        days->setAccessibleName(m_form.MonthCalendar1->accessibleName());
        days->setAccessibleDescription(m_form.MonthCalendar1->accessibleDescription());
    }
}

void LanguageMenu::choose(const QString &code)
{
    Language::remember(code);
    if (code != Language::current())
        Language::apply(code);
}

void LanguageMenu::follow()
{
    makeRoomForCaptions(m_form, Language::current() == Language::Japanese);
    showCalendarInLanguage();
    for (QAction *action : m_form.menuLanguage->actions())
        action->setChecked(action->objectName() == QStringLiteral("actLanguage_") + Language::current());
}
