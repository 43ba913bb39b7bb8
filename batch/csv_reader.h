// Reading a CSV table record by record (RFC 4180: a quoted field may hold the delimiter,
// doubled quotes and line breaks) over libcsv, with the line on which each record starts.
#pragma once

#include <csv.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace peskomer::batch {

// The delimiter of a table, from its first record: ';' when that line has more semicolons
// than commas outside quotes, otherwise ','.
char DetectDelimiter(std::string_view text);

// Receives the records field by field, as they are parsed: the text of each field (valid
// during the call), then the end of its record with the line (1 = first line of the text)
// where the record started. Blank lines are not records.
class TRecordSink {
public:
    virtual void Field(std::string_view text) = 0;
    virtual void EndRecord(std::size_t line) = 0;
    // The fields since the last end of a record are not a record: a quote left open.
    virtual void DropRecord() = 0;

protected:
    ~TRecordSink() = default;
};

class TCsvReader {
public:
    explicit TCsvReader(char delimiter);
    ~TCsvReader();
    TCsvReader(const TCsvReader&) = delete;
    TCsvReader& operator=(const TCsvReader&) = delete;

    // Parses the next piece of the text; records may span pieces.
    void Feed(std::string_view bytes, TRecordSink& sink);
    // Ends the text: a last record without a line break is delivered. When a quoted field is
    // still open, its record is dropped and the line where its quote opened is returned.
    // The reader takes no text after it.
    std::optional<std::size_t> Finish(TRecordSink& sink);

private:
    static void OnField(void* data, std::size_t length, void* self);
    static void OnRecordEnd(int terminator, void* self);

    csv_parser parser_{};
    TRecordSink* sink_ = nullptr;
    bool dropping_ = false;       // after an open quote: what the parser still reports is dropped
    std::size_t fields_ = 0;      // fields of the record in progress
    std::size_t line_ = 1;        // line of the next byte the parser reports
    std::size_t recordLine_ = 1;  // line where the current record started
    std::size_t recordEnds_ = 0;  // record ends reported, blank lines included
    bool afterCarriageReturn_ = false;  // the last event was a record ended by CR
};

}  // namespace peskomer::batch
