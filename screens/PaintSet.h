#pragma once

#include "platform/DrawingSurface.h"
#include "platform/Geometry.h"

// The brushes and pens of every screen, made when the view is made. Each oval
// is drawn with the brush and the pen of one index, so its outline has the
// colour of its fill and shows no border.
struct CPaintSet {
    static constexpr int penWidth = 2;

    CBrush blackBrush{RGB(0, 0, 0)};
    CBrush ivoryBrush{RGB(248, 244, 202)};
    CBrush paleGreenBrush{RGB(214, 240, 214)};
    CPen redPen{RGB(255, 0, 0), penWidth};

    // Orange, cyan, spring green, yellow: the four colours of one Play word.
    CBrush playBrushes[4];
    CPen playPens[4];
    // TOOLS, MONTHS, IN THE CITY, CAR PARTS, ENGINEERING, IN A DAY.
    CBrush categoryBrushes[6];
    CPen categoryPens[6];

    static constexpr COLORREF playColours[4] = {
        RGB(255, 128, 64), RGB(0, 255, 255), RGB(0, 255, 128), RGB(255, 255, 0)};
    static constexpr COLORREF categoryColours[6] = {
        RGB(255, 255, 0), RGB(255, 200, 200), RGB(0, 255, 255),
        RGB(192, 255, 0), RGB(255, 128, 64), RGB(192, 192, 192)};

    CPaintSet();
};
