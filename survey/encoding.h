// The two encodings a laboratory's CSV comes in: UTF-8 (with or without a byte-order mark) and
// Windows-1251, the code page of a Russian spreadsheet's export. Everything after reading works
// on UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace peskomer::survey {

enum class TextEncoding { Utf8, Utf8WithBom, Windows1251 };

// Whether `bytes` is well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF, no sequence cut short at the end.
bool IsValidUtf8(std::string_view bytes);

// The text of a file as UTF-8 and the encoding it was found in: a leading byte-order mark is
// dropped; what then is not valid UTF-8 is read as Windows-1251.
struct TDecodedText {
    std::string Storage;
    std::size_t Start = 0;  // past the byte-order mark
    TextEncoding Encoding = TextEncoding::Utf8;

    std::string_view Text() const { return std::string_view(Storage).substr(Start); }
};
TDecodedText DecodeText(std::string bytes);

// Windows-1251 bytes as UTF-8. The one byte the code page leaves unassigned, 0x98, becomes
// U+0098.
std::string Windows1251ToUtf8(std::string_view bytes);

// Well-formed UTF-8 rewritten in place as Windows-1251, one byte per character (never longer):
// a character that the code page lacks becomes "?".
void Utf8ToWindows1251(std::string& text);

// The encoding of an output asked for in `wanted` (UTF-8 or Windows-1251) when its input was
// in `input`: UTF-8 gets a byte-order mark when the input had one or was Windows-1251, so that a
// spreadsheet opens it as UTF-8.
TextEncoding OutputEncoding(TextEncoding wanted, TextEncoding input);

// The byte-order mark that a UTF-8 file may start with.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

}  // namespace peskomer::survey
