#include "survey/table_batch.h"

#include "survey/element_values.h"
#include "survey/encoding.h"
#include "survey/row_calculation.h"

namespace peskomer::survey {

void TBatch::Add(std::size_t line, std::span<const std::string_view> fields, TRecordProblem problem,
                 const TCsvReader& reader) {
    Records.push_back({Fields.size(), fields.size(), line, problem});
    for (const std::string_view field : fields) {
        Fields.push_back(reader.InText(field) ? field
                                              : std::string_view(Owned.emplace_back(field)));
    }
}

void TBatch::Clear() {
    Index = 0;
    InputOffset = 0;
    Fields.clear();
    Owned.clear();
    Records.clear();
    Output.clear();
    Failed = 0;
    FirstRow = 0;
    ElementRows.clear();
    ElementValues.clear();
}

std::string ProblemMessage(const TBatch::TRecord& record, std::size_t headerFields) {
    const std::string line = "строка " + std::to_string(record.Line) + ": ";
    if (record.Problem == TRecordProblem::OpenQuote) {
        return line + "кавычка открыта и не закрыта до конца файла";
    }
    return line + "полей " + std::to_string(record.FieldCount) + ", а в заголовке " +
           std::to_string(headerFields);
}

namespace {

// The outcome of a row that could not be read: its message, none for an empty row.
TRowOutcome Unread(const TBatch::TRecord& record, const TInputLayout& layout) {
    TRowOutcome row;
    if (record.Problem != TRecordProblem::Empty) {
        row.Status = ProblemMessage(record, layout.FieldCount());
    }
    return row;
}

// The row's values, when it completed and its layer cell names an element.
void Gather(TBatch& batch, const TInputLayout& layout, std::span<const std::string_view> fields,
            std::size_t row, const TRowOutcome& outcome) {
    const std::string_view layer = ElementOfCell(CellAt(fields, layout.Layer));
    if (!outcome.Ok || layer.empty()) {
        return;
    }
    batch.ElementRows.push_back({layer, row});
    const std::size_t start = batch.ElementValues.size();
    batch.ElementValues.resize(start + ElementValueCount());
    RowElementValues(outcome, std::span(batch.ElementValues).subspan(start));
}

}  // namespace

void ComputeBatch(TBatch& batch, const TInputLayout& layout, const TTableFormat& format,
                  bool gatherElements) {
    // The lines go into a string of this thread's own, not through the batch's members: a
    // batch's neighbour in memory may be another thread's batch, and a cache line written
    // for every cell by two threads at once halves the speed of both.
    std::string output;
    output.swap(batch.Output);
    std::size_t failed = 0;
    const bool gather = gatherElements && layout.Layer != NoColumn;
    for (std::size_t i = 0; i < batch.Records.size(); ++i) {
        const TBatch::TRecord& record = batch.Records[i];
        const std::span<const std::string_view> fields = batch.FieldsOf(record);
        // Made in place, not assigned: an outcome is nearly two kilobytes.
        const TRowOutcome row =
            record.Problem == TRecordProblem::None
                ? CalculateRow(layout, fields, {format.Separator, format.DigitGroups})
                : Unread(record, layout);
        failed += row.Ok || record.Problem == TRecordProblem::Empty ? 0 : 1;
        AppendRecord(output, layout, fields, row, format);
        if (gather) {
            Gather(batch, layout, fields, batch.FirstRow + i, row);
        }
    }
    if (format.Windows1251) {
        Utf8ToWindows1251(output);
    }
    batch.Output.swap(output);
    batch.Failed = failed;
}

}  // namespace peskomer::survey
