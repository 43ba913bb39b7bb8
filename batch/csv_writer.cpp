#include "batch/csv_writer.h"

#include <csv.h>

#include <algorithm>

namespace peskomer::batch {

void AppendField(std::string& out, std::string_view field, char delimiter) {
    bool plain = true;
    for (const char c : field) {
        // Quotes and line breaks, like both delimiters, are below "<" in ASCII.
        if ((static_cast<unsigned char>(c) < '<' || c == delimiter) &&
            (c == delimiter || c == '"' || c == '\n' || c == '\r')) {
            plain = false;
            break;
        }
    }
    if (plain) {
        out.append(field);
        return;
    }
    // Two quotes around the text and one more for each quote in it.
    const std::size_t quotes =
        static_cast<std::size_t>(std::count(field.begin(), field.end(), '"'));
    const std::size_t start = out.size();
    out.resize(start + field.size() + quotes + 2);
    csv_write(out.data() + start, out.size() - start, field.data(), field.size());
}

}  // namespace peskomer::batch
