#include "batch/csv_writer.h"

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
