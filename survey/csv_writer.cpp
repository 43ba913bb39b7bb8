#include "survey/csv_writer.h"

#include <array>

namespace peskomer::survey {

namespace {

using TQuoteTable = std::array<bool, 256>;

// For each byte, whether a field holding it needs quotes with `delimiter`.
constexpr TQuoteTable QuoteTable(char delimiter) {
    TQuoteTable table{};
    for (const char c : {'"', '\n', '\r', delimiter}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}

constexpr TQuoteTable CommaQuotes = QuoteTable(',');
constexpr TQuoteTable SemicolonQuotes = QuoteTable(';');

bool NeedsQuotes(std::string_view field, const TQuoteTable& table) {
    for (const char c : field) {
        if (table[static_cast<unsigned char>(c)]) {
            return true;
        }
    }
    return false;
}

}  // namespace

void AppendField(std::string& out, std::string_view field, char delimiter) {
    // The tool's delimiters have their tables ready; any other is built for the field.
    const bool quoted = delimiter == ','   ? NeedsQuotes(field, CommaQuotes)
                        : delimiter == ';' ? NeedsQuotes(field, SemicolonQuotes)
                                           : NeedsQuotes(field, QuoteTable(delimiter));
    if (!quoted) {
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
