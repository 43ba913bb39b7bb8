#include "survey/cell_writer.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/number_writer.h"
#include "survey/csv_writer.h"

namespace peskomer::survey {

namespace {

// The text of the double last written in a line's cell: the same bits with the same
// separator are the same text.
struct TNumberText {
    std::uint64_t Bits = 0;
    char Separator = 0;  // 0: nothing written yet
    unsigned char Length = 0;
    std::array<char, MaxNumberLength> Text{};
};

// Writes the text of `value` into the cell's memory.
void Remember(TNumberText& last, double value, char separator) {
    char* const end = WriteNumber(last.Text.data(), value, separator);
    last.Length = static_cast<unsigned char>(end - last.Text.data());
    last.Bits = std::bit_cast<std::uint64_t>(value);
    last.Separator = separator;
}

// One line's worth for each thread, so that the workers share nothing; a cell beyond it is
// written every time.
thread_local std::array<TNumberText, 256> LastNumbers;

// A fixed text's cell as written with a delimiter: its quotes, when it needs them, included.
struct TFixedCell {
    const char* Source = nullptr;
    char Delimiter = 0;
    unsigned char Length = 0;
    std::array<char, 94> Text{};
};

// The program's fixed texts are a few dozen: each has its place here by its address, and
// shares it only with the few that fall on the same place.
thread_local std::array<TFixedCell, 64> FixedCells;

TFixedCell& FixedCellOf(const char* text) {
    const auto address = reinterpret_cast<std::uintptr_t>(text);
    // Fibonacci hashing: the top six bits of the product spread neighbouring addresses.
    return FixedCells[(address * 0x9E3779B97F4A7C15ULL) >> 58];
}

}  // namespace

TCellWriter::TCellWriter(std::string& out, char delimiter, char separator)
    : out_(out), delimiter_(delimiter), separator_(separator) {}

TCellWriter::~TCellWriter() {
    Flush();
}

void TCellWriter::Number(double value) {
    if (buffer_.size() - used_ < MaxNumberLength) {
        Flush();
    }
    char* const at = buffer_.data() + used_;
    const std::size_t cell = cell_ > 0 ? cell_ - 1 : 0;
    if (cell >= LastNumbers.size()) {
        used_ = static_cast<std::size_t>(WriteNumber(at, value, separator_) - buffer_.data());
        return;
    }
    TNumberText& last = LastNumbers[cell];
    if (last.Bits != std::bit_cast<std::uint64_t>(value) || last.Separator != separator_) {
        Remember(last, value, separator_);
    }
    std::memcpy(at, last.Text.data(), MaxNumberLength);
    used_ += last.Length;
}

void TCellWriter::Text(std::string_view text) {
    if (NeedsQuotes(text, delimiter_)) {
        AppendField(Out(), text, delimiter_);
    } else {
        Put(text);
    }
}

void TCellWriter::FixedText(const char* text) {
    TFixedCell& cell = FixedCellOf(text);
    if (cell.Source != text || cell.Delimiter != delimiter_) {
        thread_local std::string field;
        field.clear();
        AppendField(field, text, delimiter_);
        if (field.size() > cell.Text.size()) {
            cell.Source = nullptr;
            Put(field);
            return;
        }
        std::memcpy(cell.Text.data(), field.data(), field.size());
        cell.Length = static_cast<unsigned char>(field.size());
        cell.Source = text;
        cell.Delimiter = delimiter_;
    }
    if (buffer_.size() - used_ < cell.Text.size()) {
        Flush();
    }
    std::memcpy(buffer_.data() + used_, cell.Text.data(), cell.Text.size());
    used_ += cell.Length;
}

void TCellWriter::EndLine(bool crLf) {
    Put(crLf ? std::string_view("\r\n") : std::string_view("\n"));
    cell_ = 0;
}

std::string& TCellWriter::Out() {
    Flush();
    return out_;
}

void TCellWriter::Put(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (text.size() > buffer_.size() - used_) {
        Flush();
        if (text.size() > buffer_.size()) {
            out_.append(text);
            return;
        }
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void TCellWriter::Flush() {
    out_.append(buffer_.data(), used_);
    used_ = 0;
}

}  // namespace peskomer::survey
