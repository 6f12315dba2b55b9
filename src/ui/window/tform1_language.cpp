// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language: the form's texts, and those its code and
// its areas write, follow a change of language (表示 → 言語, LanguageMenu).
#include "ui/window/tform1.h"
#include "ui_tform1.h"

#include "ui/window/chartcontrol.h"
#include "ui/window/languagemenu.h"
#include "ui/window/routecontrol.h"
#include "ui/window/selectedday.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>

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
    m_language->follow();
    m_charts->retitle();
    // The form put back its own description of the route diagram; the strip
    // says again what it shows.
    m_route->describeStrip();
    // Qt names the tabs' scroll arrows once, in the language of the start;
    // its own catalogue has the words (context and texts as Qt's QTabBar
    // gives them, kept out of the program's catalogue).
    static const char *const TabBar = "QTabBar";
    static const std::pair<const char *, const char *> ScrollArrows[] { { "ScrollLeftButton", "Scroll Left" },
        { "ScrollRightButton", "Scroll Right" } };
    for (const auto &[name, text] : ScrollArrows) {
        if (auto *arrow = ui->PageControl1->tabBar()->findChild<QWidget *>(QLatin1String(name)))
            arrow->setAccessibleName(QCoreApplication::translate(TabBar, text));
    }
    // The texts the window and its open windows write themselves from the
    // stored data.
    if (!m_store)
        return;
    runHandler([this] { m_day->showWeekday(); }, Needs::Store);
    runHandler([this] { m_route->renameRouteEnds(); }, Needs::Store);
    runHandler(&TForm1::showDailyFeedback, Needs::Store);
    Q_EMIT languageChanged();
}
