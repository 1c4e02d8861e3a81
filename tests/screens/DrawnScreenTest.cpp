// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player sees, pixel for pixel: each screen as the view draws it is
// compared with a picture drawn here straight through Qt from the numbers
// below, which are written out by hand for two client sizes. Shapes are drawn
// without smoothing, so their pixels are exact; text is compared with a
// reference rendering of the expected words in the expected face, height and
// colour at the expected place.

#include "ReferenceText.h"
#include "ViewHarness.h"

#include "game/ShuffledOrder.h"
#include "game/WordTable.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include <cmath>
#include <ostream>
#include <string>

using namespace verbolandia;

namespace {

QRect Q(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Cell heights of the fonts and the rectangles, for one client size.
struct Expected {
    int W, H;
    int titleFont, helpFont, scoreFont, faceNameFont; // Menu
    int pointsFont;                                   // Play header
    int bodyFont, headingFont, pageNumberFont;        // Instructions
    int sessionFont, sessionFontLastThree;            // the game words
    int firstFace;                                    // the face tried first in these tests
    Rect ovals[6];
    Rect pointsLabelBox, pointsValueBox, categoryNameBox, pageNumberBox;
};

void PrintTo(const Expected& e, std::ostream* os) { *os << e.W << " x " << e.H; }

// clang-format off
const Expected sizes[] = {
    {1000, 700, 25, 17, 21, 13, 30, 25, 35, 15, 50, 41, 7,
     {{71, 70, 465, 223}, {535, 70, 928, 223}, {71, 245, 465, 398},
      {535, 245, 928, 398}, {71, 420, 465, 573}, {535, 420, 928, 573}},
     {10, 1, 152, 43}, {159, 1, 199, 43}, {209, 1, 791, 43}, {988, 0, 997, 14}},
    {780, 540, 19, 13, 16, 10, 23, 20, 27, 11, 38, 31, 33,
     {{55, 54, 363, 172}, {417, 54, 724, 172}, {55, 189, 363, 307},
      {417, 189, 724, 307}, {55, 324, 363, 442}, {417, 324, 724, 442}},
     {7, 1, 118, 33}, {124, 1, 155, 33}, {162, 1, 618, 33}, {770, 0, 777, 10}},
};
// clang-format on

const QColor ivory(248, 244, 202), black(0, 0, 0), paleGreen(214, 240, 214);
const QColor red(255, 0, 0), faceNameGrey(228, 228, 228), scoreMagenta(240, 0, 160);
const QColor wordBlue(0, 0, 180), pointsYellow(255, 255, 0), categoryCyan(0, 255, 255);
const QColor pageNumberRed(200, 0, 0);
// Play colours 0..3: orange, cyan, spring green, yellow.
const QColor playColours[4] = {{255, 128, 64}, {0, 255, 255}, {0, 255, 128}, {255, 255, 0}};
// Category ovals: yellow, pink, cyan, lime, orange, silver.
// clang-format off
const QColor ovalColours[6] = {{255, 255, 0}, {255, 200, 200}, {0, 255, 255},
                               {192, 255, 0}, {255, 128, 64}, {192, 192, 192}};
// clang-format on
// clang-format off
const QColor nameColours[6] = {{255, 0, 255}, {32, 160, 0}, {192, 0, 64},
                               {255, 0, 0}, {96, 32, 255}, {255, 128, 0}};
// clang-format on
const char* const categoryNames[6] = {"TOOLS", "MONTHS", "IN THE CITY", "CAR PARTS", "ENGINEERING", "IN A DAY"};
const char* const helpText =
    "Click on one of the six category buttons to select the words you wish to play. "
    "To Print instructions, press Ctrl and P. To view instructions, press F1. To Exit, press Alt and F4.";

// clang-format off
const char* const faceList[35] = {
    "Glowworm", "Yearbook Outline", "Comic Sans MS Bold", "DynameBlackSSK", "Franklin Gothic Heavy",
    "Bertram", "Challenge Extra Bold", "Ginko", "Mead Bold", "Ransom Bold", "Trebuchet MS Bold",
    "Artistik", "Bauhaus 93", "TRENDY", "Weltron Urban", "Impact", "Croobie", "Alba", "Pussycat",
    "Vrinda", "Cooper Black", "Forte", "Harrington", "Jokerman", "Westminster", "Playbill",
    "Matisse ITC", "ShoestringSSK", "Snap ITC", "Stencil", "Verdana", "JOAN", "BATAVIA", "MICRODOT",
    "HELTERSKELTER"};
// clang-format on

// The font the game words are drawn in: the face of the list the run chose,
// at the height of its place in the list, or bold Arial at the height of the
// first face tried when none of the list is installed.
QFont ExpectedSessionFont(const CViewHarness& h, const Expected& e)
{
    const auto& sf = h.View().Readout().SessionFont();
    auto heightOf = [&](int index) { return index >= 32 ? e.sessionFontLastThree : e.sessionFont; };
    const QString face = QString::fromStdString(sf.sessionFaceName);
    for (int index = 0; index < 35; ++index) {
        if (face.compare(QString::fromLatin1(faceList[index]), Qt::CaseInsensitive) != 0)
            continue;
        // A listed name may be a family and one of its styles ("Mead Bold").
        QString family = face, style;
        qsizetype longest = 0;
        for (const QString& installed : QFontDatabase::families())
            if (face.startsWith(installed + QLatin1Char(' ')) && installed.size() > longest) {
                longest = installed.size();
                family = installed;
                style = face.mid(installed.size() + 1);
            }
        return FontOfCell(family, false, heightOf(index), false, style);
    }
    return FontOfCell(arialFamily, true, heightOf(sf.fontOrder[0]));
}

// Pixels strictly inside an ellipse's rectangle that any outline of it fills:
// well within the ellipse, clear of its edge.
bool DeepInside(const Rect& r, int x, int y)
{
    const double a = (r.right - r.left) / 2.0, b = (r.bottom - r.top) / 2.0;
    const double dx = (x + 0.5 - (r.left + a)) / (a - 3), dy = (y + 0.5 - (r.top + b)) / (b - 3);
    return dx * dx + dy * dy < 1.0;
}

// Checks one oval: it fills its rectangle, the right and bottom edges
// excluded, in its colour, and its word stands centred in it where the oval
// is surely filled.
void ExpectOval(const CViewHarness& h, const Rect& o, const QColor& fill, const QFont& font, const QColor& ink,
                const char* word)
{
    QRect painted;
    for (int y = o.top - 2; y <= o.bottom + 2; ++y)
        for (int x = o.left - 2; x <= o.right + 2; ++x)
            if (h.Pixel(x, y) == fill)
                painted |= QRect(x, y, 1, 1);
    EXPECT_EQ(painted, QRect(QPoint(o.left, o.top), QPoint(o.right - 1, o.bottom - 1))) << "the oval's extent";

    CReferencePicture picture(h.view->Readout().BackBuffer(), fill);
    if (word)
        picture.TextInBox(font, ink, QString::fromLatin1(word), Q(o), Align::Centre);
    int inked = 0, wrong = 0;
    std::string where;
    for (int y = o.top; y < o.bottom; ++y)
        for (int x = o.left; x < o.right; ++x) {
            if (!DeepInside(o, x, y))
                continue;
            const QColor want = picture.Image().pixelColor(x, y);
            inked += want != fill;
            if (h.Pixel(x, y) != want && ++wrong <= 3)
                where += QString::asprintf("(%d, %d) ", x, y).toStdString();
        }
    if (word) {
        EXPECT_GT(inked, 50) << "the word has ink";
    }
    EXPECT_EQ(wrong, 0) << (word ? word : "no word") << " at " << where;
}

// Every pixel of the picture outside the given rectangles is as expected.
void ExpectOutside(const CViewHarness& h, const QImage& expected, const std::vector<Rect>& skip, const char* what)
{
    int wrong = 0;
    std::string where;
    const int W = h.Layout().clientRect.right, H = h.Layout().clientRect.bottom;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool skipped = false;
            for (const Rect& r : skip)
                skipped = skipped || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
            if (skipped || h.Pixel(x, y) == expected.pixelColor(x, y))
                continue;
            if (++wrong <= 4)
                where +=
                    QString::asprintf("(%d, %d) shows %s, expected %s; ", x, y, qPrintable(h.Pixel(x, y).name()),
                                      qPrintable(expected.pixelColor(x, y).name()))
                        .toStdString();
        }
    EXPECT_EQ(wrong, 0) << what << ": " << where;
}

// The whole Menu screen of a game in which the categories marked played are
// done and the score line reads as given.
void ExpectMenu(const CViewHarness& h, const Expected& e, const std::string& scoreLine, const bool played[6])
{
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
    CReferencePicture ref(h.view->Readout().BackBuffer(), ivory);

    // The title, centred in a box a third of its cell below the top.
    const QFont title = ArialBold(e.titleFont);
    ASSERT_EQ(QFontInfo(title).family(), arialFamily);
    const int h1 = CellOf(title);
    ref.TextInBox(title, black, "VERBOLANDIA", QRect(0, h1 / 3, e.W, h1), Align::Centre);

    // The face name at (11 W / 12, 1), unclipped.
    ref.Text(Arial(e.faceNameFont), faceNameGrey, QPoint((11 * e.W) / 12, 1),
             QString::fromStdString(h.View().Readout().SessionFont().sessionFaceName));

    // The help box: four widths of "W" in from both sides, two lines high,
    // half a line above the bottom; its words wrapped in its width.
    const QFont help = Arial(e.helpFont);
    const int w2 = Advance(help, "W"), h2 = CellOf(help);
    const QRect helpBox(4 * w2, (e.H - h2 / 2) - 2 * h2, e.W - 8 * w2, 2 * h2);
    const std::vector<QString> lines = WrapWords(help, helpText, helpBox.width());
    EXPECT_EQ(lines.size(), 2u) << "the help text fills the box's two lines";
    for (std::size_t i = 0; i < lines.size(); ++i)
        ref.Text(help, black, QPoint(helpBox.left(), helpBox.top() + static_cast<int>(i) * h2), lines[i], helpBox);
    // Its outline: a 2-pixel red line along the box, 4 pixels out at the
    // sides and 2 above and below; the pen covers the path and the pixel
    // before it.
    const int l = helpBox.left() - 4, r = helpBox.left() + helpBox.width() + 4;
    const int t = helpBox.top() - 2, b = helpBox.top() + helpBox.height() + 2;
    ref.Fill(QRect(QPoint(l - 1, t - 1), QPoint(r, t)), red);
    ref.Fill(QRect(QPoint(l - 1, b - 1), QPoint(r, b)), red);
    ref.Fill(QRect(QPoint(l - 1, t - 1), QPoint(l, b)), red);
    ref.Fill(QRect(QPoint(r - 1, t - 1), QPoint(r, b)), red);

    // The score line, centred in a box of its cell a quarter cell above the
    // help box.
    const QFont score = Arial(e.scoreFont);
    const int h3 = CellOf(score);
    const int scoreBottom = helpBox.top() - h3 / 4;
    ref.TextInBox(score, scoreMagenta, QString::fromStdString(scoreLine), QRect(0, scoreBottom - h3, e.W, h3),
                  Align::Centre);

    // Everywhere but in the ovals' rectangles the page is as drawn here.
    std::vector<Rect> ovals(std::begin(e.ovals), std::end(e.ovals));
    ExpectOutside(h, ref.Image(), ovals, "title, face name, score line, help text and outline");

    // The ovals, with the names of the categories not yet played.
    const QFont words = ExpectedSessionFont(h, e);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(categoryNames[k]);
        EXPECT_EQ(h.Layout().categoryOvals[k], e.ovals[k]);
        ExpectOval(h, e.ovals[k], ovalColours[k], words, nameColours[k], played[k] ? nullptr : categoryNames[k]);
    }
}

void ChooseCategory(CViewHarness& h, const Expected& e, int k)
{
    h.Click(CentreX(e.ovals[k]), e.ovals[k].top + 10);
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
}

void AnswerRight(CViewHarness& h, const Expected& e)
{
    const Rect& o = e.ovals[2 * h.Session().CorrectPosition() + 1];
    h.Click(CentreX(o), o.top + 10);
}

// A press on a wrong oval's fill, above its word.
void AnswerWrong(CViewHarness& h, const Expected& e)
{
    const Rect& o = e.ovals[2 * ((h.Session().CorrectPosition() + 1) % 3) + 1];
    h.Click(CentreX(o), o.top + 10);
}

// A view of the expected size whose session font is chosen from the order
// that starts with the expected first face: with none of the list
// installed, its height is the height the fallback takes.
struct CFirstFaceStream {
    explicit CFirstFaceStream(int first)
    {
        SetRandomSource([n = first]() mutable { return n++; });
    }
};

struct CDrawnHarness : private CFirstFaceStream, CViewHarness {
    explicit CDrawnHarness(const Expected& e) : CFirstFaceStream(e.firstFace), CViewHarness(e.W, e.H)
    {
        SetRandomSource({});
    }
};

class DrawnScreen : public ::testing::TestWithParam<Expected> {};

TEST_P(DrawnScreen, MenuAtTheStartIsTheExpectedPicture)
{
    const Expected& e = GetParam();
    CDrawnHarness h(e);
    const bool none[6] = {};
    ASSERT_EQ(h.View().Readout().SessionFont().fontOrder[0], e.firstFace);
    ExpectMenu(h, e, "Total Score is:     0  For:     0 Categories.  ", none);
}

TEST_P(DrawnScreen, MenuAfterTheSixthCategoryIsTheExpectedPicture)
{
    const Expected& e = GetParam();
    CDrawnHarness h(e);
    bool played[6] = {};
    for (int k : {4, 1, 5, 0, 2}) {
        ChooseCategory(h, e, k);
        for (int word = 0; word < 5; ++word)
            AnswerRight(h, e);
        played[k] = true;
    }
    ExpectMenu(h, e, "Total Score is:   100  For:     5 Categories.  Average is:    20 (out of 20).", played);
    // The last one with one wrong answer on its first word: 18 points.
    ChooseCategory(h, e, 3);
    AnswerWrong(h, e);
    for (int word = 0; word < 5; ++word)
        AnswerRight(h, e);
    played[3] = true;
    ExpectMenu(h, e,
               "Total Score is:   118  For:     6 Categories.  Average is:    20 (out of 20)."
               "  To play again, press the Home key.",
               played);
}

// The Play header: the points on offer and "Points:" in yellow, the
// category's name in cyan, all in bold Arial, each clipped to its box; the
// rest of the page black. After a wrong answer the header is drawn again
// and only its number changes: the label and the name look as they did.
void ExpectPlay(const CViewHarness& h, const Expected& e, const char* points, int category)
{
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    CReferencePicture ref(h.view->Readout().BackBuffer(), black);
    const QFont header = ArialBold(e.pointsFont);
    ref.TextInBox(header, pointsYellow, points, Q(e.pointsValueBox), Align::Left);
    ref.TextInBox(header, pointsYellow, "Points:", Q(e.pointsLabelBox), Align::Right);
    ref.TextInBox(header, categoryCyan, categoryNames[category], Q(e.categoryNameBox), Align::Centre);
    const Rect spanish = e.ovals[2];
    const Rect choices[3] = {e.ovals[1], e.ovals[3], e.ovals[5]};
    ExpectOutside(h, ref.Image(), {spanish, choices[0], choices[1], choices[2]}, "page and header");

    // The four ovals in four different Play colours, in the word's colour
    // order; the words in dark blue.
    const CGameSession& s = h.Session();
    const QFont words = ExpectedSessionFont(h, e);
    const int row = s.CurrentWordRow();
    ExpectOval(h, spanish, playColours[s.colourOrder[0]], words, wordBlue, CWordTable::Word(category, row, 0));
    for (int p = 0; p < 3; ++p)
        ExpectOval(h, choices[p], playColours[s.colourOrder[p + 1]], words, wordBlue,
                   CWordTable::Word(category, row, s.choiceOrder[p]));
}

TEST_P(DrawnScreen, PlayIsTheExpectedPictureAsThePointsFall)
{
    const Expected& e = GetParam();
    CDrawnHarness h(e);
    ChooseCategory(h, e, 4);
    ExpectPlay(h, e, " 4", 4);
    AnswerWrong(h, e);
    ExpectPlay(h, e, " 2", 4);
    AnswerWrong(h, e);
    ExpectPlay(h, e, " 1", 4);
    AnswerWrong(h, e);
    ExpectPlay(h, e, " 0", 4);
    AnswerWrong(h, e);
    ExpectPlay(h, e, " 0", 4);
    AnswerRight(h, e);
    ExpectPlay(h, e, " 4", 4);
}

TEST_P(DrawnScreen, PlayShowsEachColourAndEachCategoryName)
{
    const Expected& e = GetParam();
    CDrawnHarness h(e);
    for (int k : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(categoryNames[k]);
        ChooseCategory(h, e, k);
        for (int word = 0; word < 5; ++word) {
            ExpectPlay(h, e, " 4", k);
            AnswerRight(h, e);
        }
    }
}

// Each page of the instructions: its own lines in black bold Arial from
// (W/34, H/34) one line height apart, headings without their mark in the
// taller underlined face, and the page's number in red at the top right.
TEST_P(DrawnScreen, EveryInstructionsPageIsTheExpectedPicture)
{
    const Expected& e = GetParam();
    CDrawnHarness h(e);
    const CPageBuffer& pages = h.View().Readout().ScreenPages();
    const QFont body = ArialBold(e.bodyFont);
    const QFont heading = ArialBold(e.headingFont, true);
    const int lineHeight = CellOf(body);
    EXPECT_EQ(pages.lineHeight, lineHeight);
    ASSERT_GT(pages.pageCount, 1);
    EXPECT_EQ(pages.Line(0, 0), "[Introduction to VERBOLANDIA ");
    EXPECT_EQ(h.Layout().pageNumberBox, e.pageNumberBox);

    h.Key(Qt::Key_F1);
    for (int page = 1; page <= pages.pageCount; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(h.View().Readout().CurrentPage(), page);
        CReferencePicture ref(h.view->Readout().BackBuffer(), paleGreen);
        for (int i = 0; i <= pages.pages[static_cast<std::size_t>(page - 1)].lastLine; ++i) {
            const QString line = QString::fromStdString(pages.Line(page - 1, i));
            const QPoint at(e.W / 34, e.H / 34 + i * lineHeight);
            if (line.startsWith(QLatin1Char('[')))
                ref.Text(heading, black, at, line.mid(1));
            else
                ref.Text(body, black, at, line);
        }
        ref.TextInBox(ArialBold(e.pageNumberFont), pageNumberRed, QString::number(page), Q(e.pageNumberBox),
                      Align::Right);
        ExpectOutside(h, ref.Image(), {}, "page");
        h.Key(Qt::Key_PageDown);
    }
    EXPECT_EQ(h.View().Readout().CurrentPage(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DrawnScreen, ::testing::ValuesIn(sizes));

} // namespace
