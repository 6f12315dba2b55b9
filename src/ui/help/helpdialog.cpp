// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helpdialog.h"
#include "ui_helpdialog.h"

#include "ui/widgets/language.h"
#include "ui/widgets/tableaves.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString titleOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo(path).completeBaseName();
    static const QRegularExpression Title(QStringLiteral("<title>([^<]*)</title>"));
    return Title.match(QString::fromUtf8(file.readAll())).captured(1);
}

} // namespace

HelpDialog::HelpDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::HelpDialog>())
{
    ui->setupUi(this);
    letTabLeave(ui->txtHelp);
    connect(ui->btnHelpBack, &QPushButton::clicked, ui->txtHelp, &QTextBrowser::backward);
    connect(ui->txtHelp, &QTextBrowser::backwardAvailable, ui->btnHelpBack, &QPushButton::setEnabled);
    connect(ui->btnHelpContents, &QPushButton::clicked, this, [this] { showPage(QStringLiteral("index")); });
    // The keys reach every page through the box; the links serve the mouse.
    connect(ui->cmbHelpPage, &QComboBox::activated, this,
        [this](int index) { showPage(ui->cmbHelpPage->itemData(index).toString()); });
    connect(ui->txtHelp, &QTextBrowser::sourceChanged, this, [this](const QUrl &source) {
        const QSignalBlocker blocker(ui->cmbHelpPage);
        ui->cmbHelpPage->setCurrentIndex(
            ui->cmbHelpPage->findData(QFileInfo(source.path()).completeBaseName()));
    });
    ui->btnHelpBack->setEnabled(false);
    listPages();
}

void HelpDialog::listPages()
{
    const QSignalBlocker blocker(ui->cmbHelpPage);
    ui->cmbHelpPage->clear();
    const QString pagesFolder = folder(Language::current());
    for (const QString &page : pages())
        ui->cmbHelpPage->addItem(titleOf(pagesFolder + u'/' + page + QStringLiteral(".html")), page);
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
        listPages();
        const QString shown = QFileInfo(ui->txtHelp->source().path()).completeBaseName();
        ui->txtHelp->clearHistory();
        showPage(shown.isEmpty() ? QStringLiteral("index") : shown);
    }
}
