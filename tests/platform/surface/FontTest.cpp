// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceTestSupport.h"

#include "platform/FontResolver.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <chrono>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace verbolandia;

namespace {

class ArialCellHeight : public ::testing::TestWithParam<int> {};

// The layout sizes every text from the client height; a font that came out at
// Qt's em size instead of the cell height would be an eighth too tall.
TEST_P(ArialCellHeight, MeasuresAsTheRequestedCellHeight)
{
    const int height = GetParam();
    QImage image = WhiteImage(64, 64);
    CDrawingSurface surface(image);
    const CFontObject font = MakeFont("Arial", height);
    surface.SelectFont(&font);

    const Extent extent = surface.GetTextExtent("W");
    EXPECT_NEAR(extent.cy, height, 1);
    EXPECT_LE(extent.cy, height) << "the chosen size should not go over the cell height";
    EXPECT_EQ(surface.GetTextExtent("MW").cy, extent.cy);
    const QFontMetrics metrics(font.Font());
    EXPECT_EQ(extent.cy, metrics.ascent() + metrics.descent());
}

INSTANTIATE_TEST_SUITE_P(Heights, ArialCellHeight, ::testing::Values(9, 13, 20, 27, 38, 41, 50, 77, 140));

struct FaceCase {
    const char* face;
    int weight;
    const char* readBack;
    bool bold;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.face << " weight " << c.weight; }

class FaceResolution : public ::testing::TestWithParam<FaceCase> {};

// The session font compares the read-back name with the name it asked for,
// so a full face name must come back as the installed family plus the style
// it named, and a plain family must come back without any style.
TEST_P(FaceResolution, RealisesTheNamedFamilyAndStyle)
{
    const FaceCase& c = GetParam();
    QImage image = WhiteImage(64, 64);
    CDrawingSurface surface(image);
    // The session font asks with the candidate parameters, the layout with
    // the fixed ones; both must find the same face.
    for (const FontParameters parameters : {FontParameters::Fixed, FontParameters::Candidate}) {
        CFontObject font;
        font.Create(FontRequest{c.face, 40, c.weight, false, parameters});
        surface.SelectFont(&font);

        EXPECT_EQ(surface.GetTextFace(), c.readBack);
        EXPECT_EQ(QFontInfo(font.Font()).styleName().contains(QLatin1String("Bold")), c.bold);
        EXPECT_NEAR(surface.GetTextExtent("W").cy, 40, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    InstalledFaces, FaceResolution,
    ::testing::Values(FaceCase{"Arial", FW_DONTCARE, "Liberation Sans", false},
                      FaceCase{"Arial Bold", FW_DONTCARE, "Liberation Sans Bold", true},
                      FaceCase{"ARIAL BOLD", FW_DONTCARE, "Liberation Sans Bold", true},
                      FaceCase{"Arial", FW_BOLD, "Liberation Sans", true},
                      FaceCase{"Liberation Sans Bold", FW_DONTCARE, "Liberation Sans Bold", true},
                      FaceCase{"liberation sans", FW_DONTCARE, "Liberation Sans", false},
                      FaceCase{"Liberation Serif Bold Italic", FW_DONTCARE, "Liberation Serif Bold Italic", true},
                      FaceCase{"Liberation Sans Narrow Bold", FW_DONTCARE, "Liberation Sans Narrow Bold", true},
                      FaceCase{"Liberation Sans Narrow", FW_DONTCARE, "Liberation Sans Narrow", false}));

TEST(FaceResolution, ReadsBackAnAbsentFaceAsTheFaceUsedInItsPlace)
{
    QImage image = WhiteImage(64, 64);
    CDrawingSurface surface(image);
    for (const char* absent : {"Glowworm", "Mead Bold", "Challenge Extra Bold", "Arial Heavy"}) {
        const CFontObject font = MakeFont(absent, 30);
        surface.SelectFont(&font);
        const std::string face = surface.GetTextFace();
        EXPECT_NE(face, absent);
        EXPECT_FALSE(face.empty()) << absent;
        EXPECT_EQ(face.find('['), std::string::npos) << face;
    }
}

// The names found on the thread that resolves them while the window is
// built serve the fonts made afterwards, and fonts are made and measured here
// meanwhile as always.
TEST(FaceResolution, NamesResolvedAheadOnAThreadServeTheFontsMadeAfterwards)
{
    QImage image = WhiteImage(64, 64);
    CDrawingSurface surface(image);
    {
        CFaceNamesResolvedAhead ahead;
        ahead.Resolve({"Liberation Serif Bold", "Liberation Mono Bold"},
                      {"Liberation Mono", "No Such Face 4d21 Bold"});
        for (int height = 12; height <= 60; height += 6) {
            const CFontObject font = MakeFont("Arial Bold", height);
            surface.SelectFont(&font);
            EXPECT_NEAR(surface.GetTextExtent("W").cy, height, 1);
        }
    }
    const std::pair<const char*, const char*> faces[] = {{"Liberation Serif Bold", "Liberation Serif Bold"},
                                                         {"Liberation Mono Bold", "Liberation Mono Bold"},
                                                         {"Liberation Mono", "Liberation Mono"}};
    for (const auto& [asked, readBack] : faces) {
        const CFontObject font = MakeFont(asked, 30);
        surface.SelectFont(&font);
        EXPECT_EQ(surface.GetTextFace(), readBack) << asked;
    }
}

// A program that ends before its application is made never gives the names:
// the thread ends once the configuration is read, and ending waits for it
// rather than for names that never come. The bound is against hanging, not a
// measure of speed.
TEST(FaceResolution, ThreadNeverGivenTheNamesEnds)
{
    std::promise<void> ended;
    std::future<void> done = ended.get_future();
    std::thread ending([ended = std::move(ended)]() mutable {
        for (int i = 0; i < 3; ++i)
            const CFaceNamesResolvedAhead ahead;
        ended.set_value();
    });
    const bool endedInTime = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    EXPECT_TRUE(endedInTime) << "a thread that was never given the names kept its owner from ending";
    if (endedInTime)
        ending.join();
    else
        ending.detach();
}

// The toolkit tells apart a family installed by two foundries with a suffix
// ("Nimbus Sans [urw]"); the system's face names never carried one.
TEST(FaceResolution, ReadsBackFamiliesWithoutTheFoundrySuffix)
{
    QString suffixed;
    for (const QString& family : QFontDatabase::families())
        if (family.endsWith(QLatin1Char(']')) && QFontDatabase::styles(family).contains(QStringLiteral("Bold")))
            suffixed = family;
    if (suffixed.isEmpty())
        GTEST_SKIP() << "no font family here is installed by two foundries";
    const std::string bare = suffixed.left(suffixed.lastIndexOf(QLatin1String(" ["))).toStdString();

    QImage image = WhiteImage(64, 64);
    CDrawingSurface surface(image);
    const CFontObject font = MakeFont(bare + " Bold", 30);
    surface.SelectFont(&font);
    EXPECT_EQ(surface.GetTextFace(), bare + " Bold");
}

TEST(FontWeight, BoldFacesDrawWiderThanTheRegularFace)
{
    QImage image = WhiteImage(64, 64);
    CDrawingSurface surface(image);
    const CFontObject regular = MakeFont("Arial", 40);
    const CFontObject boldStyle = MakeFont("Arial Bold", 40);
    const CFontObject boldWeight = MakeFont("Arial", 40, FW_BOLD);

    surface.SelectFont(&regular);
    const int regularWidth = surface.GetTextExtent("MANANA VERBOS").cx;
    surface.SelectFont(&boldStyle);
    EXPECT_GT(surface.GetTextExtent("MANANA VERBOS").cx, regularWidth);
    surface.SelectFont(&boldWeight);
    EXPECT_GT(surface.GetTextExtent("MANANA VERBOS").cx, regularWidth);
}

TEST(FontUnderline, DrawsALineBelowTheBaseline)
{
    auto inkBelowBaseline = [](bool underline) {
        QImage image = WhiteImage(200, 60);
        const CFontObject font = MakeFont("Arial", 40, FW_DONTCARE, underline);
        int ascent = 0;
        {
            CDrawingSurface surface(image);
            surface.SelectFont(&font);
            surface.SetBkModeTransparent();
            surface.TextOut(5, 5, "HHHH");
            ascent = QFontMetrics(font.Font()).ascent();
        }
        // "H" has no descender: anything under the baseline is the underline.
        return InkBounds(image, qRgb(255, 255, 255), QRect(0, 5 + ascent, 200, 60));
    };
    EXPECT_FALSE(inkBelowBaseline(false).has_value());
    const auto underline = inkBelowBaseline(true);
    ASSERT_TRUE(underline.has_value());
    EXPECT_GT(underline->width(), 100);
}

TEST(FontSelection, ReturnsTheFontObjectSelectedBefore)
{
    QImage image = WhiteImage(64, 64);
    CDrawingSurface surface(image);
    const CFontObject small = MakeFont("Arial", 12);
    const CFontObject large = MakeFont("Arial", 60);

    EXPECT_EQ(surface.SelectFont(&small), nullptr);
    EXPECT_EQ(surface.SelectFont(&large), &small);
    EXPECT_EQ(surface.SelectedFont(), &large);
    EXPECT_NEAR(surface.GetTextExtent("W").cy, 60, 1);
    EXPECT_EQ(surface.SelectFont(&small), &large);
    EXPECT_NEAR(surface.GetTextExtent("W").cy, 12, 1);
}

// Remaking a font object must not change what a surface already selected,
// as a selected font handle could not be changed under it.
TEST(FontSelection, KeepsTheSelectedFontWhenTheObjectIsRemade)
{
    QImage image = WhiteImage(64, 64);
    CDrawingSurface surface(image);
    CFontObject font = MakeFont("Arial", 20);
    surface.SelectFont(&font);
    font.Delete();
    font.Create(FontRequest{"Arial", 50, FW_DONTCARE, false, FontParameters::Candidate});
    EXPECT_NEAR(surface.GetTextExtent("W").cy, 20, 1);
    surface.SelectFont(&font);
    EXPECT_NEAR(surface.GetTextExtent("W").cy, 50, 1);
}

} // namespace

namespace {

// What the old way of asking gives: make the font, select it and compare the
// face the surface reads back with the name, ignoring letter case.
bool ReadsBackAsNamed(const std::string& face)
{
    QImage image = WhiteImage(16, 16);
    CDrawingSurface surface(image);
    CFontObject font;
    font.Create(FontRequest{face, 30, FW_DONTCARE, false, FontParameters::Candidate});
    surface.SelectFont(&font);
    return QString::fromStdString(surface.GetTextFace())
               .compare(QString::fromStdString(face), Qt::CaseInsensitive) == 0;
}

struct LookupCase {
    const char* face;
    bool readsBack; // what the toolkit reports, stated from the installed fonts
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.face; }

class InstalledFaceLookup : public ::testing::TestWithParam<LookupCase> {};

// The session font refuses, without making it, a face the lookup rules out;
// the lookup must therefore never rule out a face that would have read back
// under its own name, and it must rule out the faces that are not there.
TEST_P(InstalledFaceLookup, AgreesWithTheFaceTheToolkitRealises)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(ReadsBackAsNamed(c.face), c.readsBack);
    EXPECT_EQ(CanReadBackAsNamed(c.face), c.readsBack);
}

INSTANTIATE_TEST_SUITE_P(
    Names, InstalledFaceLookup,
    ::testing::Values(LookupCase{"Liberation Sans", true}, LookupCase{"liberation sans", true},
                      LookupCase{"LIBERATION SERIF", true}, LookupCase{"DejaVu Sans Mono", true},
                      LookupCase{"Liberation Sans Bold", true}, LookupCase{"LIBERATION SANS NARROW BOLD", true},
                      LookupCase{"DejaVu Serif Bold Italic", true},
                      // Fontconfig substitutes these; they read back as another family.
                      LookupCase{"Arial", false}, LookupCase{"Arial Bold", false}, LookupCase{"Helvetica", false},
                      // Not installed at all.
                      LookupCase{"Glowworm", false}, LookupCase{"TRENDY", false}, LookupCase{"Mead Bold", false},
                      LookupCase{"Comic Sans MS Bold", false}, LookupCase{"Liberation", false},
                      LookupCase{"No Such Face", false}));

// A name the lookup lets through may still read back as another face (a
// family with a style it does not have); the other way round never happens.
TEST(InstalledFaceLookup, NeverRulesOutAFaceThatReadsBackUnderItsName)
{
    std::vector<std::string> names = {"Liberation Sans Heavy", "DejaVu Sans Condensed",
                                      "DejaVu Sans Light",     "DejaVu Sans Condensed Bold",
                                      "Nimbus Sans",           "nimbus sans narrow bold"};
    for (const QString& family : QFontDatabase::families()) {
        names.push_back(family.toStdString());
        names.push_back(family.toUpper().toStdString());
        const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
        if (bracket > 0) {
            names.push_back(family.left(bracket).toStdString());
            names.push_back(family.left(bracket).toStdString() + " Bold");
        }
        for (const QString& style : QFontDatabase::styles(family))
            names.push_back((family + QLatin1Char(' ') + style).toStdString());
    }
    for (const std::string& name : names) {
        if (ReadsBackAsNamed(name)) {
            EXPECT_TRUE(CanReadBackAsNamed(name)) << name;
        }
    }
}

// The paginator adds exact widths and rounds them as GetTextExtent does.
TEST(TextAdvance, RoundsToTheExtentWidth)
{
    QImage image = WhiteImage(16, 16);
    CDrawingSurface surface(image);
    for (const char* face : {"Arial", "Arial Bold", "DejaVu Serif"}) {
        for (const int height : {13, 20, 27, 41, 77}) {
            const CFontObject font = MakeFont(face, height);
            surface.SelectFont(&font);
            for (const char* text :
                 {"W", "MW", "Instructions ", "To play again, press the Home key.", " A", "AV"}) {
                const long long units = surface.GetTextAdvance64(text);
                EXPECT_EQ(surface.GetTextExtent(text).cx, static_cast<int>((units + 32) / 64))
                    << face << " " << height << " \"" << text << "\"";
            }
        }
    }
}

// The smallest pixel size found one by one, from 1 upward, whose next size
// would go over the cell height.
int PixelSizeFoundOneByOne(QFont font, int cellHeight)
{
    auto cell = [&](int size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        return metrics.ascent() + metrics.descent();
    };
    int size = 1;
    while (cell(size + 1) <= cellHeight)
        ++size;
    return size;
}

class CellHeightSearch : public ::testing::TestWithParam<const char*> {};

TEST_P(CellHeightSearch, FindsTheSizeOfAOneByOneSearchForEveryHeight)
{
    for (int height = 2; height <= 128; ++height) {
        const CFontObject font = MakeFont(GetParam(), height);
        EXPECT_EQ(font.Font().pixelSize(), PixelSizeFoundOneByOne(font.Font(), height)) << "height " << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, CellHeightSearch,
                         ::testing::Values("Arial", "Arial Bold", "Liberation Serif", "DejaVu Sans",
                                           "DejaVu Sans Mono Bold", "Nimbus Roman"));

int CellHeightOfFontMade(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// The pixel sizes a face of fixed strikes is drawn at: those at which a font
// made realises the size it was made at. No bitmap strike is larger than the
// biggest size asked here.
std::vector<int> StrikesOf(QFont font)
{
    std::vector<int> sizes;
    for (int size = 1; size <= 512; ++size) {
        font.setPixelSize(size);
        if (QFontInfo(font).pixelSize() == size)
            sizes.push_back(size);
    }
    return sizes;
}

// Whatever the search measures a size with, its answer must be the one fonts
// made at that size and the next prove right: the first fits the cell (or is
// the smallest size there is), the next does not. A face of fixed bitmap
// strikes is drawn at one of them whatever size is asked, so for it the
// answer is a strike, and no larger strike fits. Every installed face is
// asked, in both ways the game asks for fonts, at cell heights from a tiny
// label through a 4K screen's session font to a 1200 dpi page's heading.
TEST(CellHeightSearch, FindsTheLargestSizeThatFitsOnEveryInstalledFace)
{
    const QFont::StyleStrategy strategies[] = {QFont::PreferQuality,
                                               QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality)};
    int faces = 0;
    for (const QString& family : QFontDatabase::families()) {
        for (const QString& style : QFontDatabase::styles(family)) {
            ++faces;
            for (const QFont::StyleStrategy strategy : strategies) {
                QFont font(family);
                font.setStyleName(style);
                font.setStyleStrategy(strategy);
                const bool fixedSizes = !QFontDatabase::isScalable(family, style);
                const std::vector<int> strikes = fixedSizes ? StrikesOf(font) : std::vector<int>{};
                for (const int height : {3, 13, 40, 77, 154, 435}) {
                    const int size = PixelSizeForCellHeight(font, height);
                    const QString face = family + QLatin1Char(' ') + style;
                    if (fixedSizes) {
                        ASSERT_FALSE(strikes.empty()) << face.toStdString();
                        EXPECT_NE(std::find(strikes.begin(), strikes.end(), size), strikes.end())
                            << face.toStdString() << " height " << height << " size " << size << " is no strike";
                        if (size != strikes.front()) {
                            EXPECT_LE(CellHeightOfFontMade(font, size), height)
                                << face.toStdString() << " height " << height << " size " << size;
                        }
                        for (const int larger : strikes)
                            if (larger > size) {
                                EXPECT_GT(CellHeightOfFontMade(font, larger), height)
                                    << face.toStdString() << " height " << height << " strike " << larger;
                            }
                        continue;
                    }
                    if (size > 1) {
                        EXPECT_LE(CellHeightOfFontMade(font, size), height)
                            << face.toStdString() << " height " << height << " size " << size;
                    }
                    EXPECT_GT(CellHeightOfFontMade(font, size + 1), height)
                        << face.toStdString() << " height " << height << " size " << size;
                }
            }
        }
    }
    EXPECT_GT(faces, 0);
}

} // namespace
