// Which input column holds which value, found by name in the header row.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sample_fields.h"
#include "engine/soil_model.h"

namespace peskomer::survey {

inline constexpr int NoColumn = -1;

struct TInputLayout {
    std::vector<std::string> Names;  // the header's fields as written
    ByClass<int> Fraction{};         // column of Fraction1..Fraction11
    std::array<int, std::size(RequiredParameters)> Parameter{};
    int Viscosity = NoColumn;
    int WaterTemperature = NoColumn;
    int Mode = NoColumn;
    int TargetVelocity = NoColumn;
    // The sample's identity, texts that are carried through like any other column.
    int Borehole = NoColumn;
    int Depth = NoColumn;
    int SampleId = NoColumn;
    std::vector<int> Carried;  // columns written out again, in their order

    std::size_t FieldCount() const { return Names.size(); }
    // The column of SampleParameters[i], i = 0..6.
    int SampleParameterColumn(int i) const;
    bool HasInverse() const { return TargetVelocity != NoColumn; }
};

// The layout of a header row, or an error: a required column missing (every FractionN and
// parameter, and Viscosity or WaterTemperature), or a column named twice. Names are compared
// without regard to ASCII case and to blanks around them, and each column may also go by its
// Russian name (ColumnAliases: "Пористость", "Меньше 0,005", "Выработка", ...). A column named
// like an output column is not carried: the new result takes its place.
struct THeaderResult {
    TInputLayout Layout;
    std::string Error;  // empty when the header is good
};
THeaderResult ReadHeader(std::span<const std::string_view> names);

}  // namespace peskomer::survey
