/*
 * Decides whether a file's bytes are UTF-8 or Windows-1251, converts between the two, and picks
 * the encoding of the output. DecodeText drops a byte-order mark, checks the rest with IsValidUtf8
 * and converts it through UpperHalf only when that check fails. Utf8ToWindows1251 goes the other
 * way, searching the same table, and relies on its input being well-formed.
 */
#include "survey/encoding.h"

#include <cstdint>
#include <cstring>
#include <iterator>

namespace peskomer::survey {

namespace {

// Code points of bytes 0x80..0xFF of Windows-1251; the lower half is ASCII.
// clang-format off
constexpr char16_t UpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};
// clang-format on

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence starting at `i`, or 0 when it is not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = at(i);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;  // a continuation byte, C0/C1 (always overlong) or F5..FF
    }
    // A sequence cut short by the end of the text is refused here, before its missing bytes could
    // be read.
    if (i + length > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuation(at(i + k))) {
            return 0;
        }
        // Each continuation byte adds six bits: D0 90 starts from 0x10 and gives (0x10 << 6) |
        // 0x10 = 0x0410, the letter А.
        code = (code << 6) | (at(i + k) & 0x3F);
    }
    // Some lead bytes pass the ranges above and still give a bad code: E0 80 80 decodes to 0, and
    // F4 90 80 80 to 0x110000. Two-byte forms need no test for overlong, since C2 already gives at
    // least 0x80.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// Three bytes are enough for a char16_t: 0x2116 (№) becomes E2 84 96. A surrogate would be written
// as it stands, but UpperHalf holds none.
void AppendUtf8(std::string& out, char16_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Eight ASCII bytes at a time: none has its top bit set.
        std::uint64_t word = 0;
        // The copy reads a word at any alignment. A block with a non-ASCII byte, and a tail
        // shorter than eight bytes, fall through to the single steps below.
        if (i + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string Windows1251ToUtf8(std::string_view bytes) {
    // The exact length first: a table of hundreds of megabytes is not to be held twice over
    // by a guess.
    std::size_t length = 0;
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        // These bounds must match those of AppendUtf8, or the reserved length is no longer exact:
        // А (0x0410) counts 2, № (0x2116) counts 3.
        length += c < 0x80 ? 1 : (UpperHalf[c - 0x80] < 0x800 ? 2 : 3);
    }
    std::string out;
    out.reserve(length);
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            out += byte;
        } else {
            AppendUtf8(out, UpperHalf[c - 0x80]);
        }
    }
    return out;
}

namespace {

// The byte of `code` in Windows-1251, or "?" when the code page lacks it.
char Windows1251Byte(std::uint32_t code) {
    if (code < 0x80) {
        return static_cast<char>(code);
    }
    if (code >= 0x0410 && code <= 0x044F) {
        return static_cast<char>(0xC0 + (code - 0x0410));  // А..я, in the code page's order
    }
    // Characters outside А..я are searched for: № is at index 0x39, so its byte is 0x80 + 0x39 =
    // 0xB9.
    for (std::size_t i = 0; i < std::size(UpperHalf); ++i) {
        if (UpperHalf[i] == code) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

// Reading and writing share one buffer. A character of one to four bytes is read before its single
// byte is written, so out never passes i and no unread byte is overwritten.
void Utf8ToWindows1251(std::string& text) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            text[out++] = text[i++];
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : 2);
        // The mask strips the length bits of the lead byte: 0x7F >> 2 is 0x1F, >> 3 is 0x0F and >>
        // 4 is 0x07.
        std::uint32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        text[out++] = Windows1251Byte(code);
        i += length;
    }
    text.resize(out);
}

TDecodedText DecodeText(std::string bytes) {
    TDecodedText decoded;
    const bool bom = std::string_view(bytes).starts_with(Utf8Bom);
    // A view into bytes, so the string must stay untouched until the check or the conversion has
    // read it.
    const std::string_view text = std::string_view(bytes).substr(bom ? Utf8Bom.size() : 0);
    if (IsValidUtf8(text)) {
        // The mark stays in Storage and is skipped by Start, which lets the whole string be moved
        // instead of copied.
        decoded.Start = bom ? Utf8Bom.size() : 0;
        decoded.Storage = std::move(bytes);
        decoded.Encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    } else {
        // The view already begins after a mark, so Start stays 0. Text that has a mark but is not
        // valid UTF-8 after it also ends up here.
        decoded.Storage = Windows1251ToUtf8(text);
        decoded.Encoding = TextEncoding::Windows1251;
    }
    return decoded;
}

TextEncoding OutputEncoding(TextEncoding wanted, TextEncoding input) {
    if (wanted == TextEncoding::Windows1251) {
        return wanted;
    }
    // Utf8 and Utf8WithBom in `wanted` give the same result; from here on the input alone decides
    // about the mark.
    return input == TextEncoding::Utf8 ? TextEncoding::Utf8 : TextEncoding::Utf8WithBom;
}

}  // namespace peskomer::survey
