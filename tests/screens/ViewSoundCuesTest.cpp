// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the view's sounds start against what the screen shows.

#include "ViewHarness.h"

#include "game/SoundIds.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace verbolandia;

namespace {

// Looks at the picture at the moment a sound starts.
class CSnapshotPlayer final : public ISoundPlayer {
public:
    void StartSound(int number) override { Snap(number); }
    // Nothing to wait for: the handler goes on at once.
    bool StartWaitedSound(int number) override
    {
        Snap(number);
        return false;
    }

    // Null until the test sets it, because the view's constructor needs the player first; a sound
    // started before then is still recorded, with a null image.
    const CVerbolandiaView* view = nullptr;
    std::vector<std::pair<int, QImage>> shots;

private:
    // The deep copy keeps each shot as it was when the sound started, whatever is drawn into the
    // buffer afterwards.
    void Snap(int number) { shots.emplace_back(number, view ? view->Readout().BackBuffer().copy() : QImage()); }
};

QColor At(const QImage& image, QPoint p) { return PixelAt(image, p.x(), p.y()); }

TEST(SoundTiming, IntroductionStartsOnceTheMenuIsDrawnAndAWordBeforeItsOvals)
{
    CRecordingHost host;
    CSnapshotPlayer sounds;
    CVerbolandiaView view(sounds);
    host.Attach(view);
    // Set before the view is shown, since the first paint starts the introduction and its shot
    // needs the buffer.
    sounds.view = &view;
    view.resize(1000, 700);
    view.show();
    (void)QTest::qWaitForWindowExposed(&view);
    if (!view.Readout().LayoutDone())
        view.repaint();
    ASSERT_EQ(sounds.shots.size(), 1u);
    ASSERT_EQ(sounds.shots[0].first, 101);
    const CScreenLayout& layout = view.Readout().Layout();
    EXPECT_EQ(At(sounds.shots[0].second, QPoint(500, 150)), Colour(RGB(248, 244, 202)));
    EXPECT_EQ(At(sounds.shots[0].second, FillPoint(layout.categoryOvals[5])), Colour(categoryOvalColours[5]));

    // At 1000 x 700 this oval is {71, 70, 465, 223}, so the click lands at (268, 95): halfway
    // across, a sixth of the way down.
    const QPoint c = FillPoint(layout.categoryOvals[0]);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, c);
    ASSERT_EQ(sounds.shots.size(), 2u);
    ASSERT_EQ(sounds.shots[1].first, SOUND_WORD_FIRST + view.Readout().Session().CurrentWordRow());
    // A reference into the vector, valid only while no further sound adds a shot.
    const QImage& atWord = sounds.shots[1].second;
    // The same point had the Menu's background colour in the first shot, so black shows that the
    // page has changed.
    EXPECT_EQ(At(atWord, QPoint(500, 150)), QColor(Qt::black)) << "the Play page is laid";
    EXPECT_EQ(At(atWord, FillPoint(layout.spanishOval)), QColor(Qt::black)) << "no oval yet";
    EXPECT_EQ(At(atWord, FillPoint(layout.choiceOvals[2])), QColor(Qt::black)) << "no oval yet";
    int headerInk = 0;
    // Counts the points in the label's box that are not black, one sample per widget point at any
    // pixel ratio.
    for (int x = layout.pointsLabelBox.left; x < layout.pointsLabelBox.right; ++x)
        for (int y = layout.pointsLabelBox.top; y < layout.pointsLabelBox.bottom; ++y)
            headerInk += At(atWord, QPoint(x, y)) != QColor(Qt::black);
    EXPECT_GT(headerInk, 20) << "the header comes first";
}

} // namespace
