// The program's texts are UTF-8 in the source: this is how a C string of them becomes a
// QString.
#pragma once

#include <QString>

namespace peskomer {

inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace peskomer
