// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/reportpages.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class ReportSystem;

// "Report Preview": the prepared pages to page through and zoom, and to
// print after the output options. It is a window of its own, not modal, and
// is deleted when closed.
class ReportPreviewWindow : public QWidget
{
    Q_OBJECT

public:
    ReportPreviewWindow(ReportDocument document, ReportSystem *system, QWidget *owner);
    ~ReportPreviewWindow() override;

    const ReportDocument &document() const { return m_document; }
    QPrintPreviewWidget *previewWidget() const { return m_preview; }

    // Asks for the output options, then prints; an error goes to the error display.
    void print();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The texts of the tools and the names a screen reader says, in the
    // language of the moment.
    void retranslate();
    void goToPage(int page);
    void updatePageNumber();

    ReportDocument m_document;
    QPointer<ReportSystem> m_system;
    QPrinter m_printer; // where the preview draws the pages
    QPrintPreviewWidget *m_preview;
    QLabel *m_pageNumber;
    // The tools and their texts in Japanese, for a change of language.
    QList<std::pair<QAction *, const char *>> m_actionTexts;
};
