/*
 * Turns the values of a table's elements into one delimited text, computing the statistics on the
 * way. Each pair of element and characteristic has a fixed index and a string of its own, so
 * threads share only the counter that hands out indexes. Joining the strings by index then gives
 * the same order whichever thread formed them. Text is built in UTF-8 throughout and converted, if
 * at all, once at the end.
 */
#include "survey/statistics_table.h"

#include <atomic>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/element_statistics.h"
#include "survey/cell_writer.h"
#include "survey/encoding.h"

namespace peskomer::survey {

namespace {

// The order must match the cells AppendLine writes. The nine names from Normative to Design095High
// agree with FigureCount only while there are two design probabilities (5 + 2 * 2); one more needs
// two more names here.
constexpr const char* Columns[] = {"Layer",
                                   "Characteristic",
                                   "N",
                                   "Excluded",
                                   "ExcludedRows",
                                   "Normative",
                                   "Min",
                                   "Max",
                                   "StdDev",
                                   "Variation",
                                   "Design085Low",
                                   "Design085High",
                                   "Design095Low",
                                   "Design095High",
                                   "Warnings"};

constexpr const char* FaultCode = "arithmetic-fault";

void Count(TCellWriter& cell, std::size_t count) {
    cell.NextCell();
    cell.Text(std::to_string(count));
}

// The cell is opened even without a value, so that the later figures stay under their columns.
void Figure(TCellWriter& cell, const std::optional<double>& value) {
    cell.NextCell();
    if (value) {
        cell.Number(*value);
    }
}

// Rows 4 and 17 give "4|17"; without exclusions the text is empty.
std::string ExcludedRows(const TElementStatistics& s) {
    std::string rows;
    for (const TExcludedValue& excluded : s.Excluded) {
        rows += rows.empty() ? "" : "|";
        rows += std::to_string(excluded.Row);
    }
    return rows;
}

std::string WarningCodes(const TElementStatistics& s) {
    std::string codes;
    for (const TRemark& warning : StatisticsWarnings(s)) {
        codes += codes.empty() ? "" : "|";
        codes += warning.Code;
    }
    return codes;
}

// The figures' cells, Normative to Design095High: five, then two for each probability.
constexpr std::size_t FigureCount = 5 + 2 * DesignProbabilities.size();

void Figures(TCellWriter& cell, const TElementStatistics& s) {
    Figure(cell, s.Normative);
    Figure(cell, s.Minimum);
    Figure(cell, s.Maximum);
    Figure(cell, s.StandardDeviation);
    Figure(cell, s.Variation);
    for (std::size_t i = 0; i < DesignProbabilities.size(); ++i) {
        Figure(cell, s.Design ? std::optional((*s.Design)[i].Lower) : std::nullopt);
        Figure(cell, s.Design ? std::optional((*s.Design)[i].Upper) : std::nullopt);
    }
}

void AppendLine(std::string& out, const TTableFormat& format, const std::string& layer,
                const TElementCharacteristic& characteristic,
                const std::vector<TElementValue>& values) {
    // Stays empty when the computation throws, since the assignment is then never reached; the
    // cells below choose their content by that.
    std::optional<TElementStatistics> s;
    bool fault = false;
    try {
        s = ComputeElementStatistics(values, characteristic.Kind);
    } catch (const ArithmeticFault&) {
        fault = true;
    }
    TCellWriter cell{out, format.Delimiter, format.Separator};
    cell.NextCell();
    cell.Text(layer);
    cell.NextCell();
    cell.FixedText(characteristic.Name);
    Count(cell, s ? s->Count : values.size());
    Count(cell, s ? s->Excluded.size() : 0);
    // Opens the ExcludedRows cell for both branches; without statistics it stays empty and the
    // loop adds just the figures' cells.
    cell.NextCell();
    if (s) {
        cell.Text(ExcludedRows(*s));
        Figures(cell, *s);
    } else {
        for (std::size_t i = 0; i < FigureCount; ++i) {
            cell.NextCell();
        }
    }
    cell.NextCell();
    cell.Text(s ? WarningCodes(*s) : fault ? FaultCode : "");
    cell.EndLine(format.CrLf);
}

// Every element's lines, in their order, each taken by whichever thread comes first.
std::vector<std::string> Lines(const TElementValues& values, const TTableFormat& format,
                               unsigned jobs) {
    const std::span<const TElementCharacteristic> characteristics = ElementCharacteristics();
    const std::size_t count = values.Elements().size() * characteristics.size();
    // Sized before any thread starts, so no string moves while another thread appends to its own.
    std::vector<std::string> lines(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment gives each index to one thread only. With 10 characteristics, index
        // 23 is the third element's fourth characteristic.
        for (std::size_t i = next++; i < count; i = next++) {
            const TElementValues::TElement& element = values.Elements()[i / characteristics.size()];
            const std::size_t c = i % characteristics.size();
            AppendLine(lines[i], format, element.Layer, characteristics[c],
                       TElementValues::ValuesOf(element, c));
        }
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the caller works too: 8 jobs for 3 lines start two threads, and 0 or 1
    // job starts none.
    for (unsigned j = 1; j < jobs && j < count; ++j) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            // The lines need no redistribution: the threads already started and the caller draw
            // the remaining indexes from the counter.
            break;
        }
    }
    work();
    // The caller runs out of indexes while others may still be writing their last lines, and they
    // use this function's locals by reference, so all must end before the return.
    for (std::thread& thread : threads) {
        thread.join();
    }
    return lines;
}

}  // namespace

std::string ElementStatisticsTable(const TElementValues& values, const TTableFormat& format,
                                   bool byteOrderMark, unsigned jobs) {
    std::string out;
    {
        TCellWriter cell{out, format.Delimiter, format.Separator};
        for (const char* column : Columns) {
            cell.NextCell();
            cell.Text(column);
        }
        cell.EndLine(format.CrLf);
    }
    for (const std::string& line : Lines(values, format, jobs)) {
        out += line;
    }
    if (format.Windows1251) {
        Utf8ToWindows1251(out);
    } else if (byteOrderMark) {
        out.insert(0, Utf8Bom);
    }
    return out;
}

}  // namespace peskomer::survey
