// A batch of consecutive table rows: what the reader collected and, once computed, the
// output lines. Batches are computed independently and written in their order.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "survey/csv_reader.h"
#include "survey/input_layout.h"
#include "survey/record_format.h"

namespace peskomer::survey {

// Why a row of the file cannot be read at all.
enum class TRecordProblem {
    None,
    FieldCount,  // more or fewer fields than the header
    OpenQuote,   // a quoted field still open at the end of the file
    Empty,       // every field empty (a spreadsheet's trailing ";;;;"): written back empty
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
    // Every record's fields: views into the table's text, which outlives the batches, or
    // into Owned for a field the reader had to rewrite (doubled quotes).
    std::vector<std::string_view> Fields;
    std::deque<std::string> Owned;
    std::vector<TRecord> Records;
    std::string Output;      // the computed lines
    std::size_t Failed = 0;  // rows whose Status is not ok
    // The number of the first record among the table's rows after the header, from 1.
    std::size_t FirstRow = 0;
    // When gathered: the ok rows with an element, each with ElementValueCount() values in
    // ElementValues (RowElementValues).
    struct TElementRow {
        std::string_view Layer;  // the layer cell, a view like Fields
        std::size_t Row = 0;     // the record's number, FirstRow for the first
    };
    std::vector<TElementRow> ElementRows;
    std::vector<double> ElementValues;

    void Add(std::size_t line, std::span<const std::string_view> fields, TRecordProblem problem,
             const TCsvReader& reader);
    std::span<const std::string_view> FieldsOf(const TRecord& record) const {
        return std::span(Fields).subspan(record.FirstField, record.FieldCount);
    }
    // Empties the batch and keeps its buffers' capacity.
    void Clear();
};

// The message of a row that cannot be read, naming its line.
std::string ProblemMessage(const TBatch::TRecord& record, std::size_t headerFields);

// Computes every row of the batch into its Output; with `gatherElements`, also the element
// values of its ok rows whose layer cell names an element (ElementOfCell).
void ComputeBatch(TBatch& batch, const TInputLayout& layout, const TTableFormat& format,
                  bool gatherElements = false);

}  // namespace peskomer::survey
