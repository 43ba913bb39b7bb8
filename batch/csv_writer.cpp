#include "batch/csv_writer.h"

#include <array>

namespace peskomer::batch {

namespace {

// For each byte, whether a field holding it needs quotes: bit 0 with ',' as the delimiter,
// bit 1 with ';', bit 2 with any other delimiter (which is then tested on its own).
constexpr std::array<unsigned char, 256> QuotedBytes = [] {
    std::array<unsigned char, 256> table{};
    for (const unsigned char c : {'"', '\n', '\r'}) {
        table[c] = 7;
    }
    table[static_cast<unsigned char>(',')] |= 1;
    table[static_cast<unsigned char>(';')] |= 2;
    return table;
}();

}  // namespace

void AppendField(std::string& out, std::string_view field, char delimiter) {
    const unsigned char bit = delimiter == ',' ? 1 : (delimiter == ';' ? 2 : 4);
    bool plain = true;
    for (const char c : field) {
        if ((QuotedBytes[static_cast<unsigned char>(c)] & bit) != 0 ||
            (bit == 4 && c == delimiter)) {
            plain = false;
            break;
        }
    }
    if (plain) {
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

}  // namespace peskomer::batch
