// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunLayout.h"

#include "game/GameSession.h"
#include "platform/Geometry.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <optional>
#include <thread>

namespace verbolandia {

// The Menu laid out and drawn on a thread of its own, for the size the view
// is expected to get, while the window is being shown: showing it waits for
// the window system's answers, which leaves the thread the time it needs.
//
// The thread works only on what is its own: a copy of the session, paints
// and a layout of its own, and the image it draws into. The toolkit keeps
// font engines per thread, so the fonts the layout holds are made again
// where they are next used; their sizes and names are shared (FontResolver).
// What the thread made: the layout for client at ratio, and the Menu drawn
// (a null image if there was no memory for it).
struct CDrawnMenu {
    Rect client;
    qreal ratio = 1.0;
    CRunLayout run;
    QImage image;
};

class CMenuDrawnAhead {
public:
    CMenuDrawnAhead() = default;
    // Waits for the thread: at most one layout and draw of the Menu.
    ~CMenuDrawnAhead();
    CMenuDrawnAhead(const CMenuDrawnAhead&) = delete;
    CMenuDrawnAhead& operator=(const CMenuDrawnAhead&) = delete;

    // Lays the Menu out for client (origin 0, 0) and draws it into a frame
    // image of pixels at ratio, whose rows start rowOffset bytes into their
    // page, as the session shows it, with the session font's order (and
    // choice, if made) taken from font: the thread draws no random number.
    // Forgets anything drawn before.
    void Start(const Rect& client, QSize pixels, qreal ratio, std::size_t rowOffset, const CGameSession& session,
               const CSessionFont& font);
    // Waits for the thread and hands over what it drew, once; nothing if
    // it was never started.
    std::optional<CDrawnMenu> Take();

private:
    std::thread thread_;
    std::optional<CDrawnMenu> drawn_;
};

} // namespace verbolandia
