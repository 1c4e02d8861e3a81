// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

#include <functional>

// Judging drawn text by its ink: anti-aliased glyphs have dark cores, and the
// page number's red is far from both the text's black and the pale green.
inline bool IsInk(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }
inline bool IsRed(QRgb c) { return qRed(c) > 120 && qGreen(c) < 90 && qBlue(c) < 90; }
inline bool IsPaleGreen(QRgb c) { return qRed(c) == 214 && qGreen(c) == 240 && qBlue(c) == 214; }

// The smallest rectangle holding every pixel of the area that passes the test
// (null if none does).
inline QRect Bounds(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    QRect found;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(image.pixel(x, y)))
                found = found.united(QRect(x, y, 1, 1));
    return found;
}
