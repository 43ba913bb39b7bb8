// Encodings of a table: UTF-8 checked byte by byte, Windows-1251 decoded by the code page.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "survey/encoding.h"

namespace peskomer::survey {
namespace {

// Bytes is built from a literal and so would end at a zero byte; no row has one.
struct Utf8Case {
    const char* Name;
    std::string Bytes;
    bool Valid;
};

// The overlong rows spell '/' in two and in three bytes, the surrogate is U+D800, and F4 90 80 80
// would be U+110000, one past the last code point. The last literal is split because the 'a' would
// otherwise be read as a further digit of the \xD0 escape.
const Utf8Case Utf8Cases[] = {
    {"Ascii", "Fraction1;Porosity\n", true},
    {"Cyrillic", "Обр-1;Грунт", true},
    {"FourByteSequence", "\xF0\x9F\x98\x80", true},
    {"LongAsciiThenCyrillic", "0123456789abcdefghij\xD0\x9E", true},
    {"Windows1251Word", "\xCE\xE1\xF0", false},  // "Обр" in Windows-1251
    // "Проба": each lead byte is followed by a byte of 0xC0 or above, which is no
    // continuation: read as continuations, the pairs and triples would pass for UTF-8.
    {"Windows1251LeadBeforeALetter", "\xCF\xF0\xEE\xE1\xE0", false},
    {"StrayContinuation", "a\x80", false},
    {"OverlongTwoBytes", "\xC0\xAF", false},
    {"OverlongThreeBytes", "\xE0\x80\xAF", false},
    {"Surrogate", "\xED\xA0\x80", false},
    {"AboveUnicode", "\xF4\x90\x80\x80", false},
    {"CutShortAtTheEnd", "0123456789abcdef\xD0", false},
    {"LeadWithoutContinuation",
     "\xD0"
     "a",
     false},
};

class Utf8Validation : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validation, AcceptsOnlyWellFormedText) {
    EXPECT_EQ(IsValidUtf8(GetParam().Bytes), GetParam().Valid);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Validation, ::testing::ValuesIn(Utf8Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The system's converter, as a reference for the code page's upper half.
std::string SystemWindows1251(const std::string& bytes) {
    // iconv_open takes the target encoding first and the source second.
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    std::string in = bytes;
    // Each byte of the code page is one character, and UTF-8 needs at most four bytes for a
    // character, so the output cannot run out of room.
    std::string out(bytes.size() * 4, '\0');
    // iconv moves both pointers and lowers both counts as it goes, so it gets variables of its
    // own.
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft),
              static_cast<size_t>(-1));
    iconv_close(converter);
    // What is left of the room was not written: one input byte that becomes two leaves 2 of 4, and
    // the text is cut to 2.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Windows1251, EveryByteDecodesAsTheCodePage) {
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and never end the
    // loop.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte == 0x98) {
            continue;  // unassigned in the code page
        }
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Windows1251ToUtf8(one), SystemWindows1251(one)) << "byte " << byte;
    }
    // The unassigned byte 0x98 becomes the control character U+0098, so that it too can be written
    // back.
    EXPECT_EQ(Windows1251ToUtf8("\x98"), "\xC2\x98");
    EXPECT_EQ(Windows1251ToUtf8("\xCE\xE1\xF0-1;\xB8\xA8;a"), "Обр-1;ёЁ;a");
}

TEST(Windows1251, UTF8IsWrittenBackInTheCodePage) {
    std::string bytes;
    // All 256 values take part, zero and 0x98 included, so decoding may not merge two bytes into
    // one character.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        bytes += static_cast<char>(byte);
    }
    std::string text = Windows1251ToUtf8(bytes);
    Utf8ToWindows1251(text);
    EXPECT_EQ(text, bytes);

    // A character with no place in the code page becomes one '?', however many bytes it has: here
    // four, two and three bytes give three marks, while б becomes 0xE1.
    std::string missing = "a\xF0\x9F\x98\x80\xC4\x89б\xE2\x80\xAF;";  // 😀, ĉ, б, U+202F
    Utf8ToWindows1251(missing);
    EXPECT_EQ(missing, "a??\xE1?;");
}

TEST(DecodeText, FindsTheEncoding) {
    const TDecodedText plain = DecodeText("a;б\n");
    EXPECT_EQ(plain.Encoding, TextEncoding::Utf8);
    EXPECT_EQ(plain.Text(), "a;б\n");

    // The mark is reported by the encoding and left out of Text(). The literal is split so that
    // 'a' is not taken into the \xBF escape.
    const TDecodedText marked = DecodeText(
        "\xEF\xBB\xBF"
        "a;б\n");
    EXPECT_EQ(marked.Encoding, TextEncoding::Utf8WithBom);
    EXPECT_EQ(marked.Text(), "a;б\n");

    const TDecodedText codePage = DecodeText("\xCE\xE1\xF0;1\n");
    EXPECT_EQ(codePage.Encoding, TextEncoding::Windows1251);
    EXPECT_EQ(codePage.Text(), "Обр;1\n");

    // The ASCII header fits both encodings; only the second line decides, where 0xCF is followed
    // by 0xF0, which is no continuation byte.
    const TDecodedText sample = DecodeText("Sample;N\n\xCF\xF0\xEE\xE1\xE0 1;1\n");
    EXPECT_EQ(sample.Encoding, TextEncoding::Windows1251);
    EXPECT_EQ(sample.Text(), "Sample;N\nПроба 1;1\n");
}

}  // namespace
}  // namespace peskomer::survey
