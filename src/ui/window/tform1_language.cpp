// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the window: 表示 → 言語 lists every language the program
// speaks, the choice is kept for the next start and takes effect at once.
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "ui/views/linechart.h"
#include "ui/widgets/language.h"

#include <QActionGroup>
#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>

void TForm1::setupLanguageMenu()
{
    auto *group = new QActionGroup(this);
    for (const QString &code : Language::available()) {
        // Each language by its own name, whichever the window speaks, so that
        // a user finds theirs in a window they cannot read.
        auto *action = ui->menuLanguage->addAction(Language::nativeName(code));
        action->setObjectName(QStringLiteral("actLanguage_") + code);
        action->setCheckable(true);
        action->setChecked(code == Language::current());
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }
    showCalendarInLanguage();
}

void TForm1::showCalendarInLanguage()
{
    // The calendar's month and day names are the language's too; Japanese
    // as the form has it, and a week from Sunday in both. Its columns are too
    // narrow for "Mon" and "Wed", so other languages name a day by a letter.
    const QString code = Language::current();
    const bool japanese = code == Language::Japanese;
    ui->MonthCalendar1->setLocale(japanese ? QLocale(QLocale::Japanese, QLocale::Japan) : QLocale(code));
    ui->MonthCalendar1->setHorizontalHeaderFormat(
        japanese ? QCalendarWidget::ShortDayNames : QCalendarWidget::SingleLetterDayNames);
}

void TForm1::chooseLanguage(const QString &code)
{
    Language::remember(code);
    if (code != Language::current())
        Language::apply(code);
}

void TForm1::retranslate()
{
    // The labels take the size of their new text, as at the start; the
    // others keep theirs, so switching back gives the window it had.
    QHash<QLabel *, QString> before;
    for (QLabel *label : findChildren<QLabel *>())
        before.insert(label, label->text());
    ui->retranslateUi(this);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key()->text() != it.value())
            it.key()->adjustSize();
    }
    showCalendarInLanguage();
    for (QAction *action : ui->menuLanguage->actions())
        action->setChecked(action->objectName() == QStringLiteral("actLanguage_") + Language::current());
    for (auto it = m_charts.cbegin(); it != m_charts.cend(); ++it)
        retitleChart(it.key(), it.value());
    // The texts the window and its open windows write themselves from the
    // stored data.
    if (!m_store)
        return;
    runHandler(&TForm1::showDailyFeedback, Needs::Store);
    runHandler(&TForm1::followJourney, Needs::Store);
    runHandler(&TForm1::followMap, Needs::Store);
    runHandler(&TForm1::followWeightChart, Needs::Store);
}
