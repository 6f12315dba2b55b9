// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace Ui {
class TForm1;
}

// 表示 → 言語: each language the program speaks, by its own name; the choice
// is kept for the next start and takes effect at once. Also what the form's
// texts cannot do for a language themselves: the calendar's names, and room
// on the entry page for captions wider than the Japanese. The window owns it
// and tells it when its texts followed a change of language.
class LanguageMenu : public QObject
{
    Q_OBJECT

public:
    // Made once the form's labels have the size of their text.
    LanguageMenu(Ui::TForm1 &form, QWidget *window);

    // After the form's own texts follow a change of language.
    void follow();

private:
    void choose(const QString &code);
    void showCalendarInLanguage();

    Ui::TForm1 &m_form;
};
