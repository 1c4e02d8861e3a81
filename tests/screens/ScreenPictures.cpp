// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every screen a run shows, as the view draws it, for one client
// size: the Menu, each word of each category and the Menu after it, every
// page of the Instructions. The random generator is seeded with a fixed
// value, so two builds on one machine draw the same run, and the pictures of
// two builds can be compared file by file (cmp). Run with QT_SCALE_FACTOR for
// a pixel ratio above 1.
//   screen_pictures WIDTH HEIGHT FOLDER

#include "game/GameSession.h"
#include "game/WordTable.h"
#include "platform/SoundPlayer.h"
#include "screens/ScreenLayout.h"
#include "screens/VerbolandiaView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace verbolandia;

namespace {

class CSilence final : public ISoundPlayer {
public:
    void StartSound(int) override {}
    bool StartWaitedSound(int) override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const QString folder = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(folder);

    CSilence sounds;
    CVerbolandiaView view(sounds);
    std::srand(40);
    view.resize(width, height);
    view.show();
    (void)QTest::qWaitForWindowExposed(&view);
    QApplication::processEvents();
    if (!view.Readout().LayoutDone())
        view.repaint();
    if (!view.Readout().LayoutDone()) {
        std::fprintf(stderr, "no layout at %d x %d\n", width, height);
        return 1;
    }
    int n = 0;
    const auto save = [&](const char* what) {
        const QString name = QString("%1/%2-%3.png").arg(folder).arg(n++, 3, 10, QChar('0')).arg(what);
        if (!view.Readout().BackBuffer().save(name))
            std::fprintf(stderr, "could not write %s\n", qPrintable(name));
    };
    const auto clickCentre = [&](const Rect& r) {
        view.OnLButtonDown(0, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        QApplication::processEvents();
    };
    save("menu");
    for (int k = 0; k < CWordTable::categoryCount; ++k) {
        clickCentre(view.Readout().Layout().categoryOvals[k]);
        for (int word = 0; word < 5 && view.Readout().Session().mode == ScreenMode::Play; ++word) {
            save("play");
            const CGameSession& session = view.Readout().Session();
            clickCentre(view.Readout().Layout().choiceOvals[session.CorrectPosition()]);
        }
        save("menu");
    }
    view.OnKeyDown(0x70, 1, 0); // F1
    view.FinishDrawingAhead();
    const int pages = view.Readout().ScreenPages().pageCount;
    for (int p = 0; p < pages; ++p) {
        save("page");
        view.OnKeyDown(0x22, 1, 0); // Page Down
        view.FinishDrawingAhead();
    }
    std::printf("%d pictures at %d x %d\n", n, width, height);
    return 0;
}
