// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameHarness.h"

#include "app/CaptionChoice.h"
#include "app/CaptionStrip.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMenuBar>

using namespace verbolandia;

namespace {

// Who draws the caption on Wayland, for each answer a compositor can give:
// the game, unless the compositor insists on drawing its own. (On X11 the
// window manager draws it, and on the tests' platform nothing does: the
// window systems' own answers, WindowSystemTest.cpp and the end-to-end
// tests.)
struct CaptionCase {
    EDecorationAnswer answer;
    ECaptionDrawer expected;
};

const CaptionCase captionCases[] = {
    {EDecorationAnswer::NoProtocol, ECaptionDrawer::Game},         // Mutter, Weston
    {EDecorationAnswer::ClientSide, ECaptionDrawer::Game},         // KWin
    {EDecorationAnswer::ServerSide, ECaptionDrawer::WindowSystem}, // sway
    {EDecorationAnswer::NoAnswer, ECaptionDrawer::Game},
};

// The colours of the strip, as the palette gives them, and where each is found.
struct StripPixels {
    int background = 0;
    int text = 0;
    int other = 0;
    int textLeftmost = -1;
    int textRightmost = -1;
};

StripPixels ReadStrip(const QImage& strip, const QPalette& palette)
{
    const QRgb background = palette.color(QPalette::Window).rgb();
    const QRgb ink = palette.color(QPalette::WindowText).rgb();
    StripPixels seen;
    // The last row is the line under the strip; the text is antialiased, so
    // any pixel that is not the background counts as text.
    for (int y = 0; y < strip.height() - 1; ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb pixel = strip.pixel(x, y) | 0xff000000u;
            if (pixel == background) {
                ++seen.background;
                continue;
            }
            pixel == ink ? ++seen.text : ++seen.other;
            if (seen.textLeftmost < 0 || x < seen.textLeftmost)
                seen.textLeftmost = x;
            seen.textRightmost = std::max(seen.textRightmost, x);
        }
    }
    return seen;
}

QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Counts the pointer events that get past the strip to the window.
struct CPointerCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu: ++count; break;
        default: break;
        }
        return false;
    }
    int count = 0;
};

} // namespace

TEST(CaptionChoice, TheGameDrawsTheCaptionUnlessTheCompositorInsistsOnItsOwn)
{
    for (const CaptionCase& c : captionCases)
        EXPECT_EQ(ChooseCaptionDrawer(c.answer), c.expected) << "answer " << static_cast<int>(c.answer);
}

TEST(CaptionStrip, StandsAboveTheMenuBarAndTheViewTakesTheRestOfTheWindow)
{
    CFrameHarness h(ECaptionDrawer::Game);
    CCaptionStrip* strip = h.frame->Caption();
    ASSERT_NE(strip, nullptr);
    const QMenuBar* menu = h.frame->menuBar();
    EXPECT_EQ(strip->geometry(), QRect(0, 0, h.frame->width(), strip->height()));
    // As tall as a caption: the menu bar's height at least, with the title's
    // line and room above and below it.
    EXPECT_GE(strip->height(), menu->height());
    EXPECT_GT(strip->height(), strip->fontMetrics().height());
    EXPECT_EQ(menu->geometry().top(), strip->height());
    const QRect view(h.View().mapTo(h.frame.get(), QPoint(0, 0)), h.View().size());
    EXPECT_EQ(view.top(), menu->geometry().bottom() + 1);
    EXPECT_EQ(view.bottom(), h.frame->height() - 1);
    EXPECT_EQ(view.width(), h.frame->width());
    // The layout is made for that client.
    EXPECT_EQ(h.View().Readout().Layout().laidOutRect, (Rect{0, 0, view.width(), view.height()}));
    EXPECT_EQ(h.frame->endCount, 0);
}

TEST(CaptionStrip, WhereTheWindowSystemDrawsTheCaptionThereIsNoStrip)
{
    CFrameHarness h;
    EXPECT_EQ(h.frame->Caption(), nullptr);
    EXPECT_TRUE(h.frame->findChildren<CCaptionStrip*>().isEmpty());
    EXPECT_EQ(h.frame->menuBar()->geometry().top(), 0);
}

TEST(CaptionStrip, ShowsTheTitleOfTheLastPaintAtItsLeftInTheWindowColours)
{
    CFrameHarness h(ECaptionDrawer::Game);
    CCaptionStrip& strip = *h.frame->Caption();
    EXPECT_EQ(strip.Title(), DecodeCp1252(h.View().Readout().WindowTitle()));
    EXPECT_TRUE(strip.Title().endsWith(" -- Version D615")) << strip.Title().toStdString();

    const QImage first = Grab(strip);
    const StripPixels seen = ReadStrip(first, strip.palette());
    EXPECT_GT(seen.text, 0) << "no pixel in the palette's text colour";
    EXPECT_GT(seen.background, seen.text + seen.other);
    // The title starts near the left edge and ends well short of the right,
    // where a desktop puts its buttons.
    EXPECT_GE(seen.textLeftmost, 1);
    EXPECT_LT(seen.textLeftmost, strip.height());
    EXPECT_LT(seen.textRightmost, strip.width() - strip.width() / 10);

    // A new title (the next paint's) is shown, and a short one leaves the
    // rest of the strip bare.
    h.frame->setWindowTitle(QStringLiteral("Verbolandia"));
    EXPECT_EQ(strip.Title(), "Verbolandia");
    const QImage second = Grab(strip);
    EXPECT_NE(second, first);
    const StripPixels short_ = ReadStrip(second, strip.palette());
    EXPECT_GT(short_.text, 0);
    EXPECT_LT(short_.textRightmost, seen.textRightmost);
}

TEST(CaptionStrip, ElidesATitleWiderThanTheWindow)
{
    CFrameHarness h(ECaptionDrawer::Game);
    CCaptionStrip& strip = *h.frame->Caption();
    h.frame->setWindowTitle(QString(400, QChar(u'W')));
    const StripPixels seen = ReadStrip(Grab(strip), strip.palette());
    EXPECT_GT(seen.text, 0);
    // The same margin on the right as on the left.
    EXPECT_LE(seen.textRightmost, strip.width() - seen.textLeftmost);
}

TEST(CaptionStrip, APressADoubleClickADragOrARightClickOnItDoNothing)
{
    CFrameHarness h(ECaptionDrawer::Game);
    CCaptionStrip& strip = *h.frame->Caption();
    const QRect geometry = h.frame->geometry();
    const auto laidOut = h.View().Readout().Layout().laidOutRect;
    CPointerCounter reachedWindow;
    h.frame->installEventFilter(&reachedWindow);

    const QPoint middle(strip.width() / 2, strip.height() / 2);
    QTest::mouseClick(&strip, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseDClick(&strip, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mousePress(&strip, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseMove(&strip, middle + QPoint(200, 150));
    QTest::mouseRelease(&strip, Qt::LeftButton, Qt::NoModifier, middle + QPoint(200, 150));
    QTest::mouseClick(&strip, Qt::RightButton, Qt::NoModifier, middle);
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, middle, strip.mapToGlobal(middle));
    QApplication::sendEvent(&strip, &menuRequest);
    QApplication::processEvents();

    EXPECT_EQ(reachedWindow.count, 0) << "pointer events on the strip reached the window";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(h.frame->geometry(), geometry);
    EXPECT_TRUE(h.frame->isMaximized());
    EXPECT_EQ(h.View().Readout().Layout().laidOutRect, laidOut);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_EQ(h.frame->endCount, 0);
}
