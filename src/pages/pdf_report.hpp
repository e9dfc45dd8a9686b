#pragma once
// A report of composed pages as one PDF document, made in memory: A4
// whatever the printer, the pages laid out as on paper in the printable
// area of a common printer (margins of 1/4 inch left and right, 1/2 inch
// at the top and at the bottom), the faces embedded. Nothing touches a file
// or a printer here: the caller writes the bytes where it wants them.
#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/print_layout.hpp"

class QPdfWriter;

namespace kardo::pages {

// The margins of the pages, in points: those of the printable area of a
// common laser printer on A4.
inline const QMarginsF kPdfMarginsPoints{18, 36, 18, 36};

class PdfReport {
public:
    // `title` is the document's title in its properties.
    explicit PdfReport(const QString& title);
    ~PdfReport();
    PdfReport(const PdfReport&) = delete;
    PdfReport& operator=(const PdfReport&) = delete;

    // Adds `page` as the next page. False when the document could not be
    // begun (nothing is added then, nor after).
    bool addPage(const PrintedDocument& page);
    int pageCount() const { return pages_; }

    // Ends the document: its bytes, or nothing when it could not be made or
    // holds no page. No page can be added after.
    std::optional<QByteArray> finish();

private:
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
    bool failed_ = false;
    bool finished_ = false;
};

// The whole document of `pages` in one call.
std::optional<QByteArray> pdfOfPages(const std::vector<PrintedDocument>& pages, const QString& title);

}  // namespace kardo::pages
