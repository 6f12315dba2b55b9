// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class HelpDialog;
}

// The help: pages built into the program, one for each area, in the window's
// language (English where a language has no pages of its own). Its links
// lead only to its own pages.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget *parent = nullptr);
    ~HelpDialog() override;

    // The pages by name ("index", "routes" ...), contents first.
    static QStringList pages();
    // The resource folder of a language's pages.
    static QString folder(const QString &language);

    // Shows a page of the current language: its name, "index" for the contents.
    void showPage(const QString &page);

protected:
    // A change of language shows the same page in the new one.
    void changeEvent(QEvent *event) override;

private:
    // The pages' titles in the page box, in the current language.
    void listPages();

    std::unique_ptr<Ui::HelpDialog> ui;
};
