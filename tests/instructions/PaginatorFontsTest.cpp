// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedWidthMeasure.h"
#include "PixelProbe.h"

#include "instructions/InstructionsScreen.h"
#include "instructions/PaginateOnSurface.h"
#include "platform/DrawingSurface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// Measures on a surface in whatever font is selected there.
class SurfaceTextMeasure : public ITextMeasure {
public:
    // Borrows the surface, which must outlive the measure. Since the font is looked up at the time
    // of each call, selecting another one changes the widths from then on.
    explicit SurfaceTextMeasure(CDrawingSurface& surface) : surface_(surface) {}
    int Width(std::string_view text) override { return surface_.GetTextExtent(text).cx; }
    int Height(std::string_view text) override { return surface_.GetTextExtent(text).cy; }

private:
    CDrawingSurface& surface_;
};

// A failed ASSERT leaves this function but not the test that called it.
void ExpectSamePages(const CPageBuffer& a, const CPageBuffer& b)
{
    ASSERT_EQ(a.pageCount, b.pageCount);
    // Checked apart from pageCount, since the loop below indexes both vectors by the size of the
    // first.
    ASSERT_EQ(a.pages.size(), b.pages.size());
    EXPECT_EQ(a.lineHeight, b.lineHeight);
    EXPECT_EQ(a.linesPerPage, b.linesPerPage);
    for (std::size_t p = 0; p < a.pages.size(); ++p) {
        EXPECT_EQ(a.pages[p].lastLine, b.pages[p].lastLine) << "page " << p;
        // Compares the whole vectors, so lines left over behind the last one would also count as a
        // difference.
        EXPECT_EQ(a.pages[p].lines, b.pages[p].lines) << "page " << p;
    }
}

struct ClientCase {
    int W;
    int H;
    // Written out as plain numbers so that the test doesn't repeat the calculation it checks. They
    // come to sixteen seventeenths of the client, rounded down: 1000 * 16 / 17 = 941 and 700 * 16
    // / 17 = 658.
    int usableWidth;
    int usableHeight;
    // A twenty-seventh of the client height, rounded down: 700 / 27 = 25 and 540 / 27 = 20.
    int bodyFontHeight;
};

void PrintTo(const ClientCase& c, std::ostream* os) { *os << c.W << " x " << c.H << " client"; }

class ScreenSetup : public ::testing::TestWithParam<ClientCase> {};

TEST_P(ScreenSetup, TakesItsAreaAndBodyFontFromTheClientSize)
{
    const auto c = GetParam();
    QImage image(c.W, c.H, QImage::Format_RGB32);
    CDrawingSurface surface(image);
    CFontObject other;
    // Much smaller than the body font, so pages measured in the caller's font by mistake would
    // come out different.
    other.Create(FontRequest{"Arial", 11});
    surface.SelectFont(&other);

    CFontObject bodyFont;
    CPageBuffer pages;
    const CInstructionLines text;
    PaginateForScreen(text, c.W, c.H, surface, bodyFont, pages);

    EXPECT_EQ(pages.usableWidth, c.usableWidth);
    EXPECT_EQ(pages.usableHeight, c.usableHeight);
    // bodyFont goes in without a font and is made by the call above. The checks of its request
    // make sense only once it has one.
    ASSERT_TRUE(bodyFont.HasFont());
    EXPECT_EQ(bodyFont.Request().faceName, "Arial Bold");
    EXPECT_EQ(bodyFont.Request().height, c.bodyFontHeight);
    EXPECT_FALSE(bodyFont.Request().underline);
    EXPECT_EQ(bodyFont.Request().parameters, FontParameters::Fixed);
    EXPECT_EQ(surface.SelectedFont(), &other) << "the caller's font comes back";

    // The same text measured in the body font on this surface: the pages
    // must be exactly these, so the run measured in the body font.
    surface.SelectFont(&bodyFont);
    SurfaceTextMeasure measure(surface);
    EXPECT_EQ(pages.lineHeight, measure.Height("MW"));
    // Whole lines only: 508 usable pixels and a line height of 24 would give 21 lines, with the
    // cap applied after that.
    EXPECT_EQ(pages.linesPerPage, std::min(c.usableHeight / pages.lineHeight, screenLinesPerPageCap));
    CPageBuffer expected;
    Paginate(text, measure, c.usableWidth, c.usableHeight, screenLinesPerPageCap, expected);
    ExpectSamePages(pages, expected);
    for (const auto& page : pages.pages) {
        for (const auto& line : page.lines) {
            // Headings are left out because they are drawn in a font of their own, so their width
            // in the body font says nothing. The test for an empty line has to come before
            // front().
            if (!line.empty() && line.front() != '[') {
                EXPECT_LT(measure.Width(line), c.usableWidth) << line;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, ScreenSetup,
                         ::testing::Values(ClientCase{1000, 700, 941, 658, 25},
                                           ClientCase{780, 540, 734, 508, 20}));

struct ExtremeCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int W;
    int H;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.W << " x " << c.H << " client"; }

class ExtremeClient : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeClient, LosesNoWordWithRealFonts)
{
    const auto c = GetParam();
    QImage image(c.W, c.H, QImage::Format_RGB32);
    CDrawingSurface surface(image);
    CFontObject bodyFont;
    CPageBuffer pages;
    const CInstructionLines text;
    PaginateForScreen(text, c.W, c.H, surface, bodyFont, pages);
    // Compares the words in order and ignores where lines and pages break, so a word that is lost,
    // doubled or moved fails the test whatever the wrapping.
    EXPECT_EQ(WordsOnPages(pages), ReadableWords(text));
}

// The two ends of the range: very large letters on a narrow line, where few words fit side by
// side, and small letters on a line thousands of pixels long.
INSTANTIATE_TEST_SUITE_P(Clients, ExtremeClient,
                         ::testing::Values(ExtremeCase{"TallAndNarrow", 780, 4000},
                                           ExtremeCase{"VeryWide", 8000, 540}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PaginatorWithRealFonts, TallNarrowClientNeedsMoreThanTenPages)
{
    QImage image(780, 4000, QImage::Format_RGB32);
    CDrawingSurface surface(image);
    CFontObject bodyFont;
    CPageBuffer pages;
    PaginateForScreen(CInstructionLines(), 780, 4000, surface, bodyFont, pages);
    // Shows that the pages grow with the text. A store of ten pages couldn't hold it at this size.
    EXPECT_GT(pages.pageCount, 10);
}

// A PDF printer page, as a print job would have it.
struct PrinterFixture : ::testing::Test {
    // Declared before the printer and so destroyed after it, which keeps the folder in place for
    // as long as the printer may write its file there.
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Set before a test opens a surface on the printer, because the output can't be switched
        // once painting has begun.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("instructions.pdf"));
    }
};

TEST_F(PrinterFixture, TwoPrintRunsGiveTheSamePagesAndRestoreTheFont)
{
    CDrawingSurface surface(printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Multiplied before dividing, so less is lost to rounding: a width of 1005 gives 904, where
    // dividing first would give 900.
    const int usableWidth = (page.width() * 9) / 10;
    const int usableHeight = (page.height() * 9) / 10;
    const int fontHeight = page.height() / 60;

    CFontObject previous;
    previous.Create(FontRequest{"Arial", 40});
    surface.SelectFont(&previous);

    const CInstructionLines text;
    CFontObject heading;
    CFontObject body;
    CPageBuffer first;
    PaginateForPrinter(text, usableWidth, usableHeight, fontHeight, surface, heading, body, first);
    EXPECT_EQ(surface.SelectedFont(), &previous);
    EXPECT_EQ(first.usableWidth, usableWidth);
    EXPECT_EQ(first.usableHeight, usableHeight);
    EXPECT_LE(first.linesPerPage, printerLinesPerPageCap);
    EXPECT_EQ(body.Request().faceName, "Arial Bold");
    EXPECT_EQ(body.Request().height, fontHeight);
    EXPECT_FALSE(body.Request().underline);
    EXPECT_EQ(heading.Request().faceName, "Arial Bold");
    // One and a half times the body height, rounded down: a body font of 77 gives a heading of
    // 115.
    EXPECT_EQ(heading.Request().height, (fontHeight * 3) / 2);
    EXPECT_TRUE(heading.Request().underline);

    // The second run starts from a full buffer and from fonts that already exist. Anything it
    // failed to clear would show up as a difference from the first.
    CPageBuffer second = first;
    PaginateForPrinter(text, usableWidth, usableHeight, fontHeight, surface, heading, body, second);
    ExpectSamePages(first, second);
    EXPECT_EQ(WordsOnPages(second), ReadableWords(text));

    surface.SelectFont(&body);
    // Ties the line height to the body font. Measured in the larger heading font, it would come
    // out too big.
    EXPECT_EQ(first.lineHeight, surface.GetTextExtent("MW").cy);
}

TEST_F(PrinterFixture, LandscapePageKeepsEveryWord)
{
    // Turned before the surface is made and the page rectangle is read, so that both see the
    // landscape page.
    printer.setPageOrientation(QPageLayout::Landscape);
    CDrawingSurface surface(printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    CFontObject heading;
    CFontObject body;
    CPageBuffer pages;
    const CInstructionLines text;
    PaginateForPrinter(text, (page.width() * 9) / 10, (page.height() * 9) / 10, page.height() / 60, surface,
                       heading, body, pages);
    EXPECT_EQ(WordsOnPages(pages), ReadableWords(text));
}

// The built-in text at 1000 x 700, drawn as the player sees it.
struct BuiltInAt1000x700 : ::testing::Test {
    static constexpr int W = 1000;
    static constexpr int H = 700;
    QImage image{W, H, QImage::Format_RGB32};
    CBrush paleGreen{RGB(214, 240, 214)};
    CFontObject bodyFont;
    CFontObject headingFont;
    CFontObject pageNumberFont;
    CPageBuffer pages;

    // bodyFont isn't created here, because PaginateForScreen makes it along with the pages.
    // Drawing with that same font is what keeps the lines as wide as they were measured.
    void SetUp() override
    {
        headingFont.Create(FontRequest{"Arial Bold", (2 * H) / 39, FW_DONTCARE, true});
        pageNumberFont.Create(FontRequest{"Arial Bold", H / 46});
        CDrawingSurface surface(image);
        PaginateForScreen(CInstructionLines(), W, H, surface, bodyFont, pages);
    }

    // Takes the page number counted from 1, whereas ExpectInkWithinTheTextArea takes the index
    // counted from 0. The first page is Draw(1) and then index 0.
    void Draw(int currentPage)
    {
        const InstructionsScreenResources resources{Rect{0, 0, W, H}, W / 34,
                                                    H / 34,           &paleGreen,
                                                    &bodyFont,        &headingFont,
                                                    &pageNumberFont,  Rect{(W - 3) - H / 75, 0, W - 3, H / 50},
                                                    RGB(0, 0, 0),     RGB(200, 0, 0)};
        CDrawingSurface surface(image);
        DrawInstructionsPage(surface, resources, pages, currentPage);
    }

    // Ink only left of the right margin and above the page's last line.
    void ExpectInkWithinTheTextArea(int page)
    {
        // The lower edge of the last row: the top margin of 20 plus one line height for each row,
        // with one added because lastLine is an index.
        const int bottom = H / 34 + (pages.pages[static_cast<std::size_t>(page)].lastLine + 1) * pages.lineHeight;
        const QRect ink = Bounds(image, image.rect(), IsInk);
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.left(), W / 34);
        // The margin of 29 plus the usable width of 941 puts the limit at 970. The page number
        // lies to the right of that, but it is red and doesn't count as ink.
        EXPECT_LT(ink.right(), W / 34 + pages.usableWidth);
        EXPECT_GE(ink.top(), H / 34);
        EXPECT_LE(ink.bottom(), bottom);
    }
};

TEST_F(BuiltInAt1000x700, FirstPageOpensWithTheIntroductionHeading)
{
    // The check below that the first page is full holds only if the text goes on to another page.
    ASSERT_GT(pages.pageCount, 1);
    EXPECT_EQ(pages.Line(0, 0), "[Introduction to VERBOLANDIA ");
    EXPECT_EQ(pages.Line(0, 1), "");
    EXPECT_EQ(pages.Line(0, 2).rfind("The object of this game is ", 0), 0u);
    EXPECT_EQ(pages.pages[0].lastLine, pages.linesPerPage - 1);
    Draw(1);
    ExpectInkWithinTheTextArea(0);
    // The page number box in plain numbers: 997 - 700 / 75 = 988 for the left edge, 9 wide and 700
    // / 50 = 14 high.
    EXPECT_FALSE(Bounds(image, QRect(988, 0, 9, 14), IsRed).isNull());
}

TEST_F(BuiltInAt1000x700, LastPageEndsWithTheRequirementsAndAnEmptyLine)
{
    const int last = pages.pageCount - 1;
    const int lastLine = pages.pages[static_cast<std::size_t>(last)].lastLine;
    // The last requirement ends in a line break, which opens one more line that stays empty.
    EXPECT_EQ(pages.Line(last, lastLine), "");
    EXPECT_EQ(pages.Line(last, lastLine - 1), "-    Mouse and Keyboard ");
    // The page count is also the number of the last page, as the drawing counts from 1.
    Draw(pages.pageCount);
    ExpectInkWithinTheTextArea(last);
}

} // namespace

namespace {

// Measures whole, as the surface does, and keeps every text it was asked for.
class RecordingMeasure : public SurfaceTextMeasure {
public:
    using SurfaceTextMeasure::SurfaceTextMeasure;
    int Width(std::string_view text) override
    {
        // Stored as a string of its own, because the view points into text that belongs to the
        // caller and may change after the call.
        texts.emplace_back(text);
        return SurfaceTextMeasure::Width(text);
    }
    std::vector<std::string> texts;
};

struct MeasureCase {
    const char* face;
    int fontHeight;
    // The width at which lines wrap, so it also decides which running lines the paginator asks
    // about.
    int usableWidth;
};

void PrintTo(const MeasureCase& c, std::ostream* os)
{
    *os << c.face << " at " << c.fontHeight << ", lines under " << c.usableWidth;
}

class PieceMeasure : public ::testing::TestWithParam<MeasureCase> {};

// The sum of the pieces and their joins is the width of the whole line, for
// every line the paginator measures, with no line measured whole.
TEST_P(PieceMeasure, AddsUpToTheWidthOfEveryRunningLine)
{
    const auto c = GetParam();
    // Nothing is drawn on it. The image only gives the surface something to measure on, so its
    // size doesn't matter.
    QImage image(64, 64, QImage::Format_RGB32);
    CDrawingSurface surface(image);
    CFontObject font;
    font.Create(FontRequest{c.face, c.fontHeight});
    // Must come before the first measurement, since both measures work in whatever font the
    // surface has selected.
    surface.SelectFont(&font);
    RecordingMeasure whole(surface);
    CPageBuffer pages;
    Paginate(CInstructionLines(), whole, c.usableWidth, 100000, screenLinesPerPageCap, pages);
    // Makes sure the loop below has real work to do. With few or no recorded texts it would pass
    // without proving anything.
    ASSERT_GT(whole.texts.size(), 500u);

    // No width comes near this limit, so every width is the sum.
    CPieceMeasure pieces(surface, -1000);
    // Replays the texts in the order the paginator asked for them, with one measure for the whole
    // run, so anything it keeps from one line to the next is tested too.
    for (const std::string& text : whole.texts)
        ASSERT_EQ(pieces.Width(text), surface.GetTextExtent(text).cx) << '"' << text << '"';
}

// The pages themselves, with the measure as the paginator uses it.
TEST_P(PieceMeasure, GivesThePagesOfTheWholeLineMeasure)
{
    const auto c = GetParam();
    QImage image(64, 64, QImage::Format_RGB32);
    CDrawingSurface surface(image);
    CFontObject font;
    font.Create(FontRequest{c.face, c.fontHeight});
    surface.SelectFont(&font);
    const CInstructionLines text;
    SurfaceTextMeasure whole(surface);
    CPageBuffer expected;
    // The page height is nine sixteenths of the width, so a width of 734 gives 412. That is low
    // enough to spread the text over pages and bring the page breaks into the comparison.
    Paginate(text, whole, c.usableWidth, (c.usableWidth * 9) / 16, screenLinesPerPageCap, expected);
    // Here the limit is the real line width, unlike the test above. Widths near it may be worked
    // out differently, and the wrapping must still come out the same.
    CPieceMeasure pieces(surface, c.usableWidth);
    CPageBuffer pages;
    Paginate(text, pieces, c.usableWidth, (c.usableWidth * 9) / 16, screenLinesPerPageCap, pages);
    ExpectSamePages(pages, expected);
}

// The first two cases use the font heights and widths of the two clients in ScreenSetup. The
// others vary face and size, since joins between letters differ from font to font. Both measures
// share one selected font, so the comparison doesn't depend on the exact metrics of a face.
INSTANTIATE_TEST_SUITE_P(
    FontsAndWidths, PieceMeasure,
    ::testing::Values(MeasureCase{"Arial Bold", 20, 734}, MeasureCase{"Arial Bold", 25, 941},
                      MeasureCase{"Arial Bold", 40, 1807}, MeasureCase{"Arial Bold", 80, 3614},
                      MeasureCase{"Arial Bold", 118, 4464}, MeasureCase{"Arial", 27, 1000},
                      MeasureCase{"Liberation Serif", 33, 1200}, MeasureCase{"DejaVu Sans", 22, 900},
                      MeasureCase{"DejaVu Serif Bold", 31, 1500}, MeasureCase{"Nimbus Sans Bold", 25, 941}));

} // namespace
