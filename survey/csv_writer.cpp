#include "survey/csv_writer.h"

#include <cstdint>
#include <cstring>

namespace peskomer::survey {

namespace {

constexpr std::uint64_t Ones = 0x0101010101010101ULL;

// The bytes of `word` that are 0 get their top bit set (a borrow into a byte's top bit that the
// byte did not have); no other byte does when none below it is 0.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
    return (word - Ones) & ~word & (Ones << 7);
}

// Whether one of the eight bytes of `word` is a quote, CR, LF or the delimiter: a byte equal
// to one of them leaves a 0 in the word XORed with it spread over eight.
bool HasSpecial(std::uint64_t word, char delimiter) {
    const auto spread = [](char c) { return Ones * static_cast<unsigned char>(c); };
    return (ZeroBytes(word ^ spread('"')) | ZeroBytes(word ^ spread('\n')) |
            ZeroBytes(word ^ spread('\r')) | ZeroBytes(word ^ spread(delimiter))) != 0;
}

template <typename T>
std::uint64_t Load(const char* at) {
    T part = 0;
    std::memcpy(&part, at, sizeof part);
    return part;
}

}  // namespace

bool NeedsQuotes(std::string_view field, char delimiter) {
    // Eight bytes at a time, the last eight overlapping the ones before; a field of four to seven
    // bytes as its first four and its last four.
    const char* const data = field.data();
    const std::size_t size = field.size();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (HasSpecial(Load<std::uint64_t>(data + i), delimiter)) {
                return true;
            }
        }
        return HasSpecial(Load<std::uint64_t>(data + size - 8), delimiter);
    }
    if (size >= 4) {
        return HasSpecial(Load<std::uint32_t>(data) | (Load<std::uint32_t>(data + size - 4) << 32),
                          delimiter);
    }
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '"' || c == '\n' || c == '\r' || c == delimiter) {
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
