#include "batch/table_batch.h"

#include "batch/row_calculation.h"

namespace peskomer::batch {

void TBatch::EndRecord(std::size_t line, TRecordProblem problem) {
    const std::size_t first = ClosedFields();
    Records.push_back({first, FieldEnds.size() - first, line, problem});
}

void TBatch::DropOpen() {
    const std::size_t closed = ClosedFields();
    FieldEnds.resize(closed);
    Bytes.resize(closed == 0 ? 0 : FieldEnds.back());
}

void TBatch::Clear() {
    Index = 0;
    InputOffset = 0;
    Bytes.clear();
    FieldEnds.clear();
    Records.clear();
    Output.clear();
    Failed = 0;
}

std::string ProblemMessage(const TBatch::TRecord& record, std::size_t headerFields) {
    const std::string line = "строка " + std::to_string(record.Line) + ": ";
    if (record.Problem == TRecordProblem::OpenQuote) {
        return line + "кавычка открыта и не закрыта до конца файла";
    }
    return line + "полей " + std::to_string(record.FieldCount) + ", а в заголовке " +
           std::to_string(headerFields);
}

void ComputeBatch(TBatch& batch, const TInputLayout& layout, const TTableFormat& format) {
    // The lines go into a string of this thread's own, not through the batch's members: a
    // batch's neighbour in memory may be another thread's batch, and a cache line written
    // for every cell by two threads at once halves the speed of both.
    std::string output;
    output.swap(batch.Output);
    std::size_t failed = 0;
    std::vector<std::string_view> fields;
    for (const TBatch::TRecord& record : batch.Records) {
        fields.clear();
        for (std::size_t i = record.FirstField; i < record.FirstField + record.FieldCount; ++i) {
            const std::size_t begin = i == 0 ? 0 : batch.FieldEnds[i - 1];
            fields.emplace_back(batch.Bytes.data() + begin, batch.FieldEnds[i] - begin);
        }
        TRowOutcome row;
        if (record.Problem == TRecordProblem::None) {
            row = CalculateRow(layout, fields, format.Separator);
        } else {
            row.Status = ProblemMessage(record, layout.FieldCount());
        }
        failed += row.Ok ? 0 : 1;
        AppendRecord(output, layout, fields, row, format);
    }
    batch.Output.swap(output);
    batch.Failed = failed;
}

}  // namespace peskomer::batch
