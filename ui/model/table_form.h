// How a laboratory table is written: its delimiter, its decimal separator, its encoding (a
// byte-order mark included or not), its line ends and its header's names in their order. The
// register keeps the form of the first table imported into it and writes its export in it, as
// peskomer-batch writes its output in the form of its input; the survey file keeps it too.
#pragma once

#include <string>
#include <vector>

#include "survey/encoding.h"

namespace peskomer {

struct TTableForm {
    char Delimiter = ';';
    char DecimalSeparator = ',';
    survey::TextEncoding Encoding = survey::TextEncoding::Utf8;
    bool CrLf = false;
    std::vector<std::string> Header;  // the names as written (UTF-8), without their quotes

    friend bool operator==(const TTableForm&, const TTableForm&) = default;
};

}  // namespace peskomer
