// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/SessionFont.h"

#include "game/ShuffledOrder.h"
#include "platform/DrawingSurface.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// Font matching as the system does it: a family is found whatever the letter
// case it is asked for, and reported in its installed spelling; anything else
// comes back as the default face.
class CFakeFaces final : public IFaceProbe {
public:
    // plausible: names the probe cannot rule out although they are not
    // installed (a family installed under their first words, say).
    explicit CFakeFaces(std::vector<std::string> installed, std::vector<std::string> plausible = {})
        : installed_(std::move(installed)), plausible_(std::move(plausible))
    {
    }

    bool CanReadBackAs(const std::string& faceName) override
    {
        asked.push_back(faceName);
        const std::string upper = UpperCaseAscii(faceName);
        for (const auto* list : {&installed_, &plausible_})
            for (const std::string& face : *list)
                if (UpperCaseAscii(face) == upper)
                    return true;
        return false;
    }

    std::string RealisedFace(const CFontObject& font) override
    {
        requests.push_back(font.Request());
        const std::string requested = UpperCaseAscii(font.Request().faceName);
        for (const std::string& face : installed_)
            if (UpperCaseAscii(face) == requested)
                return face;
        return "DejaVu Sans";
    }

    std::vector<std::string> asked;
    std::vector<FontRequest> requests;

private:
    std::vector<std::string> installed_;
    std::vector<std::string> plausible_;
};

// Pins the order of the faces: the first value chosen, then 0, 1, 2, ...
class PinnedOrder {
public:
    explicit PinnedOrder(int first)
    {
        SetRandomSource([first, n = -1]() mutable { return n++ < 0 ? first : n - 1; });
    }
    ~PinnedOrder() { SetRandomSource({}); }
};

int IndexOf(const std::string& face)
{
    for (int i = 0; i < fontFaceCount; ++i)
        if (face == FontFaceList[i])
            return i;
    return -1;
}

// Every face up to the one chosen is asked about, in the random order.
void ExpectFacesAskedInOrder(const CSessionFont& font, const std::vector<std::string>& asked, int attemptCount)
{
    ASSERT_EQ(asked.size(), static_cast<size_t>(attemptCount));
    for (int n = 0; n < attemptCount; ++n)
        EXPECT_EQ(asked[static_cast<size_t>(n)], FontFaceList[font.fontOrder[n]]) << "attempt " << n;
}

// A face is made as listed, then in upper case, at its own height, with the
// candidate parameters.
void ExpectCandidateCreations(const CSessionFont& font, const std::vector<FontRequest>& requests, int f,
                              size_t first, size_t count)
{
    ASSERT_GE(requests.size(), first + count);
    for (size_t i = first; i < first + count; ++i) {
        const std::string expected = i == first ? FontFaceList[f] : UpperCaseAscii(FontFaceList[f]);
        EXPECT_EQ(requests[i].faceName, expected);
        EXPECT_EQ(requests[i].height, font.fontHeights[f]);
        EXPECT_EQ(requests[i].parameters, FontParameters::Candidate);
        EXPECT_EQ(requests[i].weight, FW_DONTCARE);
    }
}

TEST(SessionFont, OrderIsAPermutationOfAllFaces)
{
    CSessionFont font;
    font.ComputeHeights(700);
    CFakeFaces faces({});
    font.Choose(faces);
    std::set<int> seen(std::begin(font.fontOrder), std::end(font.fontOrder));
    EXPECT_EQ(seen.size(), 35u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 34);
}

struct InstalledCase {
    const char* installed;
    const char* listed;
    bool exact;
};

void PrintTo(const InstalledCase& c, std::ostream* os) { *os << c.installed << " installed"; }

class SessionFontChoice : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(SessionFontChoice, KeepsTheInstalledFaceAndItsReportedName)
{
    const InstalledCase& c = GetParam();
    const PinnedOrder order(0);
    CSessionFont font;
    font.ComputeHeights(700);
    CFakeFaces faces({"Liberation Sans", c.installed});
    font.Choose(faces);

    EXPECT_EQ(font.sessionFaceName, c.installed);
    const int position =
        static_cast<int>(std::find(std::begin(font.fontOrder), std::end(font.fontOrder), IndexOf(c.listed)) -
                         std::begin(font.fontOrder));
    ASSERT_LT(position, fontFaceCount);
    ExpectFacesAskedInOrder(font, faces.asked, position + 1);
    // The faces ruled out before it are never made; it is made once for an
    // exact match, twice for a match but for letter case.
    ASSERT_EQ(faces.requests.size(), c.exact ? 1u : 2u);
    ExpectCandidateCreations(font, faces.requests, IndexOf(c.listed), 0, faces.requests.size());
    EXPECT_EQ(font.font.Request().faceName, c.exact ? c.listed : UpperCaseAscii(c.listed));
}

INSTANTIATE_TEST_SUITE_P(Faces, SessionFontChoice,
                         ::testing::Values(InstalledCase{"Impact", "Impact", true},
                                           InstalledCase{"Trendy", "TRENDY", false},
                                           InstalledCase{"glowworm", "Glowworm", false},
                                           InstalledCase{"HELTERSKELTER", "HELTERSKELTER", true}));

struct FallbackCase {
    int firstFace;
    int expectedHeight;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << "face " << c.firstFace << " tried first"; }

class SessionFontFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(SessionFontFallback, IsBoldArialAtTheFirstTriedHeightAfterAllFacesFail)
{
    const FallbackCase& c = GetParam();
    const PinnedOrder order(c.firstFace);
    CSessionFont font;
    font.ComputeHeights(700);
    CFakeFaces faces({"Arial"});
    font.Choose(faces);

    ASSERT_EQ(font.fontOrder[0], c.firstFace);
    ExpectFacesAskedInOrder(font, faces.asked, 35);
    ASSERT_EQ(faces.requests.size(), 1u);
    const FontRequest& fallback = faces.requests.back();
    EXPECT_EQ(fallback.faceName, "Arial");
    EXPECT_EQ(fallback.weight, FW_BOLD);
    EXPECT_EQ(fallback.height, c.expectedHeight);
    EXPECT_EQ(fallback.parameters, FontParameters::Fixed);
    EXPECT_EQ(font.sessionFaceName, "Arial");
}

INSTANTIATE_TEST_SUITE_P(FirstFaces, SessionFontFallback,
                         ::testing::Values(FallbackCase{5, 50}, FallbackCase{33, 41}));

// A face the probe cannot rule out is made in both spellings and refused by
// its read-back name, and the search goes on to the next face.
TEST(SessionFont, MakesAFaceThatMayBeInstalledAndRefusesItByItsName)
{
    const PinnedOrder order(0);
    CSessionFont font;
    font.ComputeHeights(700);
    // "Yearbook Outline" (face 1, tried before face 5) may be "Yearbook" + a style
    // but reads back as the default face; "Bertram" (face 5) is installed.
    CFakeFaces faces({"Bertram"}, {"Yearbook Outline"});
    font.Choose(faces);

    auto positionOf = [&](int face) {
        return static_cast<int>(std::find(std::begin(font.fontOrder), std::end(font.fontOrder), face) -
                                std::begin(font.fontOrder));
    };
    ASSERT_LT(positionOf(1), positionOf(5));
    EXPECT_EQ(font.sessionFaceName, "Bertram");
    ExpectFacesAskedInOrder(font, faces.asked, positionOf(5) + 1);
    ASSERT_EQ(faces.requests.size(), 3u);
    ExpectCandidateCreations(font, faces.requests, 1, 0, 2);
    ExpectCandidateCreations(font, faces.requests, 5, 2, 1);
}

TEST(SessionFont, ReportedNameIsCutTo255Characters)
{
    CSessionFont font;
    font.ComputeHeights(700);
    const std::string longFace(300, 'x');
    class CLongName final : public IFaceProbe {
    public:
        explicit CLongName(std::string face) : face_(std::move(face)) {}
        bool CanReadBackAs(const std::string&) override { return true; }
        std::string RealisedFace(const CFontObject&) override { return face_; }

    private:
        std::string face_;
    } probe(longFace);
    font.Choose(probe);
    EXPECT_EQ(font.sessionFaceName, longFace.substr(0, 255));
}

// On this machine's own fonts: a face that fontconfig has under a listed name
// (in any letter case) must win; with none of them, the fallback's face does.
TEST(SessionFont, OnTheRealFontsIsAnInstalledListedFaceOrTheFallback)
{
    std::set<std::string> installedUpper;
    for (const char* face : FontFaceList) {
        const std::string realised = QFontInfo(QFont(QString::fromLatin1(face))).family().toStdString();
        if (UpperCaseAscii(realised) == UpperCaseAscii(face))
            installedUpper.insert(UpperCaseAscii(face));
    }

    QImage image(200, 100, QImage::Format_RGB32);
    CSessionFont font;
    font.ComputeHeights(700);
    {
        CDrawingSurface surface(image);
        CSurfaceFaceProbe probe(surface);
        font.Choose(probe);
    }
    if (installedUpper.empty()) {
        EXPECT_EQ(font.font.Request().faceName, "Arial");
        EXPECT_EQ(font.font.Request().weight, FW_BOLD);
        EXPECT_EQ(font.sessionFaceName, QFontInfo(QFont(QStringLiteral("Arial"))).family().toStdString());
    } else {
        EXPECT_TRUE(installedUpper.count(UpperCaseAscii(font.sessionFaceName))) << font.sessionFaceName;
    }
    EXPECT_FALSE(font.sessionFaceName.empty());
}

} // namespace

namespace {

// The old way of asking: every face is made and read back from the surface.
class CEveryFaceMade final : public IFaceProbe {
public:
    explicit CEveryFaceMade(CDrawingSurface& surface) : surface_(surface) {}
    bool CanReadBackAs(const std::string&) override { return true; }
    std::string RealisedFace(const CFontObject& font) override { return surface_.RealisedFace(font); }

private:
    CSurfaceFaceProbe surface_;
};

// On this machine's fonts, from the same seed: the same draws from rand(),
// the same order, the same face made and the same name reported as when
// every face is made and asked about.
TEST(SessionFont, OnTheRealFontsChoosesAsWhenEveryFaceIsMadeAndAskedAbout)
{
    QImage image(200, 100, QImage::Format_RGB32);
    CDrawingSurface surface(image);
    for (const unsigned seed : {1u, 7u, 2026u}) {
        CSessionFont looked;
        looked.ComputeHeights(1080);
        std::srand(seed);
        CSurfaceFaceProbe lookup(surface);
        looked.Choose(lookup);
        const int nextAfterLookup = std::rand();

        CSessionFont asked;
        asked.ComputeHeights(1080);
        std::srand(seed);
        CEveryFaceMade everyFace(surface);
        asked.Choose(everyFace);
        const int nextAfterAsking = std::rand();

        EXPECT_EQ(nextAfterLookup, nextAfterAsking) << "seed " << seed;
        EXPECT_TRUE(
            std::equal(std::begin(looked.fontOrder), std::end(looked.fontOrder), std::begin(asked.fontOrder)));
        EXPECT_EQ(looked.sessionFaceName, asked.sessionFaceName);
        EXPECT_EQ(looked.font.Request().faceName, asked.font.Request().faceName);
        EXPECT_EQ(looked.font.Request().height, asked.font.Request().height);
        EXPECT_EQ(looked.font.Request().weight, asked.font.Request().weight);
        EXPECT_EQ(looked.font.Font().pixelSize(), asked.font.Font().pixelSize());
    }
}

} // namespace
