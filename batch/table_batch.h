// A batch of consecutive table rows: what the reader collected and, once computed, the
// output lines. Batches are computed independently and written in their order.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/input_layout.h"
#include "batch/record_format.h"

namespace peskomer::batch {

// Why a row of the file cannot be read at all.
enum class TRecordProblem {
    None,
    FieldCount,  // more or fewer fields than the header
    OpenQuote,   // a quoted field still open at the end of the file
};

// Aligned to a cache line, so that two batches never share one.
struct alignas(64) TBatch {
    struct TRecord {
        std::size_t FirstField = 0;
        std::size_t FieldCount = 0;
        std::size_t Line = 0;  // where the row starts; for OpenQuote, where the quote opened
        TRecordProblem Problem = TRecordProblem::None;
    };

    std::size_t Index = 0;        // position among the batches, from 0
    std::size_t InputOffset = 0;  // bytes of the text read when the batch was closed
    std::string Bytes;            // every field's text, one after another
    std::vector<std::size_t> FieldEnds;
    std::vector<TRecord> Records;
    std::string Output;      // the computed lines
    std::size_t Failed = 0;  // rows whose Status is not ok

    // A field of the record in progress, then the end of that record.
    void AddField(std::string_view text) {
        Bytes.append(text);
        FieldEnds.push_back(Bytes.size());
    }
    void EndRecord(std::size_t line, TRecordProblem problem);
    // Fields of the record in progress: those since the last end of a record.
    std::size_t OpenFields() const { return FieldEnds.size() - ClosedFields(); }
    // Forgets the record in progress.
    void DropOpen();
    // Empties the batch and keeps its buffers' capacity.
    void Clear();

private:
    std::size_t ClosedFields() const {
        return Records.empty() ? 0 : Records.back().FirstField + Records.back().FieldCount;
    }
};

// The message of a row that cannot be read, naming its line.
std::string ProblemMessage(const TBatch::TRecord& record, std::size_t headerFields);

// Computes every row of the batch into its Output.
void ComputeBatch(TBatch& batch, const TInputLayout& layout, const TTableFormat& format);

}  // namespace peskomer::batch
