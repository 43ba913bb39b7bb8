// The report laid out onto the pages of a paged device and painted there: the one routine for
// the PDF file, the print preview and the printer.
//
//     QPdfWriter writer(&file);  SetReportPage(writer);
//     if (!PaintReport(report, writer)) ...   // no painter on the device
//
// Layout: the title, then each table and the grading curve in the document's order, then the
// internal-stability section (its table, the H–F chart, Burenkova's chart, the sources), each
// block whole on a page: a block that does not fit below the one before starts a new page (a
// table taller than a page alone goes on over as many pages as it needs, its rows whole). Text
// is text in the device's fonts (Liberation Sans), the curve and the charts are painted as
// vectors by their plots at the device's resolution. Every page ends with a footer: the program and
// its version with the time of the run, the sample, and "Страница n из N" (a sample's identity
// too long for its third of the line whole under them, report_page.h).
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>

#include "ui/output/report_document.h"

namespace peskomer {

// A4 portrait with the report's margins (20 mm left, 15 mm elsewhere, 12 mm at the bottom).
QPageLayout ReportPageLayout();
void SetReportPage(QPagedPaintDevice& device);

// The pages the report takes on the device's page as it is set up now.
int ReportPageCount(const TReportDocument& report, QPagedPaintDevice& device);

// Begins a painter on `device`, paints every page and ends it; false when the painter could
// not begin (the device says why) or did not end cleanly.
bool PaintReport(const TReportDocument& report, QPagedPaintDevice& device);

class TReportLayout;

// Whether a report's pages end its criteria section with the table of their publications: the
// single report does; a document that holds many reports gives that table once, of its own.
enum class TCriteriaSources { Shown, LeftOut };

// The report laid out once on a device, for a document that holds it among pages of its own:
// the report's pages are painted with their numbers in the whole document. `report` must
// outlive it.
class TReportPages {
public:
    TReportPages(const TReportDocument& report, QPagedPaintDevice& device,
                 TCriteriaSources sources = TCriteriaSources::Shown);
    ~TReportPages();
    TReportPages(const TReportPages&) = delete;
    TReportPages& operator=(const TReportPages&) = delete;

    int PageCount() const;
    // Paints the report's pages with `painter`, active on `device`, from the device's current
    // page on (the caller starts a new page before it where one is needed); the first is
    // numbered `first` of `count`.
    void Paint(QPainter& painter, QPagedPaintDevice& device, int first, int count) const;

private:
    std::unique_ptr<TReportLayout> layout_;
};

}  // namespace peskomer
