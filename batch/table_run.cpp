/*
 * Computes a whole table held in memory: it picks the delimiter, feeds the text in chunks to the
 * CSV reader, and gathers the records that come back into batches for a pool that computes and
 * writes them. The first record must be accepted as a header before there is a pool, so the pool's
 * existence decides whether a record is a header or a row. A rejected header ends the run with a
 * message in the summary, a malformed row is counted and reported, and an exception from a parser
 * callback waits in failure_ to be rethrown.
 */
#include "batch/table_run.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "batch/csv_reader.h"
#include "batch/encoding.h"
#include "batch/input_layout.h"
#include "batch/ordered_pool.h"
#include "batch/record_format.h"
#include "batch/table_batch.h"

namespace peskomer::batch {

namespace {

constexpr std::size_t RowsPerBatch = 2048;
constexpr std::size_t FeedBytes = std::size_t{1} << 20;

// Takes the records from the reader: the first is the header, the rest go into batches.
class TTableFeeder final : public TRecordSink {
public:
    TTableFeeder(const TTableOptions& options, TTableFormat format, TOutputSink& sink,
                 TProgress& progress, TTableSummary& summary)
        : options_(options), format_(format), sink_(sink), progress_(progress), summary_(summary) {}

    bool HeaderFailed() const { return !summary_.HeaderError.empty(); }
    bool HeaderSeen() const { return pool_ != nullptr || HeaderFailed(); }
    // Once true, later calls from the parser do nothing and Compute feeds no more chunks.
    bool Stopped() const { return HeaderFailed() || failure_ != nullptr; }

    // Called from inside the C parser, which no exception may cross: a failure waits in
    // failure_ until the parser has returned.
    void Field(std::string_view text) override {
        if (Stopped()) {
            return;
        }
        try {
            if (!pool_) {
                header_.emplace_back(text);
                return;
            }
            // Submit gives the batch away, so the first field after it needs a new one.
            if (!batch_) {
                batch_ = pool_->Fresh();
            }
            batch_->AddField(text);
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    void EndRecord(std::size_t line) override {
        if (Stopped()) {
            return;
        }
        try {
            if (!pool_) {
                Header();
                return;
            }
            const bool length = batch_->OpenFields() == layout_.FieldCount();
            End(line, length ? TRecordProblem::None : TRecordProblem::FieldCount);
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    void DropRecord() override {
        if (batch_) {
            batch_->DropOpen();
        }
        header_.clear();
    }

    void RethrowFailure() const {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

    // Compute calls this after the parser has returned, so an exception may pass straight out. The
    // fields still open become the record of the bad row; batch_ can be empty if a full batch has
    // just gone.
    void OpenQuote(std::size_t line) {
        if (pool_) {
            if (!batch_) {
                batch_ = pool_->Fresh();
            }
            End(line, TRecordProblem::OpenQuote);
        } else {
            summary_.HeaderError = "кавычка, открытая в строке " + std::to_string(line) +
                                   ", не закрыта до конца файла";
        }
    }

    void Finish(std::size_t inputOffset) {
        if (!pool_) {
            return;
        }
        // A batch below RowsPerBatch has not been submitted by End, so the remaining rows go out
        // here, before the pool is finished.
        if (batch_) {
            Submit(inputOffset);
        }
        pool_->Finish();
    }

    // Set only after a chunk has been fed, so a batch filled within the third 1 MiB chunk carries
    // 2 MiB: the progress lags and does not run ahead.
    void Progress(std::size_t inputOffset) { inputOffset_ = inputOffset; }

private:
    void Header() {
        const std::vector<std::string_view> names(header_.begin(), header_.end());
        THeaderResult header = ReadHeader(names);
        if (!header.Error.empty()) {
            summary_.HeaderError = header.Error;
            return;
        }
        layout_ = std::move(header.Layout);
        // The header line is written before the pool exists, so no batch can come ahead of it.
        std::string out(options_.WriteBom ? Utf8Bom : std::string_view());
        AppendHeader(out, layout_, format_);
        sink_.Write(out);
        pool_ = std::make_unique<TOrderedPool>(
            // The layout and format by value: each worker's copy then has its own, away from
            // the reader's fields that change with every cell.
            options_.Jobs,
            [layout = layout_, format = format_](TBatch& batch) {
                ComputeBatch(batch, layout, format);
            },
            [this](TBatch& batch) {
                sink_.Write(batch.Output);
                // Failed grows here, as batches are written, while Rows and Problems grow as rows
                // are read.
                summary_.Failed += batch.Failed;
                progress_.Update(batch.InputOffset);
            });
    }

    void End(std::size_t line, TRecordProblem problem) {
        batch_->EndRecord(line, problem);
        ++summary_.Rows;
        if (problem != TRecordProblem::None) {
            // Made while batch_ is still held: the Submit below may give it away.
            summary_.Problems.push_back(
                ProblemMessage(batch_->Records.back(), layout_.FieldCount()));
        }
        if (batch_->Records.size() == RowsPerBatch) {
            Submit(inputOffset_);
        }
    }

    void Submit(std::size_t inputOffset) {
        batch_->InputOffset = inputOffset;
        pool_->Submit(std::move(batch_));
    }

    const TTableOptions& options_;
    TTableFormat format_;
    TOutputSink& sink_;
    TProgress& progress_;
    TTableSummary& summary_;
    TInputLayout layout_;
    std::unique_ptr<TOrderedPool> pool_;
    std::unique_ptr<TBatch> batch_;
    std::vector<std::string> header_;  // the first record's fields, as they come
    std::size_t inputOffset_ = 0;
    std::exception_ptr failure_;
};

TTableSummary Compute(std::string_view text, const TTableOptions& options, TOutputSink& sink,
                      TProgress& progress) {
    TTableSummary summary;
    TTableFormat format;
    format.Delimiter = DetectDelimiter(text);
    // Only a ';' table gets the decimal comma; with ',' between the cells it would split a number
    // such as 0,5 in two.
    format.Separator = format.Delimiter == ';' ? ',' : '.';
    TTableFeeder feeder(options, format, sink, progress, summary);
    TCsvReader reader(format.Delimiter);
    for (std::size_t offset = 0; offset < text.size() && !feeder.Stopped(); offset += FeedBytes) {
        reader.Feed(text.substr(offset, FeedBytes), feeder);
        feeder.Progress(std::min(text.size(), offset + FeedBytes));
    }
    if (!feeder.Stopped()) {
        if (const std::optional<std::size_t> quoteLine = reader.Finish(feeder)) {
            feeder.OpenQuote(*quoteLine);
        }
    }
    // Comes before the header checks: an exception while the header was being read leaves no pool
    // and would otherwise be reported as a file without a header line.
    feeder.RethrowFailure();
    if (feeder.HeaderFailed()) {
        return summary;
    }
    // No error and no pool: not one record was completed.
    if (!feeder.HeaderSeen()) {
        summary.HeaderError = "в файле нет строки заголовка";
        return summary;
    }
    feeder.Finish(text.size());
    return summary;
}

}  // namespace

TTableSummary RunTable(std::string_view text, const TTableOptions& options, TOutputSink& sink,
                       TProgress& progress) {
    try {
        TTableSummary summary = Compute(text, options, sink, progress);
        progress.Finish();
        return summary;
    } catch (...) {
        progress.Finish();  // the error message then starts on a clean line
        throw;
    }
}

}  // namespace peskomer::batch
