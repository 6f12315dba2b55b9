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
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
        [this](QPrinter *printer) { ReportPainter::paint(m_document, *printer); });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreviewWindow::updatePageNumber);

    // Every tool has its key, the platform's own where Qt knows one; the
    // three sizes take the keys PDF readers give them (Ctrl+1 the actual
    // size, Ctrl+2 the page's width, Ctrl+0 the whole page). Tab reaches
    // the tools too, and Esc closes the window as it closes the others.
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("tlbPreview"));
    const auto addAction
        = [this, tools](const char *name, const char *text, const QList<QKeySequence> &keys, auto slot) {
              QAction *action = tools->addAction(QString());
              m_actionTexts.append({ action, text });
              action->setObjectName(QString::fromLatin1(name));
              action->setShortcuts(keys);
              connect(action, &QAction::triggered, this, slot);
              tools->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
              return action;
          };
    const auto standard = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    addAction("actPrint", QT_TR_NOOP("印刷..."), standard(QKeySequence::Print), [this] { print(); });
    tools->addSeparator();
    addAction("actFirstPage", QT_TR_NOOP("最初"), standard(QKeySequence::MoveToStartOfDocument),
        [this] { goToPage(1); });
    addAction("actPreviousPage", QT_TR_NOOP("前へ"), standard(QKeySequence::MoveToPreviousPage),
        [this] { goToPage(m_preview->currentPage() - 1); });
    m_pageNumber = new QLabel(tools);
    m_pageNumber->setObjectName(QStringLiteral("lblPageNumber"));
    m_pageNumber->setMargin(6);
    tools->addWidget(m_pageNumber);
    addAction("actNextPage", QT_TR_NOOP("次へ"), standard(QKeySequence::MoveToNextPage),
        [this] { goToPage(m_preview->currentPage() + 1); });
    addAction("actLastPage", QT_TR_NOOP("最後"), standard(QKeySequence::MoveToEndOfDocument),
        [this] { goToPage(m_preview->pageCount()); });
    tools->addSeparator();
    addAction(
        "actZoomIn", QT_TR_NOOP("拡大"), standard(QKeySequence::ZoomIn), [this] { m_preview->zoomIn(); });
    addAction(
        "actZoomOut", QT_TR_NOOP("縮小"), standard(QKeySequence::ZoomOut), [this] { m_preview->zoomOut(); });
    addAction("actActualSize", "100%", { QKeySequence(Qt::CTRL | Qt::Key_1) }, [this] {
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(ReportSystem::PreviewZoom);
    });
    addAction("actFitWidth", QT_TR_NOOP("ページ幅"), { QKeySequence(Qt::CTRL | Qt::Key_2) },
        [this] { m_preview->fitToWidth(); });
    addAction("actFitPage", QT_TR_NOOP("ページ全体"), { QKeySequence(Qt::CTRL | Qt::Key_0) },
        [this] { m_preview->fitInView(); });
    tools->addSeparator();
    addAction("actClose", QT_TR_NOOP("閉じる"), standard(QKeySequence::Close) << QKeySequence(Qt::Key_Escape),
        [this] { close(); });
    retranslate();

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
    // The tools and the names a screen reader says follow the language; the
    // pages stay as they were made.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ReportPreviewWindow::retranslate()
{
    m_preview->setAccessibleName(tr("印刷プレビュー"));
    m_preview->setAccessibleDescription(tr("Page Up と Page Down でページを移ります"));
    m_pageNumber->setAccessibleName(tr("ページ"));
    for (const auto &[action, text] : std::as_const(m_actionTexts)) {
        action->setText(tr(text));
        // The tip, which a screen reader also says, tells the key.
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            action->text(), action->shortcut().toString(QKeySequence::NativeText)));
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
