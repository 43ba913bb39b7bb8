#include "survey/input_layout.h"

#include <string>

#include "survey/names.h"
#include "survey/output_columns.h"

namespace peskomer::survey {

namespace {

// A column the tool reads: its name and where its index goes.
struct TReadColumn {
    std::string Name;
    int* Index;
    bool Required;
};

std::vector<TReadColumn> ReadColumns(TInputLayout& layout) {
    std::vector<TReadColumn> columns;
    for (int k = 1; k <= ClassCount; ++k) {
        columns.push_back({"Fraction" + std::to_string(k), &layout.Fraction[k], true});
    }
    for (std::size_t i = 0; i < std::size(RequiredParameters); ++i) {
        columns.push_back({RequiredParameters[i].Name, &layout.Parameter[i], true});
    }
    columns.push_back({"Viscosity", &layout.Viscosity, false});
    columns.push_back({"WaterTemperature", &layout.WaterTemperature, false});
    columns.push_back({"Mode", &layout.Mode, false});
    columns.push_back({"TargetVelocity", &layout.TargetVelocity, false});
    columns.push_back({"Borehole", &layout.Borehole, false});
    columns.push_back({"Depth", &layout.Depth, false});
    columns.push_back({"SampleId", &layout.SampleId, false});
    return columns;
}

}  // namespace

int TInputLayout::SampleParameterColumn(int i) const {
    if (i < static_cast<int>(Parameter.size())) {
        return Parameter[static_cast<std::size_t>(i)];
    }
    return SampleParameters[i].Member == &TSoilSample::Viscosity ? Viscosity : WaterTemperature;
}

THeaderResult ReadHeader(std::span<const std::string_view> names) {
    THeaderResult result;
    TInputLayout& layout = result.Layout;
    std::vector<TReadColumn> columns = ReadColumns(layout);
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
    for (const TReadColumn& column : columns) {
        if (column.Required && *column.Index == NoColumn) {
            result.Error = "в заголовке нет столбца " + column.Name;
            return result;
        }
    }
    if (layout.Viscosity == NoColumn && layout.WaterTemperature == NoColumn) {
        result.Error = "в заголовке нет ни столбца Viscosity, ни столбца WaterTemperature";
    }
    return result;
}

}  // namespace peskomer::survey
