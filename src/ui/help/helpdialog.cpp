// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helpdialog.h"
#include "ui_helpdialog.h"

#include "ui/widgets/language.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

HelpDialog::HelpDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::HelpDialog>())
{
    ui->setupUi(this);
    connect(ui->btnHelpBack, &QPushButton::clicked, ui->txtHelp, &QTextBrowser::backward);
    connect(ui->txtHelp, &QTextBrowser::backwardAvailable, ui->btnHelpBack, &QPushButton::setEnabled);
    connect(ui->btnHelpContents, &QPushButton::clicked, this, [this] { showPage(QStringLiteral("index")); });
    ui->btnHelpBack->setEnabled(false);
}

HelpDialog::~HelpDialog() = default;

QStringList HelpDialog::pages()
{
    return { QStringLiteral("index"), QStringLiteral("entry"), QStringLiteral("routes"),
        QStringLiteral("map"), QStringLiteral("journey"), QStringLiteral("goals"), QStringLiteral("imports"),
        QStringLiteral("backups"), QStringLiteral("keys"), QStringLiteral("languages"),
        QStringLiteral("data") };
}

QString HelpDialog::folder(const QString &language)
{
    const QString own = QStringLiteral(":/help/pages/") + language;
    return QFileInfo::exists(own) ? own : QStringLiteral(":/help/pages/") + Language::English;
}

void HelpDialog::showPage(const QString &page)
{
    ui->txtHelp->setSearchPaths({ folder(Language::current()) });
    const QUrl url(page + QStringLiteral(".html"));
    // The same page again (in another language) is read anew, not kept.
    if (ui->txtHelp->source() == url)
        ui->txtHelp->reload();
    else
        ui->txtHelp->setSource(url);
}

void HelpDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        const QString shown = QFileInfo(ui->txtHelp->source().path()).completeBaseName();
        ui->txtHelp->clearHistory();
        showPage(shown.isEmpty() ? QStringLiteral("index") : shown);
    }
}
