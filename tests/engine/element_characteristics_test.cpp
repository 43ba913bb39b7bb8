// The characteristics of an element's statistics: which limit of V each one takes. Their names,
// order and values are checked against the batch tool's output in the survey's tests.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/element_characteristics.h"

namespace peskomer {
namespace {

TEST(ElementCharacteristics, PorosityAndTheSpecificWeightsTakeTheNarrowLimit) {
    const std::set<std::string> narrow = {"Porosity", "RockUnitWeight", "WaterUnitWeight"};
    std::set<std::string> names;
    for (const TElementCharacteristic& c : ElementCharacteristics()) {
        EXPECT_TRUE(names.insert(c.Name).second) << c.Name << " twice";
        const bool isNarrow = c.Kind == CharacteristicKind::PorosityOrWeight;
        EXPECT_EQ(isNarrow, narrow.count(c.Name) == 1) << c.Name;
        EXPECT_EQ(VariationLimit(c.Kind), isNarrow ? 0.15 : 0.30) << c.Name;
    }
    EXPECT_EQ(names.size(), 38u);
}

}  // namespace
}  // namespace peskomer
