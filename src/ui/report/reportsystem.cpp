// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/reportsystem.h"

#include "core/apperror.h"
#include "output/reportpages.h"
#include "output/reportpainter.h"
#include "ui/report/reportpreview.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QVBoxLayout>

// A small window over the owner that tells which page is being worked on.
class ReportSystem::StatusWindow : public QWidget
{
public:
    StatusWindow(ReportSystem &system, const QString &status, QWidget *owner)
        : QWidget(owner, Qt::Dialog)
        , m_system(system)
        , m_status(status)
        , m_label(new QLabel(this))
    {
        setObjectName(QStringLiteral("ReportStatus"));
        setWindowTitle(StatusTitle);
        m_label->setObjectName(QStringLiteral("lblStatus"));
        m_label->setMinimumWidth(240);
        m_label->setAlignment(Qt::AlignCenter);
        (new QVBoxLayout(this))->addWidget(m_label);
        show();
    }

    void setPage(int page)
    {
        const QString text = QString(m_status).replace(QLatin1String("%p"), QString::number(page));
        m_label->setText(text);
        Q_EMIT m_system.statusChanged(text);
        // Lets the window draw itself; the user's input waits for the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    ReportSystem &m_system;
    QString m_status;
    QLabel *m_label;
};

ReportSystem::ReportSystem(QObject *parent)
    : QObject(parent)
{
}

ReportPreviewWindow *ReportSystem::execute(
    const ReportLayout &layout, const Dataset &rows, QWidget *owner, const ReportPages::ChartPictures &charts)
{
    ReportDocument document;
    {
        StatusWindow status(*this, GeneratingStatus, owner);
        document = ReportPages::build(
            layout, rows, [&status](int page) { status.setPage(page); }, charts);
    }
    auto *preview = new ReportPreviewWindow(std::move(document), this, owner);
    preview->showMaximized();
    return preview;
}

void ReportSystem::print(const ReportDocument &document, QPrinter &printer, QWidget *owner)
{
    StatusWindow status(*this, PrintingStatus, owner);
    if (!ReportPainter::paint(document, printer, [&status](int page) { status.setPage(page); }))
        throw AppError(QStringLiteral("Unable to print to \"%1\"")
                           .arg(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                              : printer.printerName()));
}
