#include "screens/SessionFont.h"

#include "game/ShuffledOrder.h"
#include "platform/DrawingSurface.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Font matching as the system does it: a family is found whatever the letter
// case it is asked for, and reported in its installed spelling; anything else
// comes back as the default face.
class CFakeFaces final : public IFaceProbe {
public:
    explicit CFakeFaces(std::vector<std::string> installed) : installed_(std::move(installed)) {}

    std::string RealisedFace(const CFontObject& font) override
    {
        requests.push_back(font.Request());
        const std::string asked = UpperCaseAscii(font.Request().faceName);
        for (const std::string& face : installed_)
            if (UpperCaseAscii(face) == asked)
                return face;
        return "DejaVu Sans";
    }

    std::vector<FontRequest> requests;

private:
    std::vector<std::string> installed_;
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

void ExpectAttemptsFollowTheOrder(const CSessionFont& font, const std::vector<FontRequest>& requests,
                                  int attemptCount)
{
    for (int n = 0; n < attemptCount && 2 * n < static_cast<int>(requests.size()); ++n) {
        const int f = font.fontOrder[n];
        EXPECT_EQ(requests[2 * n].faceName, FontFaceList[f]) << "attempt " << n;
        EXPECT_EQ(requests[2 * n].height, font.fontHeights[f]) << "attempt " << n;
        EXPECT_EQ(requests[2 * n].parameters, FontParameters::Candidate);
        EXPECT_EQ(requests[2 * n].weight, FW_DONTCARE);
        if (2 * n + 1 < static_cast<int>(requests.size())) {
            EXPECT_EQ(requests[2 * n + 1].faceName, UpperCaseAscii(FontFaceList[f])) << "attempt " << n;
            EXPECT_EQ(requests[2 * n + 1].height, font.fontHeights[f]);
        }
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
    const int position = static_cast<int>(std::find(std::begin(font.fontOrder), std::end(font.fontOrder),
                                                    IndexOf(c.listed)) - std::begin(font.fontOrder));
    ASSERT_LT(position, fontFaceCount);
    // Two creations for every face tried before; one more for an exact
    // match, two for a match but for letter case.
    const size_t expected = 2 * position + (c.exact ? 1 : 2);
    ASSERT_EQ(faces.requests.size(), expected);
    ExpectAttemptsFollowTheOrder(font, faces.requests, position + 1);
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

TEST_P(SessionFontFallback, IsBoldArialAtTheFirstTriedHeightAfterSeventyCreations)
{
    const FallbackCase& c = GetParam();
    const PinnedOrder order(c.firstFace);
    CSessionFont font;
    font.ComputeHeights(700);
    CFakeFaces faces({"Arial"});
    font.Choose(faces);

    ASSERT_EQ(font.fontOrder[0], c.firstFace);
    ASSERT_EQ(faces.requests.size(), 71u);
    ExpectAttemptsFollowTheOrder(font, faces.requests, 35);
    const FontRequest& fallback = faces.requests.back();
    EXPECT_EQ(fallback.faceName, "Arial");
    EXPECT_EQ(fallback.weight, FW_BOLD);
    EXPECT_EQ(fallback.height, c.expectedHeight);
    EXPECT_EQ(fallback.parameters, FontParameters::Fixed);
    EXPECT_EQ(font.sessionFaceName, "Arial");
}

INSTANTIATE_TEST_SUITE_P(FirstFaces, SessionFontFallback,
                         ::testing::Values(FallbackCase{5, 50}, FallbackCase{33, 41}));

TEST(SessionFont, ReportedNameIsCutToTheOldBuffer)
{
    CSessionFont font;
    font.ComputeHeights(700);
    const std::string longFace(300, 'x');
    class CLongName final : public IFaceProbe {
    public:
        explicit CLongName(std::string face) : face_(std::move(face)) {}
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
        EXPECT_EQ(font.sessionFaceName,
                  QFontInfo(QFont(QStringLiteral("Arial"))).family().toStdString());
    } else {
        EXPECT_TRUE(installedUpper.count(UpperCaseAscii(font.sessionFaceName)))
            << font.sessionFaceName;
    }
    EXPECT_FALSE(font.sessionFaceName.empty());
}

} // namespace
