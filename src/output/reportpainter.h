// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPagedPaintDevice;
struct ReportDocument;

namespace ReportPainter {

// Draws the pages on a printer or a PDF writer, one sheet each, after giving
// the device the document's paper. A printer must print the full page
// (QPrinter::setFullPage), since places are measured from the paper's corner.
// onPage is told each page number as it is drawn. False when the device
// could not be painted on.
bool paint(const ReportDocument &document, QPagedPaintDevice &device,
    const std::function<void(int page)> &onPage = {});

// The pages as a PDF file's bytes, titled; the charts stay vectors. An
// AppError when the pages could not be drawn.
QByteArray pdf(const ReportDocument &document, const QString &title);

} // namespace ReportPainter
