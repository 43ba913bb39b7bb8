// The statistics of a table's elements as a table of their own, the same bytes for the same
// rows whoever writes it (the batch tool's --statistics, a register's export): a header of
// English names, then one line per element and characteristic, the elements in the order of
// their first rows and the characteristics in ElementCharacteristics' order, with the columns
//   Layer           the element, as its rows' layer cells give it
//   Characteristic  the batch tool's column: "Fraction5", "Porosity", "D10", ...
//   N               the values used, after the exclusion
//   Excluded        how many values the outlier test excluded
//   ExcludedRows    their rows' numbers, separated by "|", by pass and in the rows' order
//   Normative, Min, Max, StdDev, Variation, Design085Low, Design085High, Design095Low,
//   Design095High   the figures of ComputeElementStatistics, each the shortest text of its
//                   double; empty where not formed
//   Warnings        codes separated by "|": "few-values", "high-variation", or
//                   "arithmetic-fault" when a figure lies beyond the range of a double (then
//                   N is the values given, Excluded 0 and no figure is written)
// A characteristic that no row of the element forms has N and Excluded 0 and nothing else.
#pragma once

#include <string>

#include "survey/element_values.h"
#include "survey/record_format.h"

namespace peskomer::survey {

// The table in `format`'s delimiter, decimal separator, line ends and encoding, starting with
// the UTF-8 byte-order mark when `byteOrderMark` (never in Windows-1251). The lines are formed
// on up to `jobs` threads, the caller's among them (an element of many rows takes the outlier
// test some passes over its values), and are the same bytes on any number; a thread the system
// does not give is done without.
std::string ElementStatisticsTable(const TElementValues& values, const TTableFormat& format,
                                   bool byteOrderMark, unsigned jobs = 1);

}  // namespace peskomer::survey
