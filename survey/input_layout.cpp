/*
 * Matches the fields of a header row to the columns the tool reads and records their indices in a
 * TInputLayout. ReadColumns lists each known name with a pointer to the place for its index;
 * ReadHeader clears these places, fills them from the names and then checks which required ones
 * are still NoColumn. The class columns depend on the sieve sheet, so that check can run only
 * after the whole header is matched.
 */
#include "survey/input_layout.h"

#include <string>
#include <utility>

#include "survey/names.h"
#include "survey/output_columns.h"

namespace peskomer::survey {

namespace {

enum class TNeed {
    Required,
    Class,  // required, unless the table has a sieve sheet and none of the class columns
    Optional,
};

// A column the tool reads: its name and where its index goes.
struct TReadColumn {
    std::string Name;
    // Points into the layout given to ReadColumns, which must stay in place while the list is
    // used.
    int* Index;
    TNeed Need;
};

void AddSheetColumns(TSheetColumns& sheet, std::vector<TReadColumn>& columns) {
    constexpr TNeed Optional = TNeed::Optional;
    columns.push_back({"SampleMass", &sheet.SampleMass, Optional});
    columns.push_back({"WashedMass", &sheet.WashedMass, Optional});
    for (int i = 0; i < CoarseSieveCount; ++i) {
        columns.push_back(
            {RetainedColumnName(CoarseSieves[i]), &sheet.CoarseRetained[i], Optional});
    }
    for (int i = 0; i < MainSieveCount; ++i) {
        columns.push_back({RetainedColumnName(MainSieves[i]), &sheet.Retained[i], Optional});
    }
    columns.push_back({"Pan", &sheet.Pan, Optional});
    for (int i = 0; i < FineBoundCount; ++i) {
        columns.push_back({FinerColumnName(FineBounds[i]), &sheet.FinerThan[i], Optional});
    }
    columns.push_back({"Roundness", &sheet.Roundness, Optional});
}

// The order here decides which missing column is reported first: the classes, then the required
// parameters.
std::vector<TReadColumn> ReadColumns(TInputLayout& layout) {
    std::vector<TReadColumn> columns;
    for (int k = 1; k <= ClassCount; ++k) {
        columns.push_back({"Fraction" + std::to_string(k), &layout.Fraction[k], TNeed::Class});
    }
    for (std::size_t i = 0; i < std::size(RequiredParameters); ++i) {
        columns.push_back({RequiredParameters[i].Name, &layout.Parameter[i], TNeed::Required});
    }
    const std::pair<const char*, int*> optional[] = {
        {"Viscosity", &layout.Viscosity}, {"WaterTemperature", &layout.WaterTemperature},
        {"Mode", &layout.Mode},           {"TargetVelocity", &layout.TargetVelocity},
        {"Borehole", &layout.Borehole},   {"Depth", &layout.Depth},
        {"SampleId", &layout.SampleId},   {"Layer", &layout.Layer},
    };
    for (const auto& [name, index] : optional) {
        columns.push_back({name, index, TNeed::Optional});
    }
    AddSheetColumns(layout.Sheet, columns);
    return columns;
}

bool AnyClassColumn(const TInputLayout& layout) {
    for (int k = 1; k <= ClassCount; ++k) {
        if (layout.Fraction[k] != NoColumn) {
            return true;
        }
    }
    return false;
}

bool Needed(const TReadColumn& column, bool classesNeeded) {
    return column.Need == TNeed::Required || (column.Need == TNeed::Class && classesNeeded);
}

}  // namespace

// The parameters past the required ones are Viscosity and WaterTemperature, told apart by the
// member they fill. The result may be NoColumn for one of them.
int TInputLayout::SampleParameterColumn(int i) const {
    if (i < static_cast<int>(Parameter.size())) {
        return Parameter[static_cast<std::size_t>(i)];
    }
    return SampleParameters[i].Member == &TSoilSample::Viscosity ? Viscosity : WaterTemperature;
}

// `column` must be a real index: NoColumn would turn into a huge one.
std::string TInputLayout::ColumnName(int column) const {
    return std::string(TrimBlanks(Names[static_cast<std::size_t>(column)]));
}

THeaderResult ReadHeader(std::span<const std::string_view> names) {
    THeaderResult result;
    TInputLayout& layout = result.Layout;
    std::vector<TReadColumn> columns = ReadColumns(layout);
    // The arrays in the layout start at 0, which is a valid column, so each place is set to
    // NoColumn before matching.
    for (const TReadColumn& column : columns) {
        *column.Index = NoColumn;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        layout.Names.emplace_back(names[i]);
        const int index = static_cast<int>(i);
        for (const TReadColumn& column : columns) {
            if (!NamesColumn(names[i], column.Name)) {
                continue;
            }
            // A column's own name and its alias count as the same column, so "Porosity" beside
            // "Пористость" is refused as well.
            if (*column.Index != NoColumn) {
                result.Error = "столбец " + column.Name + " назван в заголовке дважды";
                return result;
            }
            *column.Index = index;
        }
        if (!IsOutputColumnName(names[i])) {
            layout.Carried.push_back(index);
        }
    }
    // One class column makes them all required: a sheet with only Fraction3 fails on Fraction1,
    // while a sheet with no class column passes.
    const bool classesNeeded = !layout.HasSheet() || AnyClassColumn(layout);
    for (const TReadColumn& column : columns) {
        if (Needed(column, classesNeeded) && *column.Index == NoColumn) {
            result.Error = "в заголовке нет столбца " + column.Name;
            return result;
        }
    }
    // Both columns are optional in the list, so the rule that at least one is present needs its
    // own check; having both is accepted.
    if (layout.Viscosity == NoColumn && layout.WaterTemperature == NoColumn) {
        result.Error = "в заголовке нет ни столбца Viscosity, ни столбца WaterTemperature";
    }
    return result;
}

}  // namespace peskomer::survey
