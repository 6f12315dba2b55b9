#pragma once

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

} // namespace ReportPainter
