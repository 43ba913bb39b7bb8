#include "survey/csv_writer.h"

#include <cstdint>
#include <cstring>

namespace peskomer::survey {

namespace {

constexpr std::uint64_t Spread(char c) {
    return 0x0101010101010101ULL * static_cast<unsigned char>(c);
}

// Whether one of the eight bytes of `word` is 0 (a borrow into a byte's top bit that the byte
// did not have).
constexpr bool HasZeroByte(std::uint64_t word) {
    return ((word - 0x0101010101010101ULL) & ~word & 0x8080808080808080ULL) != 0;
}

bool IsSpecial(char c, char delimiter) {
    return c == '"' || c == '\n' || c == '\r' || c == delimiter;
}

}  // namespace

bool NeedsQuotes(std::string_view field, char delimiter) {
    // Eight bytes at a time: a byte equal to one of the four leaves a 0 in the word XORed with
    // that byte spread over eight.
    std::size_t i = 0;
    for (; i + 8 <= field.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, field.data() + i, 8);
        if (HasZeroByte(word ^ Spread('"')) || HasZeroByte(word ^ Spread('\n')) ||
            HasZeroByte(word ^ Spread('\r')) || HasZeroByte(word ^ Spread(delimiter))) {
            return true;
        }
    }
    for (; i < field.size(); ++i) {
        if (IsSpecial(field[i], delimiter)) {
            return true;
        }
    }
    return false;
}

void AppendField(std::string& out, std::string_view field, char delimiter) {
    if (!NeedsQuotes(field, delimiter)) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

}  // namespace peskomer::survey
