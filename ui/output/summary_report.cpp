#include "ui/output/summary_report.h"
#include "ui/base/file_writing.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QThread>
#include <exception>
#include <functional>
#include <latch>
#include <memory>

#include "ui/charts/overlaid_curves_plot.h"
#include "ui/model/run_snapshot.h"
#include "ui/output/pdf_join.h"
#include "ui/output/report_page.h"
#include "ui/output/report_painter.h"
#include "ui/output/report_pdf.h"
#include "ui/output/report_text.h"
#include "ui/output/summary_pages.h"
#include "ui/output/summary_table.h"

#ifndef PESKOMER_VERSION
#error "the build names the program's version"
#endif

namespace peskomer {

namespace {

const QString Title = QStringLiteral("Сводный отчёт по пробам");

QString Program() {
    return QStringLiteral("Peskomer " PESKOMER_VERSION);
}

QPageLayout LandscapePage() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 12),
                       QPageLayout::Millimeter);
}

// The title, the count of rows and the report's header lines but the sample's, which each
// row has of its own.
QString TitleHtml(const TReportHeader& header, const std::vector<TSummaryRow>& rows,
                  const QDateTime& when) {
    const auto computed = std::count_if(rows.begin(), rows.end(),
                                        [](const TSummaryRow& row) { return row.Outcome.Ok; });
    QString html =
        QStringLiteral(
            "<p style=\"margin:0; font-size:14pt; font-weight:bold\">%1</p>"
            "<p style=\"margin-top:3px; margin-bottom:6px\">Отчёт от %2. Проб: %3, рассчитано: "
            "%4.</p>")
            .arg(Title, when.toString(QStringLiteral("dd.MM.yyyy hh:mm")))
            .arg(rows.size())
            .arg(computed);
    if (std::optional<TReportTable> table = ReportHeaderTable(header, {})) {
        table->Title = QStringLiteral("Сведения об изысканиях");
        html += TableHtml(*table, THtmlFor::Page) + QStringLiteral("<p></p>");
    }
    return html;
}

// The single-sample report of a computed row, as the main window reports that row computed
// at `when`.
struct TSampleReport {
    TRunSnapshot Run;
    TReportDocument Document;
};

std::unique_ptr<TSampleReport> SampleReport(const TSummaryRow& row, const TReportHeader& header,
                                            const TNumberFormat& numbers, const QDateTime& when) {
    auto report = std::make_unique<TSampleReport>();
    report->Run = {row.Outcome.Sample, row.Outcome.Results, row.Outcome.Reading, row.Texts, when};
    report->Document = BuildReport(report->Run, nullptr, header, numbers);
    return report;
}

// What the sections of the file share.
struct TSummaryData {
    const TReportHeader& Header;
    const std::vector<TSummaryRow>& Rows;
    const TNumberFormat& Numbers;
    QDateTime When;
};

// The report's data and the writer a section lays out and paints on, one of its own.
struct TSummaryContext {
    const TReportHeader& Header;
    const std::vector<TSummaryRow>& Rows;
    const TNumberFormat& Numbers;
    QDateTime When;
    QPdfWriter& Writer;
};

// A run of pages of the file, laid out on a page of its own kind when made; Paint starts each
// page on that kind (a new page but for its writer's first) and numbers its pages from `first`
// of `count`.
class TSection {
public:
    virtual ~TSection() = default;
    virtual QPageLayout Layout() const = 0;
    virtual int PageCount() const = 0;
    virtual void Paint(QPainter& painter, int first, int count) const = 0;

protected:
    static void StartPage(QPdfWriter& writer, const QPageLayout& layout, bool writersFirst) {
        if (!writersFirst) {
            writer.setPageLayout(layout);
            writer.newPage();
        }
    }
    // The summary's own footer on a landscape page: the program and the report's time, the
    // object, the page's number.
    static void PaintFooter(QPainter& painter, const TSummaryContext& context, TPageNumber number) {
        QPdfWriter& writer = context.Writer;
        const QString program =
            QStringLiteral("%1, отчёт от %2")
                .arg(Program(), context.When.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        PaintPageFooter(painter, LandscapePage().paintRectPixels(writer.logicalDpiX()).size(),
                        writer.logicalDpiY(), program, context.Header.Object.trimmed(), number);
    }
};

// The title with the header lines, the table and its legend, on landscape pages.
class TTableSection : public TSection {
public:
    explicit TTableSection(const TSummaryContext& context)
        : context_(context), table_(BuildSummaryTable(context.Rows, context.Numbers)) {
        QPdfWriter& writer = context.Writer;
        writer.setPageLayout(Layout());
        const QSizeF page = writer.pageLayout().paintRectPixels(writer.logicalDpiX()).size();
        const QSizeF body(page.width(), page.height() - Mm(ReportFooterMm, writer.logicalDpiY()));
        title_ = ReportTextDocument(TitleHtml(context.Header, context.Rows, context.When), writer,
                                    body.width());
        pages_ =
            std::make_unique<TSummaryTablePages>(table_, writer, body, title_->size().height());
    }

    QPageLayout Layout() const override { return LandscapePage(); }
    int PageCount() const override { return pages_->PageCount(); }

    void Paint(QPainter& painter, int first, int count) const override {
        for (int p = 0; p < pages_->PageCount(); ++p) {
            StartPage(context_.Writer, Layout(), p == 0);
            if (p == 0) {
                title_->drawContents(&painter);
            }
            pages_->PaintPage(painter, p);
            PaintFooter(painter, context_, {first + p, count});
        }
    }

private:
    const TSummaryContext& context_;
    TSummaryTable table_;
    std::unique_ptr<QTextDocument> title_;
    std::unique_ptr<TSummaryTablePages> pages_;
};

// Every computed row's single-sample report, on the report's own portrait pages. The reports
// are laid out once to count their pages and again, one at a time, to paint them, so that
// a thousand of them are never held at once.
class TSampleReportsSection : public TSection {
public:
    explicit TSampleReportsSection(const TSummaryContext& context) : context_(context) {
        context.Writer.setPageLayout(Layout());
        for (const TSummaryRow& row : context.Rows) {
            if (row.Outcome.Ok) {
                const auto report = Report(row);
                pages_ += TReportPages(report->Document, context.Writer).PageCount();
            }
        }
    }

    QPageLayout Layout() const override { return ReportPageLayout(); }
    int PageCount() const override { return pages_; }

    void Paint(QPainter& painter, int first, int count) const override {
        const int start = first;
        for (const TSummaryRow& row : context_.Rows) {
            if (!row.Outcome.Ok) {
                continue;
            }
            StartPage(context_.Writer, Layout(), first == start);
            const auto report = Report(row);
            const TReportPages pages(report->Document, context_.Writer);
            pages.Paint(painter, context_.Writer, first, count);
            first += pages.PageCount();
        }
    }

private:
    std::unique_ptr<TSampleReport> Report(const TSummaryRow& row) const {
        return SampleReport(row, context_.Header, context_.Numbers, context_.When);
    }

    const TSummaryContext& context_;
    int pages_ = 0;
};

// The computed rows' grading curves, CurvesPerReportPlot to a plot, one plot with its legend
// to a landscape page, in the register's order.
class TCurvesSection : public TSection {
public:
    explicit TCurvesSection(const TSummaryContext& context) : context_(context) {
        for (const TSummaryRow& row : context.Rows) {
            if (!row.Outcome.Ok) {
                continue;
            }
            if (groups_.empty() || groups_.back().size() == CurvesPerReportPlot) {
                groups_.emplace_back();
            }
            groups_.back().push_back(
                {CurveLegend(row.Texts.Identity), row.Outcome.Sample, row.Outcome.Results});
        }
    }

    QPageLayout Layout() const override { return LandscapePage(); }
    int PageCount() const override { return static_cast<int>(groups_.size()); }

    void Paint(QPainter& painter, int first, int count) const override {
        QPdfWriter& writer = context_.Writer;
        const double dpi = writer.logicalDpiY();
        const QSizeF page = Layout().paintRectPixels(writer.logicalDpiX()).size();
        const QRectF body(0, 0, page.width(), page.height() - Mm(ReportFooterMm, dpi));
        std::size_t shown = 0;
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            const int number = first + static_cast<int>(g);
            StartPage(writer, Layout(), g == 0);
            painter.setFont(ReportFont(10.5, true));
            painter.setPen(Qt::black);
            const QString title = QStringLiteral("Кривые гранулометрического состава, пробы %1–%2")
                                      .arg(shown + 1)
                                      .arg(shown + groups_[g].size());
            const double titleHeight = QFontMetricsF(painter.font(), &writer).height();
            painter.drawText(QRectF(0, 0, body.width(), titleHeight), Qt::AlignLeft, title);
            painter.setFont(ReportFont(8));
            PaintCurves(painter, body.adjusted(0, titleHeight + Mm(2, dpi), 0, 0), groups_[g],
                        context_.Numbers);
            PaintFooter(painter, context_, {number, count});
            shown += groups_[g].size();
        }
    }

private:
    const TSummaryContext& context_;
    std::vector<std::vector<TCurveSample>> groups_;
};

using TSectionMaker = std::function<std::unique_ptr<TSection>(const TSummaryContext&)>;

// The sections in the file's order: the table, the curves of the computed rows, the sample
// reports when asked for.
std::vector<TSectionMaker> SectionMakers(bool withSampleReports) {
    std::vector<TSectionMaker> makers = {
        [](const TSummaryContext& c) { return std::make_unique<TTableSection>(c); },
        [](const TSummaryContext& c) { return std::make_unique<TCurvesSection>(c); },
    };
    if (withSampleReports) {
        makers.push_back(
            [](const TSummaryContext& c) { return std::make_unique<TSampleReportsSection>(c); });
    }
    return makers;
}

// A section as a PDF of its own, and its pages.
struct TPart {
    QByteArray Bytes;
    int Pages = 0;
    bool Failed = false;
};

// Paints a laid-out section, its first page numbered after the parts before it.
bool PaintPart(const TSection& section, QPdfWriter& writer, const std::vector<TPart>& parts,
               std::size_t index) {
    int first = 1;
    int count = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        first += i < index ? parts[i].Pages : 0;
        count += parts[i].Pages;
    }
    writer.setPageLayout(section.Layout());
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    section.Paint(painter, first, count);
    return painter.end();
}

// Section `index` on a writer of its own (the sections go on at once, each on its thread): laid
// out and its pages counted; once every section has counted its pages (`laidOut`), painted.
void WritePart(const TSectionMaker& make, const TSummaryData& shared, std::size_t index,
               std::vector<TPart>& parts, std::latch& laidOut) {
    TPart& part = parts[index];
    QBuffer buffer(&part.Bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(Title);
    writer.setCreator(Program());
    const TSummaryContext context{shared.Header, shared.Rows, shared.Numbers, shared.When, writer};
    std::unique_ptr<TSection> section;
    try {
        section = make(context);
        part.Pages = section->PageCount();
    } catch (const std::exception&) {
        part.Failed = true;
    }
    laidOut.arrive_and_wait();
    try {
        part.Failed = part.Failed || (part.Pages > 0 && !PaintPart(*section, writer, parts, index));
    } catch (const std::exception&) {
        part.Failed = true;
    }
}

}  // namespace

QByteArray SummaryPdf(const TReportHeader& header, const std::vector<TSummaryRow>& rows,
                      bool withSampleReports, const TNumberFormat& numbers, const QDateTime& when) {
    const std::vector<TSectionMaker> makers = SectionMakers(withSampleReports);
    std::vector<TPart> parts(makers.size());
    {
        const TSummaryData shared{header, rows, numbers, when};
        std::latch laidOut(static_cast<std::ptrdiff_t>(makers.size()));
        // Qt's threads: a text document's layout starts timers on the thread it lays out on.
        std::vector<std::unique_ptr<QThread>> threads;
        for (std::size_t i = 0; i < makers.size(); ++i) {
            threads.emplace_back(QThread::create(WritePart, std::cref(makers[i]), std::cref(shared),
                                                 i, std::ref(parts), std::ref(laidOut)));
            threads.back()->start();
        }
        for (const auto& thread : threads) {
            thread->wait();
        }
    }
    std::vector<QByteArray> pdfs;
    for (const TPart& part : parts) {
        if (part.Failed) {
            return {};
        }
        if (part.Pages > 0) {
            pdfs.push_back(part.Bytes);
        }
    }
    return JoinPdfs(pdfs);
}

QString WriteSummaryPdf(const QByteArray& pdf, const QString& path) {
    if (pdf.isEmpty()) {
        return QStringLiteral("страницы отчёта для «%1» не удалось нарисовать").arg(path);
    }
    return WriteWholeFile(path, pdf);
}

QString SuggestedSummaryName(const TReportHeader& header) {
    // The object's name made a file name as a sample's borehole is.
    return SuggestedPdfName(TSampleIdentity{header.Object, {}, {}}, header);
}

}  // namespace peskomer
