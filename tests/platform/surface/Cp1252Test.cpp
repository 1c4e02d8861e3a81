// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Cp1252.h"
#include "platform/DrawingSurface.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <set>
#include <string>

using namespace verbolandia;

namespace {

// Checks the conversion between code page 1252 bytes and Unicode in both directions. Chosen bytes
// are compared with their expected characters one at a time, then all 256 go through decoding and
// back. The last tests cover text with an embedded zero byte and characters that have no byte.
struct ByteCase {
    unsigned char byte;
    char16_t unicode;
};

void PrintTo(const ByteCase& c, std::ostream* os)
{
    *os << "byte 0x" << std::hex << std::uppercase << int(c.byte) << " to U+" << std::setw(4) << std::setfill('0')
        << int(c.unicode);
}

class Cp1252Byte : public ::testing::TestWithParam<ByteCase> {};

TEST_P(Cp1252Byte, DecodesToItsCharacter)
{
    const auto [byte, unicode] = GetParam();
    // The cast keeps the bit pattern of bytes above 0x7F where char is signed.
    const QString decoded = DecodeCp1252(std::string(1, static_cast<char>(byte)));
    // Stops here on an empty result, before decoded[0] is read.
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(decoded[0].unicode(), unicode) << std::hex << int(byte);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp1252Byte,
    ::testing::Values(ByteCase{'A', u'A'}, ByteCase{0xD1, u'Ñ'}, ByteCase{0xF1, u'ñ'}, ByteCase{0xA0, 0x00A0},
                      ByteCase{0xFF, u'ÿ'}, ByteCase{0x80, u'€'}, ByteCase{0x82, u'‚'}, ByteCase{0x83, u'ƒ'},
                      ByteCase{0x85, u'…'}, ByteCase{0x8A, u'Š'}, ByteCase{0x8C, u'Œ'}, ByteCase{0x8E, u'Ž'},
                      ByteCase{0x91, u'‘'}, ByteCase{0x92, u'’'}, ByteCase{0x93, u'“'}, ByteCase{0x94, u'”'},
                      ByteCase{0x95, u'•'}, ByteCase{0x96, u'–'}, ByteCase{0x97, u'—'}, ByteCase{0x98, u'˜'},
                      ByteCase{0x99, u'™'}, ByteCase{0x9C, u'œ'}, ByteCase{0x9E, u'ž'}, ByteCase{0x9F, u'Ÿ'},
                      // The five bytes the code page leaves undefined keep their Latin-1 value.
                      ByteCase{0x81, 0x0081}, ByteCase{0x8D, 0x008D}, ByteCase{0x8F, 0x008F},
                      ByteCase{0x90, 0x0090}, ByteCase{0x9D, 0x009D}));

TEST(Cp1252, DecodesEveryByteToADistinctCharacterAndBack)
{
    std::string all;
    // An int counter, since an unsigned char would wrap to 0 and never reach 256.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString decoded = DecodeCp1252(all);
    ASSERT_EQ(decoded.size(), 256);
    // Two bytes sharing a character would shrink the set, and encoding could not tell them apart.
    EXPECT_EQ(std::set<QChar>(decoded.begin(), decoded.end()).size(), 256u);
    EXPECT_EQ(EncodeCp1252(decoded), all);
}

TEST(Cp1252, DecodesTheWordWithTheEnye)
{
    // Octal 321 is 0xD1. An octal escape ends after three digits, whereas a hex one would swallow
    // the A that follows.
    EXPECT_EQ(DecodeCp1252("MA\321ANA"), QString::fromUtf8("MAÑANA"));
    EXPECT_EQ(DecodeCp1252(std::string_view("A\0B", 3)), QString::fromUtf16(u"A\0B", 3));
}

TEST(Cp1252, EncodesCharactersOutsideTheCodePageAsQuestionMarks)
{
    // The euro sign between the two unknown letters shows that each is replaced singly and its
    // neighbour kept.
    EXPECT_EQ(EncodeCp1252(QString::fromUtf8("Ω€ж")), "?\x80?");
}

} // namespace
