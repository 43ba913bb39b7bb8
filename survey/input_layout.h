// Which input column holds which value, found by name in the header row.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sample_fields.h"
#include "engine/sieve_analysis.h"
#include "engine/soil_model.h"

namespace peskomer::survey {

inline constexpr int NoColumn = -1;

// The columns of a laboratory's sieve analysis sheet (TSieveSheet), each optional.
struct TSheetColumns {
    int SampleMass = NoColumn;  // m, g: the table has a sheet with this column
    int WashedMass = NoColumn;  // m_w, g; a filled cell: the sample was washed
    std::array<int, CoarseSieveCount> CoarseRetained{};  // g on 200 ... 20 mm
    std::array<int, MainSieveCount> Retained{};          // g on 10 ... 0.1 mm
    int Pan = NoColumn;                                  // g
    std::array<int, FineBoundCount> FinerThan{};         // % finer than 0.05, 0.01, 0.005 mm
    int Roundness = NoColumn;  // the fragments: "окатанные" or "неокатанные"
};

struct TInputLayout {
    std::vector<std::string> Names;  // the header's fields as written
    ByClass<int> Fraction{};         // column of Fraction1..Fraction11
    std::array<int, std::size(RequiredParameters)> Parameter{};
    int Viscosity = NoColumn;
    int WaterTemperature = NoColumn;
    int Mode = NoColumn;
    int TargetVelocity = NoColumn;
    // The sample's identity and its element (ИГЭ), texts that are carried through like any
    // other column.
    int Borehole = NoColumn;
    int Depth = NoColumn;
    int SampleId = NoColumn;
    int Layer = NoColumn;
    TSheetColumns Sheet;
    std::vector<int> Carried;  // columns written out again, in their order

    std::size_t FieldCount() const { return Names.size(); }
    // The column of SampleParameters[i], i = 0..6.
    int SampleParameterColumn(int i) const;
    bool HasInverse() const { return TargetVelocity != NoColumn; }
    // A table with SampleMass has a sieve sheet on its rows; it may lack the class columns.
    bool HasSheet() const { return Sheet.SampleMass != NoColumn; }
    bool HasClasses() const { return Fraction[1] != NoColumn; }
    // The output adds Fraction1 ... Fraction11 for the contents of the rows' sheets.
    bool AddsClasses() const { return HasSheet() && !HasClasses(); }
    // The column's name as the header writes it, without the blanks around it.
    std::string ColumnName(int column) const;
};

// The cell of `column` in a row's fields; empty for NoColumn.
inline std::string_view CellAt(std::span<const std::string_view> fields, int column) {
    return column == NoColumn ? std::string_view() : fields[static_cast<std::size_t>(column)];
}

// The layout of a header row, or an error: a required column missing (every FractionN and
// parameter, and Viscosity or WaterTemperature; with SampleMass the class columns are all
// there or none), or a column named twice. Names are compared without regard to ASCII case and
// to blanks around them, and each column may also go by its Russian name (ColumnAliases:
// "Пористость", "Меньше 0,005", "Выработка", "Масса пробы, г", ...). A column named like an
// output column is not carried: the new result takes its place.
struct THeaderResult {
    TInputLayout Layout;
    std::string Error;  // empty when the header is good
};
THeaderResult ReadHeader(std::span<const std::string_view> names);

}  // namespace peskomer::survey
