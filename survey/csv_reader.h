// Reading a CSV table record by record (RFC 4180: a quoted field may hold the delimiter,
// doubled quotes and line breaks), with the line on which each record starts. Works on the
// whole text in memory: a field is a view into it, or, when it held doubled quotes, into the
// reader's own storage.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peskomer::survey {

// The delimiter of a table, from its first record as TCsvReader takes it (blank lines before
// it skipped, the reader's own quoting): ';' when read with ';' that record has more fields
// than with ',', otherwise ','.
char DetectDelimiter(std::string_view text);

class TCsvReader {
public:
    TCsvReader(std::string_view text, char delimiter);

    // The next record into `fields`, and the line (1 = the text's first) where it starts;
    // false at the end of the text. Blank lines are not records. Line breaks count as one
    // each, whether CR LF, LF or a lone CR. A quote inside an unquoted field is a plain
    // character, and so is text after a closing quote up to the next delimiter. A quoted
    // field still open at the end of the text ends the reading: its record is not returned,
    // and OpenQuoteLine tells where the quote opened.
    bool Next(std::vector<std::string_view>& fields, std::size_t& line);

    std::optional<std::size_t> OpenQuoteLine() const { return openQuoteLine_; }
    // Bytes of the text read so far.
    std::size_t Offset() const { return position_; }
    // Whether `field` lies in the text; otherwise it is valid until the next call of Next.
    bool InText(std::string_view field) const {
        return field.data() >= text_.data() && field.data() <= text_.data() + text_.size();
    }

private:
    bool AtLineBreak() const;
    void SkipLineBreak();
    std::string_view Unquoted();
    bool Quoted(std::string_view& field);

    std::string_view text_;
    char delimiter_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    std::optional<std::size_t> openQuoteLine_;
    std::deque<std::string> unescaped_;  // fields that held doubled quotes, for one record
};

}  // namespace peskomer::survey
