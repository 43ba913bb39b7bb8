// The register's column of a result or criterion by its key, for the tests that read a cell of
// a named figure or verdict.
#pragma once

#include <span>
#include <string_view>

#include "ui/register/register_model.h"

namespace peskomer::testing {

// The place of the column whose Key is `key` ("D10", "HomogeneityVerdict", "KezdiVerdict"),
// or -1.
inline int ResultColumn(const TRegisterModel& model, std::string_view key) {
    const std::span<const TRegisterColumn> columns = model.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].Key != nullptr && columns[i].Key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace peskomer::testing
