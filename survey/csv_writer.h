// Writing a CSV field: quoted (RFC 4180: in quotes, each quote doubled) only when it holds the
// delimiter, a quote or a line break, so that a field read back is the same text.
#pragma once

#include <string>
#include <string_view>

namespace peskomer::survey {

// Whether `field` holds the delimiter, a quote, CR or LF.
bool NeedsQuotes(std::string_view field, char delimiter);

void AppendField(std::string& out, std::string_view field, char delimiter);

}  // namespace peskomer::survey
