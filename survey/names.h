// Column names as a header row writes them.
#pragma once

#include <string_view>

namespace peskomer::survey {

// The name without the blanks around it.
std::string_view TrimBlanks(std::string_view text);

// Whether two column names are the same, ASCII letters compared without case and blanks
// around either name ignored.
bool SameName(std::string_view a, std::string_view b);

}  // namespace peskomer::survey
