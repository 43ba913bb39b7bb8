// A whole table computed: header, rows on every core, lines written in the input's order.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "survey/element_values.h"
#include "survey/encoding.h"
#include "survey/ordered_pool.h"
#include "survey/record_format.h"

namespace peskomer::survey {

class TOutputSink {
public:
    virtual void Write(std::string_view bytes) = 0;

protected:
    ~TOutputSink() = default;
};

struct TTableOptions {
    unsigned Jobs = 1;  // threads that compute rows; 1 computes on the caller's thread
    // The output's encoding: Utf8WithBom starts it with the byte-order mark.
    TextEncoding Encoding = TextEncoding::Utf8;
    // Numbers with digit groups, as a spreadsheet writes them: "2 560,4" is 2560.4.
    bool DigitGroups = true;
    TThreadStarter StartThread;  // how worker threads are started; empty: std::thread
    // When given, the element values of the completed rows with a layer are added to it in the
    // rows' order, for the elements' statistics (ElementStatisticsTable).
    TElementValues* Elements = nullptr;
};

struct TTableSummary {
    std::string HeaderError;    // not empty: the table was not computed, nothing was written
    std::size_t Rows = 0;       // rows after the header, empty ones aside
    std::size_t EmptyRows = 0;  // rows of empty fields only, written back empty
    std::size_t Failed = 0;     // rows whose Status is not ok
    std::vector<std::string> Problems;  // rows that could not be read, with their lines
    // Worker threads that computed the rows: Jobs, fewer when the system gave no more, 0 when
    // they were computed on the caller's thread (one job, or no thread to be had).
    unsigned Threads = 0;
    TTableFormat Format;  // how the output was written: delimiter, separator, line ends
};

// Told, after each batch of rows is written, how many bytes of the text those rows and the ones
// before them took up.
using TProgressCallback = std::function<void(std::size_t bytesDone)>;

// Computes the UTF-8 table `text` into `sink`. The delimiter comes from the header line, the
// decimal separator of its cells, read and written, from the table (TableDecimalSeparator),
// and the line ends from the header's line: CR LF when it ends so, else LF. `progress`, when
// not empty, hears of every batch written. Throws what the sink throws.
TTableSummary RunTable(std::string_view text, const TTableOptions& options, TOutputSink& sink,
                       const TProgressCallback& progress = {});

}  // namespace peskomer::survey
