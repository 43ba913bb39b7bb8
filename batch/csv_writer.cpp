#include "batch/csv_writer.h"

#include <csv.h>

#include <algorithm>

namespace peskomer::batch {

void AppendField(std::string& out, std::string_view field, char delimiter) {
    const bool plain = std::none_of(field.begin(), field.end(), [delimiter](char c) {
        return c == delimiter || c == '"' || c == '\n' || c == '\r';
    });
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
