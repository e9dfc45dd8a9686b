/*
 * Builds the PDF in a memory buffer through one painter. The first page added begins the painter,
 * which opens that page; each later page starts with newPage. `finish` ends the painter so the
 * buffer holds the whole document. Any failure sets a flag that makes every later `addPage` return
 * false and `finish` return nothing.
 */
#include "pages/pdf_report.hpp"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "pages/page_painter.hpp"

namespace kardo::pages {

PdfReport::PdfReport(const QString& title)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Kardo"));
    // The resolution is set to kUnitsPerInch, the unit paintPage compares the device's dots per
    // inch against.
    writer_->setResolution(kUnitsPerInch);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPdfMarginsPoints,
                                       QPageLayout::Point));
}

PdfReport::~PdfReport()
{
    if (painter_.isActive())
        painter_.end();
}

bool PdfReport::addPage(const PrintedDocument& page)
{
    if (failed_ || finished_)
        return false;
    if (pages_ == 0) {
        if (!painter_.begin(writer_.get())) {
            failed_ = true;
            return false;
        }
    } else if (!writer_->newPage()) {
        failed_ = true;
        return false;
    }
    paintPage(painter_, page);
    ++pages_;
    return true;
}

std::optional<QByteArray> PdfReport::finish()
{
    if (finished_)
        return std::nullopt;
    finished_ = true;
    // With no page the painter was never begun, so there is nothing to end and no document to
    // return.
    if (failed_ || pages_ == 0)
        return std::nullopt;
    if (!painter_.end())
        return std::nullopt;
    buffer_.close();
    return buffer_.data();
}

std::optional<QByteArray> pdfOfPages(const std::vector<PrintedDocument>& pages, const QString& title)
{
    PdfReport report(title);
    for (const PrintedDocument& page : pages)
        if (!report.addPage(page))
            return std::nullopt;
    return report.finish();
}

}  // namespace kardo::pages
