// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A face drawn from fixed bitmap strikes only, installed under the name of one
// of the listed faces: the font calls give it at its strikes, never at a size
// it does not have, and the game's words drawn in it stand whole in their
// ovals. The face is the test's own, made before any font is: this program
// runs alone, since the names of the installed faces are read once.

#include "ViewHarness.h"

#include "game/ShuffledOrder.h"
#include "platform/DrawingSurface.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

constexpr const char* bitmapFace = "Stencil";
constexpr int stencilIndex = 29;

// The strikes, one file each, as X11 bitmap fonts come one file per size. In
// each, the cell is the pixel size: four fifths above the baseline and one
// fifth below; every printable glyph is the outline of a box three fifths of
// the size wide, filling the cell from its bottom to its top.
constexpr int strikes[] = {10, 20, 40};
int Ascent(int size) { return size * 4 / 5; }
int BoxWidth(int size) { return size * 3 / 5; }

std::string Bdf(int size)
{
    const int ascent = Ascent(size), descent = size - ascent, width = BoxWidth(size);
    const int advance = width + size / 10;
    std::string rows;
    char hex[8];
    const int bytes = (width + 7) / 8;
    for (int y = 0; y < size; ++y) {
        const bool edge = y == 0 || y == size - 1;
        for (int b = 0; b < bytes; ++b) {
            unsigned bits = 0;
            for (int i = 0; i < 8; ++i) {
                const int x = b * 8 + i;
                if (x < width && (edge || x == 0 || x == width - 1))
                    bits |= 0x80u >> i;
            }
            std::snprintf(hex, sizeof hex, "%02X", bits);
            rows += hex;
        }
        rows += '\n';
    }
    std::vector<int> codes;
    for (int c = 32; c <= 126; ++c)
        codes.push_back(c);
    for (int c = 160; c <= 255; ++c)
        codes.push_back(c);

    std::string bdf = "STARTFONT 2.1\nFONT -verbolandia-" + std::string(bitmapFace) + "-medium-r-normal--" +
        std::to_string(size) + "-" + std::to_string(size * 10) + "-75-75-p-" + std::to_string(advance * 10) +
        "-iso10646-1\n";
    bdf += "SIZE " + std::to_string(size) + " 75 75\n";
    bdf += "FONTBOUNDINGBOX " + std::to_string(width) + " " + std::to_string(size) + " 0 -" +
        std::to_string(descent) + "\n";
    bdf += "STARTPROPERTIES 11\nFAMILY_NAME \"" + std::string(bitmapFace) +
        "\"\nWEIGHT_NAME \"Medium\"\nSLANT \"R\"\nSPACING \"P\"\n";
    bdf += "PIXEL_SIZE " + std::to_string(size) + "\nPOINT_SIZE " + std::to_string(size * 10) + "\n";
    bdf += "FONT_ASCENT " + std::to_string(ascent) + "\nFONT_DESCENT " + std::to_string(descent) + "\n";
    bdf += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nDEFAULT_CHAR 32\nENDPROPERTIES\n";
    bdf += "CHARS " + std::to_string(codes.size()) + "\n";
    for (const int c : codes) {
        bdf += "STARTCHAR U" + std::to_string(c) + "\nENCODING " + std::to_string(c) + "\n";
        bdf +=
            "SWIDTH " + std::to_string(advance * 1000 / size) + " 0\nDWIDTH " + std::to_string(advance) + " 0\n";
        if (c == 32 || c == 160)
            bdf += "BBX 0 0 0 0\nBITMAP\n";
        else
            bdf += "BBX " + std::to_string(width) + " " + std::to_string(size) + " 0 -" + std::to_string(descent) +
                "\nBITMAP\n" + rows;
        bdf += "ENDCHAR\n";
    }
    return bdf + "ENDFONT\n";
}

// Made once for the program, before any font: the strikes as OpenType bitmap
// files (fonttosfnt, as Debian's bitmap font packages are made), added to the
// application's fonts.
class BitmapFaceEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("fonttosfnt"));
        ASSERT_FALSE(tool.isEmpty()) << "fonttosfnt (xfonts-utils) is not installed";
        for (const int size : strikes) {
            const QString bdf = dir_.filePath(QStringLiteral("stencil-%1.bdf").arg(size));
            const QString otb = dir_.filePath(QStringLiteral("stencil-%1.otb").arg(size));
            std::ofstream(bdf.toStdString()) << Bdf(size);
            QProcess process;
            process.start(tool, {QStringLiteral("-o"), otb, bdf});
            ASSERT_TRUE(process.waitForFinished(30000));
            ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            ASSERT_GE(QFontDatabase::addApplicationFont(otb), 0) << otb.toStdString();
        }
        ASSERT_FALSE(QFontDatabase::isScalable(QString::fromLatin1(bitmapFace), QStringLiteral("Medium")))
            << "the face is not bitmap-only";
    }

private:
    QTemporaryDir dir_;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new BitmapFaceEnvironment); // NOLINT: gtest owns it

struct HeightCase {
    int cellHeight;
    int strike;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "cell height " << c.cellHeight; }

class BitmapFaceSize : public ::testing::TestWithParam<HeightCase> {};

// The largest strike whose cell fits, or the smallest when none does.
TEST_P(BitmapFaceSize, IsTheLargestStrikeWhoseCellFits)
{
    const HeightCase& c = GetParam();
    for (const FontParameters parameters : {FontParameters::Fixed, FontParameters::Candidate}) {
        CFontObject font;
        font.Create(FontRequest{bitmapFace, c.cellHeight, FW_DONTCARE, false, parameters});
        const QFontInfo info(font.Font());
        EXPECT_EQ(info.family(), QString::fromLatin1(bitmapFace));
        EXPECT_EQ(font.Font().pixelSize(), c.strike);
        EXPECT_EQ(info.pixelSize(), c.strike);
        const QFontMetrics metrics(font.Font());
        EXPECT_EQ(metrics.ascent() + metrics.descent(), c.strike);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, BitmapFaceSize,
                         ::testing::Values(HeightCase{3, 10}, HeightCase{10, 10}, HeightCase{19, 10},
                                           HeightCase{20, 20}, HeightCase{39, 20}, HeightCase{40, 40},
                                           HeightCase{50, 40}, HeightCase{435, 40}, HeightCase{20000, 40}));

// The Menu's category names, in the Menu's name colours.
// clang-format off
const QColor nameColours[6] = {{255, 0, 255}, {32, 160, 0}, {192, 0, 64},
                               {255, 0, 0}, {96, 32, 255}, {255, 128, 0}};
// clang-format on

// Strictly inside the ellipse of a rectangle, clear of its outline.
bool InsideEllipse(const Rect& r, int x, int y)
{
    const double a = (r.right - r.left) / 2.0, b = (r.bottom - r.top) / 2.0;
    const double dx = (x + 0.5 - (r.left + a)) / (a - 2), dy = (y + 0.5 - (r.top + b)) / (b - 2);
    return dx * dx + dy * dy < 1.0;
}

// On a 1000 x 700 view the listed face is asked for at 700 / 14 = 50 pixels:
// it is kept under its own name, at its 40-pixel strike, and every category
// name stands whole inside its oval, its letters as tall as that strike's
// cell.
TEST(BitmapSessionFont, DrawsTheCategoryNamesWholeInTheirOvalsAtTheLargestStrikeThatFits)
{
    SetRandomSource([n = stencilIndex]() mutable { return n++; });
    CViewHarness h(1000, 700);
    SetRandomSource({});
    const CSessionFont& session = h.View().Readout().SessionFont();
    ASSERT_EQ(session.fontOrder[0], stencilIndex);
    EXPECT_EQ(session.sessionFaceName, bitmapFace);
    EXPECT_EQ(session.font.Font().pixelSize(), 40);
    EXPECT_EQ(QFontInfo(session.font.Font()).pixelSize(), 40);

    for (int k = 0; k < 6; ++k) {
        const Rect& oval = h.Layout().categoryOvals[k];
        QRect ink;
        int outside = 0;
        for (int y = oval.top - 4; y < oval.bottom + 4; ++y)
            for (int x = oval.left - 4; x < oval.right + 4; ++x)
                if (h.Pixel(x, y) == nameColours[k]) {
                    ink |= QRect(x, y, 1, 1);
                    outside += !InsideEllipse(oval, x, y);
                }
        EXPECT_EQ(outside, 0) << "category " << k << ": name ink outside its oval";
        EXPECT_EQ(ink.height(), 40) << "category " << k;
        EXPECT_GE(ink.width(), 4 * BoxWidth(40)) << "category " << k << ": every name has four letters or more";
    }
}

} // namespace
