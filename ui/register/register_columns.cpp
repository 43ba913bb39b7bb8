// The register's column table and the texts of its cells (register_rows.h).
#include "ui/register/register_rows.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "engine/number_text.h"
#include "survey/result_fields.h"
#include "ui/base/utf8.h"
#include "ui/model/assessment_lines.h"
#include "ui/model/captions.h"
#include "ui/model/result_rows.h"
#include "ui/model/verdict_forms.h"

namespace peskomer {

namespace {

// One result column as laid down in the table below. Key is what ResultText and FieldOf compare
// with their own names, so a misspelt key is not caught here but falls through to the general case
// there. Figure tells a column of numbers from one of words.
struct TResultColumn {
    const char* Key;
    const char* Caption;  // nullptr: the result row's short caption
    bool Figure;
};

// The result columns in their order; ShownTexts holds their texts in the same order.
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
// Also the place where the criteria's texts begin in the list of ShownTexts: the 19 results take
// places 0 to 18.
constexpr std::size_t ResultColumnCount = std::size(ResultColumns);

// The criteria's columns stand after the figures of the run, before this one.
constexpr std::string_view CriteriaBefore = "SandName";

// Index carries what SlotOf needs to find the input again: the grain class less one for a cell,
// the parameter's enum value for a field.
void AddInputColumns(std::vector<TRegisterColumn>& columns) {
    columns.push_back({Utf8("Режим"), TColumnKind::Mode, 0, nullptr, false});
    // GrainClasses is read from 1, while the column's Index counts from 0; SlotOf adds the one
    // back.
    for (int k = 1; k <= ClassCount; ++k) {
        columns.push_back(
            {Utf8(GrainClasses[k].GridCaption), TColumnKind::Cell, k - 1, nullptr, true});
    }
    for (const TParameterCaption& field : ParameterCaptionTable) {
        columns.push_back({Utf8(field.Short), TColumnKind::Field, static_cast<int>(field.Parameter),
                           nullptr, true});
    }
}

// Results are numbered by their place in ResultColumns and criteria by their place in
// RegisterCriteriaColumns, in two separate counts. SandName therefore has Index 16 although the
// criteria stand before it in the table, and ResultColumns[Index] still finds it.
void AddResultColumns(std::vector<TRegisterColumn>& columns) {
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
}

// Looks a result up by name and gives nullptr when no field bears it. `key` itself must not be
// null, because it is compared as a string_view.
const survey::TResultField* FieldOf(const char* key) {
    for (const survey::TResultField& field : survey::ResultFields) {
        if (std::string_view(field.Name) == key) {
            return &field;
        }
    }
    return nullptr;
}

// The place of a column's text in the list made by ShownTexts, where the criteria follow all the
// results whatever their order on the screen: criterion 3 is at 19 + 3 = 22. Meaningful for Result
// and Criterion columns only.
std::size_t ShownIndex(const TRegisterColumn& column) {
    return static_cast<std::size_t>(column.Index) +
           (column.Kind == TColumnKind::Criterion ? ResultColumnCount : 0);
}

// A number in either of the separators, for a depth typed as text ("2.5" among "2,5").
std::optional<double> AnyNumber(const QString& text) {
    const std::string bytes = text.toStdString();
    // The comma is tried first, the point only when that reading fails.
    for (const std::string_view separator : {",", "."}) {
        if (const std::optional<double> number = ParseNumber(bytes, separator)) {
            return number;
        }
    }
    return std::nullopt;
}

// The number behind a Result or Criterion column, used for sorting instead of the shown text. The
// criteria are restored from their kept form on each call. Empty when the criterion has no value
// or no result field bears the key.
std::optional<double> FigureValue(const TRowFigures& figures, const TRegisterColumn& column) {
    if (column.Kind == TColumnKind::Criterion) {
        return CriteriaCellValue(RestoredCriteria(figures.Criteria), column.Index);
    }
    const survey::TResultField* field = FieldOf(column.Key);
    return field != nullptr ? std::optional<double>(field->Get(figures.Results)) : std::nullopt;
}

}  // namespace

// ExtraColumnsPlace relies on the order built here: the extras stand directly before Mode. An
// extra's Index is its place in `extras`, which SlotOf later turns into its slot.
std::vector<TRegisterColumn> RegisterColumns(std::span<const QString> extras) {
    std::vector<TRegisterColumn> columns;
    columns.push_back({Utf8("№"), TColumnKind::Number, 0, nullptr, true, false, true});
    columns.push_back({Utf8("Выработка"), TColumnKind::Identity, 0, nullptr, false, false, true});
    columns.push_back({Utf8("Глубина, м"), TColumnKind::Identity, 1, nullptr, true, false, true});
    columns.push_back({Utf8("Проба"), TColumnKind::Identity, 2, nullptr, false, false, true});
    // Here an engineering-geological element's column, when the register has one, frozen with
    // the identity; the extra columns of the table after it, which scroll with the rest.
    for (std::size_t i = 0; i < extras.size(); ++i) {
        columns.push_back({extras[i], TColumnKind::Extra, static_cast<int>(i), nullptr, false});
    }
    AddInputColumns(columns);
    AddResultColumns(columns);
    columns.push_back({Utf8("Состояние"), TColumnKind::Status, 0, nullptr, false});
    return columns;
}

// Where the extra columns begin, or would begin when there are none: Mode follows them directly,
// so the first column of either kind marks the place. For the columns of RegisterColumns that is
// 4, after the number and the three identity columns. With neither kind present the result is the
// count of columns.
int ExtraColumnsPlace(std::span<const TRegisterColumn> columns) {
    const auto extra = std::find_if(columns.begin(), columns.end(), [](const TRegisterColumn& c) {
        return c.Kind == TColumnKind::Extra || c.Kind == TColumnKind::Mode;
    });
    return static_cast<int>(extra - columns.begin());
}

// `index` is the Index within the kind, not a place in the table; the result is the place, or -1
// when there is no such column.
int ColumnOf(std::span<const TRegisterColumn> columns, TColumnKind kind, int index) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].Kind == kind && columns[i].Index == index) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The kinds accepted here are the ones for which SlotOf gives a slot in the row's texts, so a new
// kind of input belongs in both switches.
bool IsEditable(const TRegisterColumn& column) {
    switch (column.Kind) {
        case TColumnKind::Identity:
        case TColumnKind::Extra:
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

// Chooses the columns that TextColumnTexts gathers. Grain cells and fields are left out although
// they are typed in, as are the row number and the computed columns that go by value.
bool IsTextColumn(const TRegisterColumn& column) {
    switch (column.Kind) {
        case TColumnKind::Identity:
        case TColumnKind::Extra:
        case TColumnKind::Mode:
        case TColumnKind::Status:
            return true;
        case TColumnKind::Result:
        case TColumnKind::Criterion:
            return !column.ByValue;
        default:
            return false;
    }
}

// Leads from a column to the slot of its text in the row, undoing the numbering given by
// AddInputColumns and RegisterColumns. Columns that hold no input give NoSlot.
int SlotOf(const TRegisterColumn& column) {
    switch (column.Kind) {
        case TColumnKind::Identity:
            return IdentitySlot(column.Index);
        case TColumnKind::Extra:
            return ExtraSlot(column.Index);
        case TColumnKind::Mode:
            return ModeSlot;
        case TColumnKind::Cell:
            return CellSlot(column.Index + 1);
        case TColumnKind::Field:
            return FieldSlot(static_cast<TParameter>(column.Index));
        default:
            return NoSlot;
    }
}

namespace {

// A computed row's texts that several columns share, formed once for them: a verdict in its
// short form, the criteria restored once, the sand's name and remarks assessed once.
class TRowWords {
public:
    // Only references are kept, so the figures and the number format must outlive this object.
    TRowWords(const TRowFigures& figures, const TNumberFormat& numbers)
        : figures_(figures), numbers_(numbers) {}

    // For Result and Criterion columns only: another kind's Index belongs to a different table and
    // would pick a wrong entry of ResultColumns or run past its end.
    QString Text(const TRegisterColumn& column) {
        return column.Kind == TColumnKind::Criterion ? CriterionText(column.Index)
                                                     : ResultText(ResultColumns[column.Index]);
    }

    // Verdicts are tried first, by key, then the three texts that come from the assessment;
    // whatever is left is formatted as a plain result value.
    QString ResultText(const TResultColumn& column) {
        const std::string_view key = column.Key;
        if (const std::optional<TVerdictForm> verdict = ResultVerdictForm(key, figures_.Results)) {
            return verdict->Short;
        }
        if (key == "SandName") {
            return Assessment().SoilName;
        }
        if (key == "PermeabilityClass") {
            return Assessment().Permeability;
        }
        if (key == "Remarks") {
            return Assessment().Texts.join(QStringLiteral("; "));
        }
        return ResultValue(figures_.Results, key, numbers_);
    }

    QString CriterionText(int index) { return CriteriaCellText(Stability(), index, numbers_); }

private:
    // Restored at the first request and kept, so that the criterion cells of a row share one
    // restoration and a row not asked for them pays nothing. The reference is valid as long as
    // this object lives.
    const TInternalStability& Stability() {
        if (!stability_) {
            stability_ = RestoredCriteria(figures_.Criteria);
        }
        return *stability_;
    }

    // Made at the first request, as SandName, PermeabilityClass and Remarks all draw on the same
    // assessment.
    const TAssessmentLines& Assessment() {
        if (!assessment_) {
            assessment_ = AssessmentLines(figures_.Sample, figures_.Results, figures_.Reading);
        }
        return *assessment_;
    }

    const TRowFigures& figures_;
    const TNumberFormat& numbers_;
    std::optional<TInternalStability> stability_;
    std::optional<TAssessmentLines> assessment_;
};

}  // namespace

// Forms the texts of a row's computed columns, results first and criteria after them. ShownIndex
// counts on this order, so the two must change together.
std::vector<QString> ShownTexts(const TRowFigures& figures, const TNumberFormat& numbers) {
    std::vector<QString> shown;
    TRowWords words(figures, numbers);
    for (const TResultColumn& column : ResultColumns) {
        shown.push_back(words.ResultText(column));
    }
    for (int i = 0; i < static_cast<int>(RegisterCriteriaColumns().size()); ++i) {
        shown.push_back(words.CriterionText(i));
    }
    return shown;
}

// `shown` is the row's list from ShownTexts. It may be empty, and a computed cell then comes out
// empty instead of reading past the end. `place` counts from 0, so the first row shows 1.
QString CellText(const TRegisterRow& row, const TRegisterColumn& column, int place,
                 const TRegisterLayout& layout, std::span<const QString> shown) {
    switch (column.Kind) {
        case TColumnKind::Number:
            return QString::number(place + 1);
        case TColumnKind::Result:
        case TColumnKind::Criterion:
            return ShownIndex(column) < shown.size() ? shown[ShownIndex(column)] : QString();
        case TColumnKind::Status:
            return StatusText(row);
        default:
            return layout.Shown(row.Texts, SlotOf(column));
    }
}

// The tooltip gives more than the cell has room for: the full form of a verdict, or the number as
// AppendNumber writes it. Input columns and rows without figures have none.
QString CellTooltip(const TRegisterRow& row, const TRegisterColumn& column, int place,
                    const TRegisterLayout& layout, std::span<const QString> shown) {
    if (column.Kind == TColumnKind::Status) {
        return StatusText(row);
    }
    if ((column.Kind != TColumnKind::Result && column.Kind != TColumnKind::Criterion) ||
        !row.Figures) {
        return {};
    }
    const QString& separatorText = layout.LocaleSeparator();
    // AppendNumber is given a single character, so a separator of any other length falls back to
    // the point.
    const char separator = separatorText.size() == 1 ? separatorText[0].toLatin1() : '.';
    if (column.Kind == TColumnKind::Criterion) {
        const TInternalStability stability = RestoredCriteria(row.Figures->Criteria);
        // A verdict, a soil group or a missing value gives no figure tooltip. The verdict's full
        // form is tried next, and a group ends up with the cell's own text.
        QString tip = CriteriaFigureTooltip(stability, column.Index, separator);
        if (tip.isEmpty()) {
            tip = CriteriaVerdictTooltip(stability, column.Index);
        }
        return tip.isEmpty() ? CellText(row, column, place, layout, shown) : tip;
    }
    if (const std::optional<TVerdictForm> verdict =
            ResultVerdictForm(column.Key, row.Figures->Results)) {
        return verdict->Full;
    }
    const survey::TResultField* field = FieldOf(column.Key);
    // A key outside the survey's result fields has no number to write out, so the cell's text
    // serves.
    if (field == nullptr) {
        return CellText(row, column, place, layout, shown);
    }
    std::string text;
    AppendNumber(text, field->Get(row.Figures->Results), separator);
    return QString::fromStdString(text);
}

// The text of one cell when no `shown` list is at hand. A TRowWords is made for this call alone,
// so reading many columns of a row this way repeats the restoring and assessing that
// TextColumnTexts does once.
QString ColumnText(const TRegisterRow& row, const TRegisterColumn& column, int place,
                   const TRegisterLayout& layout, const TNumberFormat& numbers) {
    if (column.Kind != TColumnKind::Result && column.Kind != TColumnKind::Criterion) {
        return CellText(row, column, place, layout, {});
    }
    return row.Figures ? TRowWords(*row.Figures, numbers).Text(column) : QString();
}

// The list does not line up with `columns`: columns that are not text are skipped, and so are
// computed ones when the row has no figures, while an empty input text still takes its place.
std::vector<QString> TextColumnTexts(const TRegisterRow& row,
                                     std::span<const TRegisterColumn> columns, int place,
                                     const TRegisterLayout& layout, const TNumberFormat& numbers) {
    std::vector<QString> texts;
    // Optional because TRowWords binds to the figures, which a row may lack.
    std::optional<TRowWords> words;
    if (row.Figures) {
        words.emplace(*row.Figures, numbers);
    }
    for (const TRegisterColumn& column : columns) {
        if (!IsTextColumn(column)) {
            continue;
        }
        const bool result =
            column.Kind == TColumnKind::Result || column.Kind == TColumnKind::Criterion;
        if (!result) {
            texts.push_back(CellText(row, column, place, layout, {}));
        } else if (words) {
            texts.push_back(words->Text(column));
        }
    }
    return texts;
}

// The key holds a number or a text, not both. A computed column of a row without figures gives
// neither, and so does a figure that has no value.
TSortValue SortValue(const TRegisterRow& row, const TRegisterColumn& column, int place,
                     const TRegisterLayout& layout, const TNumberFormat& numbers) {
    if (column.Kind == TColumnKind::Number) {
        return {place, {}};
    }
    if (column.Kind == TColumnKind::Result || column.Kind == TColumnKind::Criterion) {
        if (!row.Figures) {
            return {};
        }
        if (column.ByValue) {
            return {FigureValue(*row.Figures, column), {}};
        }
        return {std::nullopt, ColumnText(row, column, place, layout, numbers)};
    }
    const QString text = CellText(row, column, place, layout, {});
    if (text.isEmpty() || !column.ByValue) {
        return {std::nullopt, text};
    }
    const int slot = SlotOf(column);
    // Number slots are read by the layout; other columns that sort by value go through AnyNumber,
    // so depths typed as "2,5" and "2.5" both count as 2.5.
    const std::optional<double> number =
        IsNumberSlot(slot) ? layout.Number(row.Texts, slot) : AnyNumber(text);
    // Not a number: sorts as a text, after the numbers.
    return number ? TSortValue{number, {}} : TSortValue{std::nullopt, text};
}

}  // namespace peskomer
