/*
 * Turns a row's outcome into one double per characteristic and gathers these by the text of its
 * layer cell, column by column. The Add that takes an outcome computes the values and hands them
 * to the Add that takes a span, which finds or creates the element through index_ and last_.
 * ValuesOf later pairs a column with the row numbers and drops the NaN places.
 */
#include "survey/element_values.h"

#include <cmath>
#include <limits>
#include <optional>

#include "survey/names.h"

namespace peskomer::survey {

std::size_t ElementValueCount() {
    return ElementCharacteristics().size();
}

void RowElementValues(const TRowOutcome& row, std::span<double> values) {
    const TElementRow element{row.Sample, row.Results, row.Stability};
    const std::span<const TElementCharacteristic> characteristics = ElementCharacteristics();
    for (std::size_t c = 0; c < characteristics.size(); ++c) {
        values[c] =
            characteristics[c].Value(element).value_or(std::numeric_limits<double>::quiet_NaN());
    }
}

std::string_view ElementOfCell(std::string_view cell) {
    return TrimBlanks(cell);
}

void TElementValues::Add(std::string_view layer, std::size_t row, std::span<const double> values) {
    layer = ElementOfCell(layer);
    if (layer.empty()) {
        return;
    }
    // The map is consulted only when the layer differs from the previous row's. The emptiness test
    // comes first because last_ is 0 even before there is an element.
    if (elements_.empty() || elements_[last_].Layer != layer) {
        const auto [at, added] = index_.try_emplace(std::string(layer), elements_.size());
        if (added) {
            elements_.push_back(
                {std::string(layer), {}, std::vector<std::deque<double>>(values.size())});
        }
        last_ = at->second;
    }
    TElement& element = elements_[last_];
    // Rows and the columns grow together, NaN included, so that place i of a column belongs to
    // Rows[i].
    element.Rows.push_back(row);
    for (std::size_t c = 0; c < values.size(); ++c) {
        element.Values[c].push_back(values[c]);
    }
}

void TElementValues::Add(std::string_view layer, std::size_t row, const TRowOutcome& outcome) {
    std::vector<double> values(ElementValueCount());
    RowElementValues(outcome, values);
    Add(layer, row, values);
}

std::vector<TElementValue> TElementValues::ValuesOf(const TElement& element, std::size_t c) {
    std::vector<TElementValue> values;
    const std::deque<double>& column = element.Values[c];
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (!std::isnan(column[i])) {
            values.push_back({element.Rows[i], column[i]});
        }
    }
    return values;
}

}  // namespace peskomer::survey
