#include "ui/register/register_table.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "survey/csv_reader.h"
#include "survey/encoding.h"
#include "survey/input_layout.h"
#include "survey/names.h"
#include "survey/record_format.h"
#include "survey/row_calculation.h"
#include "survey/table_batch.h"

namespace peskomer {

namespace {

// The register's row as a table row: identity, mode, contents, parameters.
constexpr int IdentityCount = 3;
constexpr int RowFieldCount = IdentityCount + 1 + ClassCount + ParameterCount;

std::vector<std::string_view> RowColumnNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = {"Borehole", "Depth", "SampleId", "Mode"};
        for (int k = 1; k <= ClassCount; ++k) {
            out.push_back("Fraction" + std::to_string(k));
        }
        for (const TSampleParameter& parameter : SampleParameters) {
            out.emplace_back(parameter.Name);
        }
        return out;
    }();
    return {names.begin(), names.end()};
}

const survey::TInputLayout& RowLayout() {
    static const survey::TInputLayout layout = [] {
        const std::vector<std::string_view> names = RowColumnNames();
        return survey::ReadHeader(names).Layout;
    }();
    return layout;
}

std::array<std::string, RowFieldCount> RowFields(const TSampleTexts& texts) {
    std::array<std::string, RowFieldCount> fields;
    fields[0] = texts.Identity.Borehole.toStdString();
    fields[1] = texts.Identity.Depth.toStdString();
    fields[2] = texts.Identity.SampleId.toStdString();
    fields[3] = texts.Mode == CompositionMode::Percent ? "percent" : "cumulative";
    for (int k = 0; k < ClassCount; ++k) {
        fields[static_cast<std::size_t>(4 + k)] =
            texts.Cells[static_cast<std::size_t>(k)].toStdString();
    }
    for (int i = 0; i < ParameterCount; ++i) {
        fields[static_cast<std::size_t>(4 + ClassCount + i)] =
            texts.Fields[static_cast<std::size_t>(i)].toStdString();
    }
    return fields;
}

std::array<std::string_view, RowFieldCount> Views(
    const std::array<std::string, RowFieldCount>& fields) {
    std::array<std::string_view, RowFieldCount> views;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        views[i] = fields[i];
    }
    return views;
}

char SeparatorChar(const QString& separator) {
    return separator.size() == 1 && separator[0].unicode() < 0x80 ? separator[0].toLatin1() : '.';
}

// A table's number cell in the locale's form: its digit groups ("2 560,4", the groups after a
// blank, U+00A0 or U+202F) closed up and its decimal separator turned into the locale's. A text
// that is no number, even with digit groups, stays as it is.
QString LocaleNumber(std::string_view cell, char tableSeparator, const QString& separator) {
    const QString text = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    if (!ParseNumber(cell, std::string_view(&tableSeparator, 1), true)) {
        return text;
    }
    QString bare;
    for (const QChar c : text) {
        if (c != u' ' && c != QChar(0x00A0) && c != QChar(0x202F)) {
            bare += c;
        }
    }
    return bare.replace(QLatin1Char(tableSeparator), separator);
}

bool AllEmpty(std::span<const std::string_view> fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](std::string_view field) { return field.empty(); });
}

std::string_view CellOf(std::span<const std::string_view> fields, int column) {
    return column == survey::NoColumn ? std::string_view()
                                      : fields[static_cast<std::size_t>(column)];
}

QString Text(std::string_view cell) {
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

// One record of a table whose length is right, into a row.
TRegisterRow ReadRecord(const survey::TInputLayout& layout,
                        std::span<const std::string_view> fields, char tableSeparator,
                        const QString& separator) {
    TRegisterRow row;
    TSampleTexts& texts = row.Texts;
    texts.DecimalSeparator = separator;
    texts.Identity = {Text(CellOf(fields, layout.Borehole)), Text(CellOf(fields, layout.Depth)),
                      Text(CellOf(fields, layout.SampleId))};
    for (int k = 1; k <= ClassCount; ++k) {
        texts.Cells[static_cast<std::size_t>(k - 1)] =
            LocaleNumber(CellOf(fields, layout.Fraction[k]), tableSeparator, separator);
    }
    const int columns[ParameterCount] = {
        layout.Parameter[0], layout.Parameter[1], layout.Parameter[2],    layout.Parameter[3],
        layout.Parameter[4], layout.Viscosity,    layout.WaterTemperature};
    for (int i = 0; i < ParameterCount; ++i) {
        texts.Fields[static_cast<std::size_t>(i)] =
            LocaleNumber(CellOf(fields, columns[i]), tableSeparator, separator);
    }
    const std::string_view mode = CellOf(fields, layout.Mode);
    if (survey::SameName(mode, "cumulative")) {
        texts.Mode = CompositionMode::Cumulative;
    } else if (!mode.empty() && !survey::SameName(mode, "percent")) {
        // The batch tool's message for the row: an empty field first, else the mode.
        row.State = TRowState::Unread;
        row.ReadFault = QString::fromStdString(
            survey::CalculateRow(layout, fields, {tableSeparator, true}).Status);
    }
    return row;
}

TRegisterRow Unreadable(const survey::TBatch::TRecord& record, std::size_t headerFields,
                        const QString& separator) {
    TRegisterRow row;
    row.Texts.DecimalSeparator = separator;
    row.State = TRowState::Unread;
    row.ReadFault = QString::fromStdString(survey::ProblemMessage(record, headerFields));
    return row;
}

}  // namespace

survey::TRowOutcome ComputeSampleTexts(const TSampleTexts& texts) {
    const std::array<std::string, RowFieldCount> fields = RowFields(texts);
    const std::array<std::string_view, RowFieldCount> views = Views(fields);
    // The window's number grammar: no digit groups.
    return survey::CalculateRow(RowLayout(), views, {SeparatorChar(texts.DecimalSeparator), false});
}

TImportedTable ImportTable(QByteArray bytes, const QString& separator) {
    TImportedTable table;
    const survey::TDecodedText decoded = survey::DecodeText(bytes.toStdString());
    bytes.clear();
    const std::string_view text = decoded.Text();
    const char delimiter = survey::DetectDelimiter(text);
    const char tableSeparator = delimiter == ';' ? ',' : '.';
    survey::TCsvReader reader(text, delimiter);
    std::vector<std::string_view> fields;
    std::size_t line = 0;
    if (!reader.Next(fields, line)) {
        table.Fault = QStringLiteral("в файле нет строки заголовка");
        return table;
    }
    const survey::THeaderResult header = survey::ReadHeader(fields);
    if (!header.Error.empty()) {
        table.Fault = QString::fromStdString(header.Error);
        return table;
    }
    const survey::TInputLayout& layout = header.Layout;
    while (reader.Next(fields, line)) {
        if (AllEmpty(fields)) {
            continue;  // a spreadsheet's empty line
        }
        if (fields.size() == layout.FieldCount()) {
            table.Rows.push_back(ReadRecord(layout, fields, tableSeparator, separator));
        } else {
            table.Rows.push_back(
                Unreadable({0, fields.size(), line, survey::TRecordProblem::FieldCount},
                           layout.FieldCount(), separator));
        }
    }
    if (const std::optional<std::size_t> quote = reader.OpenQuoteLine()) {
        table.Rows.push_back(Unreadable({0, 0, *quote, survey::TRecordProblem::OpenQuote},
                                        layout.FieldCount(), separator));
    }
    return table;
}

QByteArray ExportTable(const std::vector<TRegisterRow>& rows, const QString& separator,
                       TExportEncoding encoding) {
    survey::TTableFormat format;
    format.Delimiter = separator == QLatin1String(",") ? ';' : ',';
    format.Separator = format.Delimiter == ';' ? ',' : '.';
    std::string out;
    survey::AppendHeader(out, RowLayout(), format);
    for (const TRegisterRow& row : rows) {
        const std::array<std::string, RowFieldCount> fields = RowFields(row.Texts);
        const std::array<std::string_view, RowFieldCount> views = Views(fields);
        if (row.State == TRowState::Computed) {
            survey::AppendRecord(out, RowLayout(), views, row.Outcome, format);
        } else {
            survey::TRowOutcome outcome;
            outcome.Status = StatusText(row).toStdString();
            survey::AppendRecord(out, RowLayout(), views, outcome, format);
        }
    }
    if (encoding == TExportEncoding::Windows1251) {
        survey::Utf8ToWindows1251(out);
    } else {
        out.insert(0, survey::Utf8Bom);
    }
    return QByteArray::fromStdString(out);
}

}  // namespace peskomer
