// Where a line of the output table goes, cell by cell: numbers with the table's decimal
// separator, texts quoted as the delimiter needs. The cells gather in a buffer of the writer's
// own and reach the string a buffer at a time, one copy for the line instead of a string append
// for every cell.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace peskomer::survey {

class TCellWriter {
public:
    TCellWriter(std::string& out, char delimiter, char separator);
    // Appends what is still in the buffer.
    ~TCellWriter();
    TCellWriter(const TCellWriter&) = delete;
    TCellWriter& operator=(const TCellWriter&) = delete;

    // Starts a cell: the delimiter before every cell of a line but its first.
    void NextCell() {
        if (cell_++ > 0) {
            if (used_ == buffer_.size()) {
                Flush();
            }
            buffer_[used_++] = delimiter_;
        }
    }
    // The shortest text that reads back to `value` (WriteNumber). A line's cell that holds the
    // same double as that cell of this thread's line before copies its text (a class's
    // diameter, a limit, the total of 100 repeat from row to row).
    void Number(double value);
    // The text, in quotes when it holds the delimiter, a quote or a line break.
    void Text(std::string_view text);
    // The same for a text of the program's own, which lives as long as the program (a verdict,
    // a name, a code: a literal): this thread's writers remember its cell by its address, and
    // copy it instead of looking for characters to quote on every line.
    void FixedText(const char* text);
    // Ends the line: CR LF or LF.
    void EndLine(bool crLf);
    // The line so far, for a cell whose text is appended to a string (the remarks' codes,
    // which hold neither the delimiter nor a quote); the next cell follows whatever was
    // appended to it.
    std::string& Out();

private:
    void Put(std::string_view text);
    void Flush();

    std::string& out_;
    char delimiter_;
    char separator_;
    std::size_t cell_ = 0;  // cells started on the line
    std::size_t used_ = 0;
    std::array<char, 2048> buffer_;
};

}  // namespace peskomer::survey
