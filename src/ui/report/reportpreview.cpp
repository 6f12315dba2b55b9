// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/reportpreview.h"

#include "core/apperror.h"
#include "output/reportpainter.h"
#include "ui/report/outputoptions.h"
#include "ui/report/reportsystem.h"
#include "ui/widgets/messagebox.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

ReportPreviewWindow::ReportPreviewWindow(ReportDocument document, ReportSystem *system, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_document(std::move(document))
    , m_system(system)
    , m_printer(QPrinter::ScreenResolution)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(ReportSystem::PreviewTitle);
    setAttribute(Qt::WA_DeleteOnClose);

    m_printer.setFullPage(true);
    m_printer.setPageLayout(m_document.pageLayout);
    m_preview = new QPrintPreviewWidget(&m_printer, this);
    m_preview->setObjectName(QStringLiteral("previewWidget"));
    m_preview->setAccessibleName(tr("印刷プレビュー"));
    m_preview->setAccessibleDescription(tr("Page Up と Page Down でページを移ります"));
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
        [this](QPrinter *printer) { ReportPainter::paint(m_document, *printer); });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreviewWindow::updatePageNumber);

    auto *tools = new QToolBar(this);
    const auto addAction
        = [this, tools](const char *name, const char *text, const QKeySequence &keys, auto slot) {
              QAction *action = tools->addAction(tr(text));
              m_actionTexts.append({ action, text });
              action->setObjectName(QString::fromLatin1(name));
              action->setShortcut(keys);
              connect(action, &QAction::triggered, this, slot);
              return action;
          };
    addAction("actPrint", QT_TR_NOOP("印刷..."), QKeySequence::Print, [this] { print(); });
    tools->addSeparator();
    addAction(
        "actFirstPage", QT_TR_NOOP("最初"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goToPage(1); });
    addAction("actPreviousPage", QT_TR_NOOP("前へ"), QKeySequence(Qt::Key_PageUp),
        [this] { goToPage(m_preview->currentPage() - 1); });
    m_pageNumber = new QLabel(tools);
    m_pageNumber->setObjectName(QStringLiteral("lblPageNumber"));
    m_pageNumber->setAccessibleName(tr("ページ"));
    m_pageNumber->setMargin(6);
    tools->addWidget(m_pageNumber);
    addAction("actNextPage", QT_TR_NOOP("次へ"), QKeySequence(Qt::Key_PageDown),
        [this] { goToPage(m_preview->currentPage() + 1); });
    addAction("actLastPage", QT_TR_NOOP("最後"), QKeySequence(Qt::CTRL | Qt::Key_End),
        [this] { goToPage(m_preview->pageCount()); });
    tools->addSeparator();
    addAction("actZoomIn", QT_TR_NOOP("拡大"), QKeySequence::ZoomIn, [this] { m_preview->zoomIn(); });
    addAction("actZoomOut", QT_TR_NOOP("縮小"), QKeySequence::ZoomOut, [this] { m_preview->zoomOut(); });
    addAction("actActualSize", "100%", QKeySequence(), [this] {
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(ReportSystem::PreviewZoom);
    });
    addAction("actFitWidth", QT_TR_NOOP("ページ幅"), QKeySequence(), [this] { m_preview->fitToWidth(); });
    addAction("actFitPage", QT_TR_NOOP("ページ全体"), QKeySequence(), [this] { m_preview->fitInView(); });
    tools->addSeparator();
    addAction("actClose", QT_TR_NOOP("閉じる"), QKeySequence(), [this] { close(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_preview);

    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(ReportSystem::PreviewZoom);
    m_preview->updatePreview();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The tools follow the language; the pages stay as they were made.
    if (event->type() == QEvent::LanguageChange) {
        for (const auto &[action, text] : std::as_const(m_actionTexts))
            action->setText(tr(text));
    }
}

void ReportPreviewWindow::goToPage(int page)
{
    m_preview->setCurrentPage(std::clamp(page, 1, std::max(1, m_preview->pageCount())));
    // Moving by code does not always tell previewChanged.
    updatePageNumber();
}

void ReportPreviewWindow::updatePageNumber()
{
    m_pageNumber->setText(
        QStringLiteral("%1 / %2").arg(m_preview->currentPage()).arg(m_preview->pageCount()));
}

void ReportPreviewWindow::print()
{
    OutputOptionsDialog options(this);
    if (options.exec() != QDialog::Accepted || !m_system)
        return;
    try {
        m_system->print(m_document, options.printer(), this);
    } catch (const AppError &error) {
        showError(this, error.message());
    }
}
