// The characteristic values of a table's rows gathered by engineering-geological element
// (ИГЭ): each completed row's figures of ElementCharacteristics, kept as the rows come back in
// their order, so that the statistics are formed at the end from some three hundred bytes a
// row instead of whole outcomes.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/element_characteristics.h"
#include "survey/row_outcome.h"

namespace peskomer::survey {

// The number of characteristics, ElementCharacteristics().size().
std::size_t ElementValueCount();

// An ok row's values of ElementCharacteristics, in their order: the doubles its output cells are
// written from (the contents as the run used them), NaN where the row forms no value (an empty
// criteria figure). `values` has ElementValueCount() places.
void RowElementValues(const TRowOutcome& row, std::span<double> values);

// The element of a row: its layer cell without the blanks around it, compared as typed; an
// empty one is no element.
std::string_view ElementOfCell(std::string_view cell);

class TElementValues {
public:
    struct TElement {
        std::string Layer;
        std::vector<std::size_t> Rows;  // the rows' numbers, in the order added
        // By characteristic: one value a row, NaN where the row forms none. In blocks, which
        // never hold a copy of the whole while they grow.
        std::vector<std::deque<double>> Values;
    };

    // Adds a row's values (RowElementValues) to the element of `layer` (ElementOfCell; none:
    // nothing is added), a new element after those seen before.
    void Add(std::string_view layer, std::size_t row, std::span<const double> values);
    // The same for an ok row's outcome.
    void Add(std::string_view layer, std::size_t row, const TRowOutcome& outcome);

    // In the order of their first rows.
    const std::vector<TElement>& Elements() const { return elements_; }

    // The rows' values of characteristic `c` (an index of ElementCharacteristics) in `element`,
    // in the rows' order, those that form none left out: what ComputeElementStatistics takes.
    static std::vector<TElementValue> ValuesOf(const TElement& element, std::size_t c);

private:
    std::vector<TElement> elements_;
    std::unordered_map<std::string, std::size_t> index_;  // by Layer
    std::size_t last_ = 0;  // the element added to last: the next row's, mostly
};

}  // namespace peskomer::survey
