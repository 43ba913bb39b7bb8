/*
 * Moves rows between CSV text and register slots. On import the bytes are decoded, the reader
 * settles delimiter, decimal separator and header, plans a slot for each column and then copies
 * the records cell by cell, computing no figures. The plan steers the whole record loop, so it
 * must be finished, with the merge into a register's existing form, before the first data record
 * is read. Export goes the other way: it chooses the columns, reads their names back into an input
 * layout and appends one record per row.
 */
#include "ui/register/register_table.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "survey/csv_reader.h"
#include "survey/decimal_separator.h"
#include "survey/input_layout.h"
#include "survey/names.h"
#include "survey/output_columns.h"
#include "survey/record_format.h"
#include "survey/table_batch.h"

namespace peskomer {

namespace {

// Records read between two calls of the progress.
constexpr std::size_t RecordsPerReport = 4096;

bool AllEmpty(std::span<const std::string_view> fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](std::string_view field) { return field.empty(); });
}

// `text` with the two decimal separators exchanged: a number of the one stays the same number
// of the other, and a text that is none stays none.
std::string SwappedSeparators(std::string_view text, char one, char other) {
    // Both characters change places, not just one. From a comma table to a point form "0,25"
    // becomes "0.25", while "0.25", no number in that table, becomes "0,25" and is still none; a
    // one-way replacement would turn it into a number.
    std::string swapped(text);
    for (char& c : swapped) {
        c = c == one ? other : c == other ? one : c;
    }
    return swapped;
}

// Where a table's columns go among the rows' slots, and the form the slots follow.
struct TTablePlan {
    TTableForm Form;
    std::vector<int> Slots;     // by the table's column
    std::vector<bool> Numbers;  // by the table's column: read as a number
    char Separator = ',';       // the table's decimal separator
};

// The slots of the table's own form.
void PlanOwnForm(TTablePlan& plan, const std::vector<std::string>& header) {
    std::vector<QString> extras;
    plan.Slots = SlotsOfHeader(header, extras);
    for (std::size_t column = 0; column < header.size(); ++column) {
        // A column without a slot is left out of the form's header, so the header names just the
        // columns whose cells the rows keep.
        if (plan.Slots[column] != NoSlot) {
            plan.Form.Header.push_back(header[column]);
        }
    }
}

// The slots of `into`, with the table's columns that it lacks added to its header.
void PlanInto(TTablePlan& plan, const std::vector<std::string>& header, const TTableForm& into) {
    std::vector<QString> intoExtras;
    const std::vector<int> intoSlots = SlotsOfHeader(into.Header, intoExtras);
    std::vector<QString> extras;
    const std::vector<int> tableSlots = SlotsOfHeader(header, extras);
    // Marks the extras of `into` already taken. Of two table columns with the same name, the
    // second cannot land on the first one's slot and overwrite its cell.
    std::vector<bool> matched(intoExtras.size());
    int added = 0;
    plan.Form = into;
    for (std::size_t column = 0; column < header.size(); ++column) {
        int slot = tableSlots[column];
        // Extra slots are numbered separately in each form, so the table's number has to be
        // translated by name. With extras A, B in `into` and B, C in the table, B goes to extra 1
        // and C to a new extra 2.
        if (slot >= ExtraSlot(0)) {
            const std::string caption =
                extras[static_cast<std::size_t>(slot - ExtraSlot(0))].toStdString();
            slot = NoSlot;
            for (std::size_t e = 0; e < intoExtras.size() && slot == NoSlot; ++e) {
                if (!matched[e] && survey::FoldedName(intoExtras[e].toStdString()) ==
                                       survey::FoldedName(caption)) {
                    matched[e] = true;
                    slot = ExtraSlot(static_cast<int>(e));
                }
            }
            if (slot == NoSlot) {
                // New extras are numbered after those of `into` in the order their names join the
                // header, which keeps slot numbers and header in step.
                slot = ExtraSlot(static_cast<int>(intoExtras.size()) + added++);
                plan.Form.Header.push_back(header[column]);
            }
        } else if (slot != NoSlot &&
                   std::find(intoSlots.begin(), intoSlots.end(), slot) == intoSlots.end()) {
            plan.Form.Header.push_back(header[column]);
        }
        plan.Slots.push_back(slot);
    }
}

// Serves one Read: the result is moved out of table_ at the end. It keeps the pointer and the
// reference it is given, so the form and the progress function must outlive it.
class TTableReader {
public:
    TTableReader(const TTableForm* into, const TReadProgress& progress)
        : into_(into), progress_(progress) {}

    TImportedTable Read(std::string_view text, survey::TextEncoding encoding) {
        const char delimiter = survey::DetectDelimiter(text);
        plan_.Separator = survey::TableDecimalSeparator(text, delimiter);
        survey::TCsvReader reader(text, delimiter);
        std::vector<std::string_view> fields;
        std::size_t line = 0;
        if (!reader.Next(fields, line)) {
            table_.Fault = QStringLiteral("в файле нет строки заголовка");
            return std::move(table_);
        }
        if (!Header(fields)) {
            return std::move(table_);
        }
        // Taken right after the header record, so the two bytes before this offset show whether
        // its line ended in CR LF.
        const std::size_t end = reader.Offset();
        plan_.Form.Delimiter = delimiter;
        plan_.Form.DecimalSeparator = plan_.Separator;
        plan_.Form.Encoding = encoding;
        plan_.Form.CrLf = end >= 2 && text.substr(end - 2, 2) == "\r\n";
        // PlanInto replaces plan_.Form whole, so the delimiter, encoding and line ends just noted
        // give way to the register's. The table's separator survives in plan_.Separator, which Row
        // needs to convert numbers.
        if (into_ != nullptr) {
            PlanInto(plan_, header_, *into_);
        }
        Records(reader, text.size());
        table_.Form = std::move(plan_.Form);
        // Rows read before the stop are dropped, so a caller never gets part of a table.
        if (table_.Cancelled) {
            table_.Rows.clear();
        }
        return std::move(table_);
    }

private:
    bool Header(std::span<const std::string_view> names) {
        const survey::THeaderResult header = survey::ReadHeader(names);
        if (!header.Error.empty()) {
            table_.Fault = QString::fromStdString(header.Error);
            return false;
        }
        // Copied into owned strings, because the header is still needed after the reader has moved
        // on to other records.
        header_.assign(names.begin(), names.end());
        if (into_ == nullptr) {
            PlanOwnForm(plan_, header_);
        }
        const survey::TInputLayout& layout = header.Layout;
        for (int column = 0; column < static_cast<int>(names.size()); ++column) {
            // Only the target velocity, the class contents and the parameters count as numbers.
            // Cells of other columns, such as the extra ones, keep their characters even when the
            // decimal separator changes.
            bool number = column == layout.TargetVelocity;
            for (int k = 1; k <= ClassCount; ++k) {
                number = number || column == layout.Fraction[k];
            }
            for (int i = 0; i < ParameterCount; ++i) {
                number = number || column == layout.SampleParameterColumn(i);
            }
            plan_.Numbers.push_back(number);
        }
        return true;
    }

    void Records(survey::TCsvReader& reader, std::size_t total) {
        std::vector<std::string_view> fields;
        std::size_t line = 0;
        for (std::size_t records = 0; reader.Next(fields, line); ++records) {
            // Asked at records 0, 4096, 8192 and so on. Empty lines count too, so a long run of
            // them can still be stopped.
            if (records % RecordsPerReport == 0 && progress_ &&
                !progress_(reader.Offset(), total)) {
                table_.Cancelled = true;
                return;
            }
            // Tested before the field count, or an empty line shorter than the header would be
            // kept as a faulty row.
            if (AllEmpty(fields)) {
                continue;  // a spreadsheet's empty line
            }
            TRegisterRow& row = table_.Rows.emplace_back(Row(fields));
            if (fields.size() != header_.size()) {
                Unread(row, {0, fields.size(), line, survey::TRecordProblem::FieldCount});
            }
        }
        // The reader knows of an unclosed quote only once its records run out. The row added for
        // it has no texts, just the message with the line where the quote opened.
        if (const std::optional<std::size_t> quote = reader.OpenQuoteLine()) {
            Unread(table_.Rows.emplace_back(), {0, 0, *quote, survey::TRecordProblem::OpenQuote});
        }
    }

    // The record's cells in their slots, numbers in the form's separator; fields beyond the
    // header's are dropped, as the batch tool drops them.
    TRegisterRow Row(std::span<const std::string_view> fields) const {
        TRegisterTextsBuilder builder;
        const char separator = plan_.Form.DecimalSeparator;
        // A short record leaves its last slots unset. The smaller size keeps the index inside both
        // the fields and the plan.
        for (std::size_t column = 0; column < std::min(fields.size(), header_.size()); ++column) {
            const int slot = plan_.Slots[column];
            if (slot == NoSlot) {
                continue;
            }
            // The two separators can differ only when reading into another form: "12,5" from a
            // comma table is then kept as "12.5" in a point register.
            if (plan_.Numbers[column] && separator != plan_.Separator) {
                builder.Set(slot, SwappedSeparators(fields[column], plan_.Separator, separator));
            } else {
                builder.Set(slot, fields[column]);
            }
        }
        TRegisterRow row;
        row.Texts = builder.Build();
        return row;
    }

    void Unread(TRegisterRow& row, const survey::TBatch::TRecord& record) const {
        row.State = TRowState::Unread;
        row.Message = survey::ProblemMessage(record, header_.size());
    }

    const TTableForm* into_;
    const TReadProgress& progress_;
    TTablePlan plan_;
    std::vector<std::string> header_;
    TImportedTable table_;
};

}  // namespace

survey::TRowOutcome ComputeSampleTexts(const TSampleTexts& texts) {
    const TRegisterLayout layout(texts.DecimalSeparator);
    return layout.Compute(layout.TypedTexts(texts));
}

TImportedTable ImportTable(std::string bytes, const TTableForm* into,
                           const TReadProgress& progress) {
    // Must stay alive while Read runs, since the reader works on views of its text. The rows copy
    // their cells, so nothing refers to it afterwards.
    const survey::TDecodedText decoded = survey::DecodeText(std::move(bytes));
    return TTableReader(into, progress).Read(decoded.Text(), decoded.Encoding);
}

namespace {

// The export's columns: the names and the slot of each.
struct TExportColumns {
    std::vector<std::string> Names;
    std::vector<int> Slots;
};

// Names and Slots run in parallel. The form's columns come first, and a known slot it already has
// is not added again.
TExportColumns ExportColumns(const std::vector<TRegisterRow>& rows, const TRegisterLayout& layout) {
    TExportColumns columns;
    if (layout.Form()) {
        columns.Names = layout.Form()->Header;
        columns.Slots = layout.HeaderSlots();
    }
    for (int slot = 0; slot < KnownSlotCount; ++slot) {
        if (std::find(columns.Slots.begin(), columns.Slots.end(), slot) != columns.Slots.end()) {
            continue;
        }
        // Without a form all known columns are written, even empty ones. With one, a missing
        // column is added only if some row has text in it, so text in a known slot is not lost.
        const bool used =
            !layout.Form() || std::any_of(rows.begin(), rows.end(), [slot](const TRegisterRow& r) {
                return !r.Texts.Text(slot).empty();
            });
        if (used) {
            columns.Names.push_back(TRegisterLayout::KnownName(slot));
            columns.Slots.push_back(slot);
        }
    }
    return columns;
}

survey::TTableFormat ExportFormat(const TRegisterLayout& layout, survey::TextEncoding encoding) {
    survey::TTableFormat format;
    format.Separator = layout.TableSeparator();
    // Without a form the delimiter must differ from the decimal separator, or "1,5" would clash
    // with the column breaks: ',' gives ';', and '.' gives ','.
    format.Delimiter = layout.Form()             ? layout.Form()->Delimiter
                       : format.Separator == ',' ? ';'
                                                 : ',';
    format.CrLf = layout.Form() && layout.Form()->CrLf;
    format.Windows1251 = encoding == survey::TextEncoding::Windows1251;
    return format;
}

}  // namespace

QByteArray ExportTable(const std::vector<TRegisterRow>& rows, const TRegisterLayout& layout,
                       survey::TextEncoding encoding) {
    const TExportColumns columns = ExportColumns(rows, layout);
    const std::vector<std::string_view> names(columns.Names.begin(), columns.Names.end());
    const survey::TInputLayout table = survey::ReadHeader(names).Layout;
    const survey::TTableFormat format = ExportFormat(layout, encoding);
    std::string out(encoding == survey::TextEncoding::Utf8WithBom ? survey::Utf8Bom : "");
    survey::AppendHeader(out, table, format);
    // Reused for every row. `fields` holds views of `texts`, so each view is set again after its
    // string is assigned.
    std::vector<std::string> texts(columns.Slots.size());
    std::vector<std::string_view> fields(columns.Slots.size());
    for (const TRegisterRow& row : rows) {
        for (std::size_t i = 0; i < columns.Slots.size(); ++i) {
            // A column without a slot still gets an empty cell, which keeps later cells under
            // their own names.
            texts[i] = columns.Slots[i] == NoSlot ? std::string()
                                                  : layout.TableText(row.Texts, columns.Slots[i]);
            fields[i] = texts[i];
        }
        survey::AppendRecord(out, table, fields, RowOutcome(row), format);
    }
    // Converted once at the end, because the header and the records are all put together as UTF-8.
    if (format.Windows1251) {
        survey::Utf8ToWindows1251(out);
    }
    return QByteArray::fromStdString(out);
}

}  // namespace peskomer
