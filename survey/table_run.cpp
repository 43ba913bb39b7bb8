#include "survey/table_run.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "survey/csv_reader.h"
#include "survey/decimal_separator.h"
#include "survey/encoding.h"
#include "survey/input_layout.h"
#include "survey/ordered_pool.h"
#include "survey/record_format.h"
#include "survey/table_batch.h"

namespace peskomer::survey {

namespace {

// Rows in the batches that are in flight at once, all threads together (the pool holds up to
// four batches a thread): at about a kilobyte of output and fields a row, at most some 40 MB
// however many cores there are. A batch has from 128 rows (many cores) to 256 (up to 32): its
// output, some 300 KB, then is still in the core's cache when it is copied into the file, which
// on one thread takes a tenth less time than batches of 2048 rows.
constexpr std::size_t RowsInFlight = 32768;
constexpr std::size_t LeastRowsPerBatch = 128;
constexpr std::size_t MostRowsPerBatch = 256;

// Shares RowsInFlight among four batches per job: 8 jobs give 32768 / 32 = 1024 rows. One job
// would give 8192 and is cut to 2048, while 100 jobs would give 81 and are raised to 128. Zero
// jobs count as one, which avoids a division by zero.
std::size_t RowsPerBatch(unsigned jobs) {
    return std::clamp(RowsInFlight / (4 * std::size_t{std::max(jobs, 1U)}), LeastRowsPerBatch,
                      MostRowsPerBatch);
}

// Takes the records from the reader: the first is the header, the rest go into batches.
class TTableFeeder {
public:
    TTableFeeder(const TTableOptions& options, TTableFormat format, TOutputSink& sink,
                 const TProgressCallback& progress, TTableSummary& summary)
        : options_(options),
          format_(format),
          sink_(sink),
          progress_(progress),
          summary_(summary),
          rowsPerBatch_(RowsPerBatch(options.Jobs)) {}

    // Reads the header: false when the table cannot be computed (HeaderError).
    bool Header(std::span<const std::string_view> names) {
        THeaderResult header = ReadHeader(names);
        if (!header.Error.empty()) {
            summary_.HeaderError = header.Error;
            return false;
        }
        layout_ = std::move(header.Layout);
        std::string out(options_.Encoding == TextEncoding::Utf8WithBom ? Utf8Bom
                                                                       : std::string_view());
        AppendHeader(out, layout_, format_);
        if (format_.Windows1251) {
            Utf8ToWindows1251(out);
        }
        sink_.Write(out);
        pool_ = std::make_unique<TOrderedPool>(
            // The layout and format by value: each worker's copy then has its own, away from
            // the reader's fields that change with every cell.
            options_.Jobs,
            [layout = layout_, format = format_, gather = options_.Elements != nullptr](
                TBatch& batch) { ComputeBatch(batch, layout, format, gather); },
            [this](TBatch& batch) {
                sink_.Write(batch.Output);
                summary_.Failed += batch.Failed;
                AddElements(batch);
                if (progress_) {
                    progress_(batch.InputOffset);
                }
            },
            options_.StartThread);
        summary_.Threads = pool_->Threads();
        return true;
    }

    void Row(std::size_t line, std::span<const std::string_view> fields, const TCsvReader& reader) {
        // Emptiness outranks the field count: a line ";;" under a header of twenty columns is an
        // empty row, not a row of the wrong length.
        const bool empty = std::all_of(fields.begin(), fields.end(),
                                       [](std::string_view field) { return field.empty(); });
        const bool length = fields.size() == layout_.FieldCount();
        Add(line, fields,
            empty    ? TRecordProblem::Empty
            : length ? TRecordProblem::None
                     : TRecordProblem::FieldCount,
            reader);
    }

    void OpenQuote(std::size_t line, const TCsvReader& reader) {
        Add(line, {}, TRecordProblem::OpenQuote, reader);
    }

    void Finish(std::size_t inputOffset) {
        // A batch exists only once a record has gone into it, so an empty one is not submitted
        // here. Compute returns the summary right after this call, so the pool must have written
        // everything by then.
        if (batch_) {
            Submit(inputOffset);
        }
        pool_->Finish();
    }

private:
    void Add(std::size_t line, std::span<const std::string_view> fields, TRecordProblem problem,
             const TCsvReader& reader) {
        if (!batch_) {
            batch_ = pool_->Fresh();
            batch_->FirstRow = summary_.Rows + summary_.EmptyRows + 1;
        }
        batch_->Add(line, fields, problem, reader);
        if (problem == TRecordProblem::Empty) {
            ++summary_.EmptyRows;
        } else {
            ++summary_.Rows;
        }
        if (problem == TRecordProblem::FieldCount || problem == TRecordProblem::OpenQuote) {
            summary_.Problems.push_back(
                ProblemMessage(batch_->Records.back(), layout_.FieldCount()));
        }
        if (batch_->Records.size() == rowsPerBatch_) {
            Submit(reader.Offset());
        }
    }

    // The batch's element values, in its rows' order, while it is written in its turn.
    void AddElements(const TBatch& batch) {
        if (options_.Elements == nullptr) {
            return;
        }
        const std::size_t count = ElementValueCount();
        for (std::size_t i = 0; i < batch.ElementRows.size(); ++i) {
            options_.Elements->Add(batch.ElementRows[i].Layer, batch.ElementRows[i].Row,
                                   std::span(batch.ElementValues).subspan(i * count, count));
        }
    }

    void Submit(std::size_t inputOffset) {
        batch_->InputOffset = inputOffset;
        // Add and Finish test batch_ for null, so it must be empty after this move; the next
        // record then asks the pool for a new batch.
        pool_->Submit(std::move(batch_));
    }

    const TTableOptions& options_;
    TTableFormat format_;
    TOutputSink& sink_;
    const TProgressCallback& progress_;
    TTableSummary& summary_;
    std::size_t rowsPerBatch_;
    TInputLayout layout_;
    std::unique_ptr<TOrderedPool> pool_;
    std::unique_ptr<TBatch> batch_;
};

TTableSummary Compute(std::string_view text, const TTableOptions& options, TOutputSink& sink,
                      const TProgressCallback& progress) {
    TTableSummary summary;
    TTableFormat format;
    format.Delimiter = DetectDelimiter(text);
    format.Separator = TableDecimalSeparator(text, format.Delimiter);
    format.DigitGroups = options.DigitGroups;
    format.Windows1251 = options.Encoding == TextEncoding::Windows1251;
    TCsvReader reader(text, format.Delimiter);
    std::vector<std::string_view> fields;
    std::size_t line = 0;
    const bool header = reader.Next(fields, line);
    const std::size_t end = reader.Offset();
    format.CrLf = end >= 2 && text.substr(end - 2, 2) == "\r\n";
    summary.Format = format;
    TTableFeeder feeder(options, format, sink, progress, summary);
    if (!header) {
        if (const std::optional<std::size_t> quote = reader.OpenQuoteLine()) {
            summary.HeaderError = "кавычка, открытая в строке " + std::to_string(*quote) +
                                  ", не закрыта до конца файла";
        } else {
            summary.HeaderError = "в файле нет строки заголовка";
        }
        return summary;
    }
    if (!feeder.Header(fields)) {
        return summary;
    }
    while (reader.Next(fields, line)) {
        feeder.Row(line, fields, reader);
    }
    if (const std::optional<std::size_t> quote = reader.OpenQuoteLine()) {
        feeder.OpenQuote(*quote, reader);
    }
    feeder.Finish(text.size());
    return summary;
}

}  // namespace

TTableSummary RunTable(std::string_view text, const TTableOptions& options, TOutputSink& sink,
                       const TProgressCallback& progress) {
    return Compute(text, options, sink, progress);
}

}  // namespace peskomer::survey
