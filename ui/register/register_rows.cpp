#include "ui/register/register_rows.h"

#include <QHash>
#include <string>

#include "engine/number_text.h"
#include "survey/result_fields.h"
#include "ui/base/utf8.h"
#include "ui/model/assessment_lines.h"
#include "ui/model/captions.h"
#include "ui/model/result_rows.h"
#include "ui/model/verdict_forms.h"
#include "ui/register/register_criteria.h"

namespace peskomer {

namespace {

struct TResultColumn {
    const char* Key;
    const char* Caption;  // nullptr: the result row's short caption
    bool Figure;
};

// The result columns in their order; Shown holds their texts in the same order.
constexpr TResultColumn ResultColumns[] = {
    {"D10", nullptr, true},
    {"D17", nullptr, true},
    {"D60", nullptr, true},
    {"NonUniformity", nullptr, true},
    {"HomogeneityVerdict", nullptr, false},
    {"SuffosionVerdict", nullptr, false},
    {"FrostHeaveClass", nullptr, false},
    {"MaxCarriedDiameter", nullptr, true},
    {"WashoutPercent", nullptr, true},
    {"CriticalGradient", nullptr, true},
    {"CriticalVelocity", nullptr, true},
    {"KSlichter", nullptr, true},
    {"KKozeny", nullptr, true},
    {"KTerzaghiLow", nullptr, true},
    {"KTerzaghiHigh", nullptr, true},
    {"KKrueger", nullptr, true},
    {"SandName", "Грунт", false},
    {"PermeabilityClass", "Водопроницаемость", false},
    {"Remarks", "Замечания", false},
};
constexpr std::size_t ResultColumnCount = std::size(ResultColumns);

// The criteria's columns stand after the figures of the run, before this one.
constexpr std::string_view CriteriaBefore = "SandName";

std::vector<TRegisterColumn> MakeColumns() {
    std::vector<TRegisterColumn> columns;
    columns.push_back({Utf8("№"), TColumnKind::Number, 0, nullptr, true, false, true});
    columns.push_back({Utf8("Выработка"), TColumnKind::Identity, 0, nullptr, false, false, true});
    columns.push_back({Utf8("Глубина, м"), TColumnKind::Identity, 1, nullptr, true, false, true});
    columns.push_back({Utf8("Проба"), TColumnKind::Identity, 2, nullptr, false, false, true});
    columns.push_back({Utf8("Режим"), TColumnKind::Mode, 0, nullptr, false});
    for (int k = 1; k <= ClassCount; ++k) {
        columns.push_back(
            {Utf8(GrainClasses[k].GridCaption), TColumnKind::Cell, k - 1, nullptr, true});
    }
    for (const TParameterCaption& field : ParameterCaptionTable) {
        columns.push_back({Utf8(field.Short), TColumnKind::Field, static_cast<int>(field.Parameter),
                           nullptr, true});
    }
    int index = 0;
    for (const TResultColumn& result : ResultColumns) {
        if (result.Key == CriteriaBefore) {
            int criterion = 0;
            for (const TCriteriaColumn& c : RegisterCriteriaColumns()) {
                columns.push_back(
                    {c.Caption, TColumnKind::Criterion, criterion++, c.Key, c.Figure, !c.Verdict});
            }
        }
        const QString caption = result.Caption ? Utf8(result.Caption) : ShortCaptionOf(result.Key);
        columns.push_back({caption, TColumnKind::Result, index++, result.Key, result.Figure});
    }
    columns.push_back({Utf8("Состояние"), TColumnKind::Status, 0, nullptr, false});
    return columns;
}

const survey::TResultField* FieldOf(const char* key) {
    for (const survey::TResultField& field : survey::ResultFields) {
        if (std::string_view(field.Name) == key) {
            return &field;
        }
    }
    return nullptr;
}

const QString& IdentityText(const TSampleIdentity& identity, int index) {
    return index == 0 ? identity.Borehole : index == 1 ? identity.Depth : identity.SampleId;
}

QString& IdentityText(TSampleIdentity& identity, int index) {
    return index == 0 ? identity.Borehole : index == 1 ? identity.Depth : identity.SampleId;
}

bool Ok(const TRegisterRow& row) {
    return row.State == TRowState::Computed && row.Outcome.Ok;
}

QString ResultText(const TSoilResults& results, const TAssessmentLines& assessment,
                   const std::vector<TResultRow>& rows, const TResultColumn& column) {
    const std::string_view key = column.Key;
    if (const std::optional<TVerdictForm> verdict = ResultVerdictForm(key, results)) {
        return verdict->Short;
    }
    if (key == "SandName") {
        return assessment.SoilName;
    }
    if (key == "PermeabilityClass") {
        return assessment.Permeability;
    }
    if (key == "Remarks") {
        return assessment.Texts.join(QStringLiteral("; "));
    }
    return ResultRowOf(rows, key).Value;
}

}  // namespace

std::span<const TRegisterColumn> RegisterColumns() {
    static const std::vector<TRegisterColumn> columns = MakeColumns();
    return columns;
}

int ColumnOf(TColumnKind kind, int index) {
    const std::span<const TRegisterColumn> columns = RegisterColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].Kind == kind && columns[i].Index == index) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool IsEditable(const TRegisterColumn& column) {
    switch (column.Kind) {
        case TColumnKind::Identity:
        case TColumnKind::Mode:
        case TColumnKind::Cell:
        case TColumnKind::Field:
            return true;
        default:
            return false;
    }
}

bool IsNumberInput(const TRegisterColumn& column) {
    return column.Kind == TColumnKind::Cell || column.Kind == TColumnKind::Field;
}

QString ModeText(CompositionMode mode) {
    return mode == CompositionMode::Percent ? QStringLiteral("процентный")
                                            : QStringLiteral("интегральный");
}

QString EditText(const TSampleTexts& texts, const TRegisterColumn& column) {
    const auto i = static_cast<std::size_t>(column.Index);
    switch (column.Kind) {
        case TColumnKind::Identity:
            return IdentityText(texts.Identity, column.Index);
        case TColumnKind::Mode:
            return ModeText(texts.Mode);
        case TColumnKind::Cell:
            return texts.Cells[i];
        case TColumnKind::Field:
            return texts.Fields[i];
        default:
            return {};
    }
}

void SetCellText(TSampleTexts& texts, const TRegisterColumn& column, const QString& text) {
    const auto i = static_cast<std::size_t>(column.Index);
    switch (column.Kind) {
        case TColumnKind::Identity:
            IdentityText(texts.Identity, column.Index) = text;
            break;
        case TColumnKind::Mode:
            texts.Mode = text == ModeText(CompositionMode::Cumulative) ? CompositionMode::Cumulative
                                                                       : CompositionMode::Percent;
            break;
        case TColumnKind::Cell:
            texts.Cells[i] = text;
            break;
        case TColumnKind::Field:
            texts.Fields[i] = text;
            break;
        default:
            break;
    }
}

QString CellText(const TRegisterRow& row, const TRegisterColumn& column, int place) {
    switch (column.Kind) {
        case TColumnKind::Number:
            return QString::number(place + 1);
        case TColumnKind::Result:
            return Ok(row) ? row.Shown[static_cast<std::size_t>(column.Index)] : QString();
        case TColumnKind::Criterion:
            return Ok(row) ? row.Shown[ResultColumnCount + static_cast<std::size_t>(column.Index)]
                           : QString();
        case TColumnKind::Status:
            return StatusText(row);
        default:
            return EditText(row.Texts, column);
    }
}

QString CellTooltip(const TRegisterRow& row, const TRegisterColumn& column) {
    if (column.Kind == TColumnKind::Status) {
        return StatusText(row);
    }
    if ((column.Kind != TColumnKind::Result && column.Kind != TColumnKind::Criterion) || !Ok(row)) {
        return {};
    }
    const QString separatorText = row.Texts.DecimalSeparator;
    const char separator = separatorText.size() == 1 ? separatorText[0].toLatin1() : '.';
    if (column.Kind == TColumnKind::Criterion) {
        QString tip = CriteriaFigureTooltip(row.Outcome.Stability, column.Index, separator);
        if (tip.isEmpty()) {
            tip = CriteriaVerdictTooltip(row.Outcome.Stability, column.Index);
        }
        return tip.isEmpty() ? CellText(row, column, 0) : tip;
    }
    if (const std::optional<TVerdictForm> verdict =
            ResultVerdictForm(column.Key, row.Outcome.Results)) {
        return verdict->Full;
    }
    const survey::TResultField* field = FieldOf(column.Key);
    if (field == nullptr) {
        return row.Shown[static_cast<std::size_t>(column.Index)];
    }
    std::string text;
    AppendNumber(text, field->Get(row.Outcome.Results), separator);
    return QString::fromStdString(text);
}

QVariant SortKey(const TRegisterRow& row, const TRegisterColumn& column, int place,
                 const TNumberFormat& numbers) {
    if (column.Kind == TColumnKind::Number) {
        return place;
    }
    if (column.Kind == TColumnKind::Result && column.ByValue) {
        const survey::TResultField* field = FieldOf(column.Key);
        return Ok(row) && field != nullptr ? QVariant(field->Get(row.Outcome.Results)) : QVariant();
    }
    if (column.Kind == TColumnKind::Criterion && column.ByValue) {
        const std::optional<double> value =
            Ok(row) ? CriteriaCellValue(row.Outcome.Stability, column.Index) : std::nullopt;
        return value ? QVariant(*value) : QVariant();
    }
    const QString text = CellText(row, column, place);
    if (text.isEmpty()) {
        return {};
    }
    if (column.ByValue) {
        try {
            return numbers.ToDouble(text);
        } catch (const TConversionError&) {
            // not a number in the locale's form; a depth is a text and may have the other
            // separator ("2.5" under a comma locale)
        }
        if (column.Kind == TColumnKind::Identity) {
            const std::string bytes = text.toStdString();
            for (const std::string_view separator : {",", "."}) {
                if (const std::optional<double> number = ParseNumber(bytes, separator)) {
                    return *number;
                }
            }
        }
    }
    return text;  // not a number: sorts as a text, after the numbers
}

QString StatusText(const TRegisterRow& row) {
    QString status;
    switch (row.State) {
        case TRowState::Waiting:
            status = Utf8(WaitingStatus);
            break;
        case TRowState::Cancelled:
            status = Utf8(CancelledStatus);
            break;
        case TRowState::Unread:
            status = row.ReadFault;
            break;
        case TRowState::Computed:
            if (!row.Outcome.Ok) {
                status = QString::fromStdString(row.Outcome.Status);
            }
            break;
    }
    if (row.Duplicate) {
        status = status.isEmpty() ? Utf8(DuplicateStatus)
                                  : status + QStringLiteral("; ") + Utf8(DuplicateStatus);
    }
    return status;
}

void MakeShownTexts(TRegisterRow& row, const TNumberFormat& numbers) {
    row.Shown.clear();
    if (!row.Outcome.Ok) {
        return;
    }
    const std::vector<TResultRow> rows = ResultRows(row.Outcome.Results, numbers);
    const TAssessmentLines assessment =
        AssessmentLines(row.Outcome.Sample, row.Outcome.Results, row.Outcome.Reading);
    for (const TResultColumn& column : ResultColumns) {
        row.Shown.push_back(ResultText(row.Outcome.Results, assessment, rows, column));
    }
    for (int i = 0; i < static_cast<int>(RegisterCriteriaColumns().size()); ++i) {
        row.Shown.push_back(CriteriaCellText(row.Outcome.Stability, i, numbers));
    }
}

void MarkDuplicates(std::vector<TRegisterRow>& rows) {
    QHash<QString, int> seen;
    auto key = [](const TSampleIdentity& identity) {
        return identity.Borehole + QChar(0x1F) + identity.Depth + QChar(0x1F) + identity.SampleId;
    };
    for (const TRegisterRow& row : rows) {
        if (!row.Texts.Identity.IsEmpty()) {
            ++seen[key(row.Texts.Identity)];
        }
    }
    for (TRegisterRow& row : rows) {
        row.Duplicate = !row.Texts.Identity.IsEmpty() && seen.value(key(row.Texts.Identity)) > 1;
    }
}

}  // namespace peskomer
