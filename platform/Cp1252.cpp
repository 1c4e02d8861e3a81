// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cp1252.h"

#include <array>

namespace verbolandia {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes it
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 value,
// a C1 control, as the system's own conversion does: the text round-trips and
// nothing is lost.
// clang-format off
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

} // namespace

QString DecodeCp1252(std::string_view text)
{
    QString decoded(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = decoded.data();
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(highControls[byte - 0x80]) : QChar(byte);
    }
    return decoded;
}

std::string EncodeCp1252(const QString& text)
{
    std::string encoded;
    encoded.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        char byte = '?';
        if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100)) {
            byte = static_cast<char>(unit);
        } else {
            for (std::size_t i = 0; i < highControls.size(); ++i)
                if (highControls[i] == unit)
                    byte = static_cast<char>(0x80 + i);
        }
        encoded.push_back(byte);
    }
    return encoded;
}

} // namespace verbolandia
