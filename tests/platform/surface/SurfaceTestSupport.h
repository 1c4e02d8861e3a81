// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GeometryPrinting.h"

#include "platform/DrawingSurface.h"

#include <QFontMetrics>
#include <QImage>
#include <QRect>

#include <optional>

using namespace verbolandia;

// The bounding box of every pixel that differs from the background colour,
// in the image's physical pixels; empty when nothing was drawn.
inline std::optional<QRect> InkBounds(const QImage& image, QRgb background, const QRect& within = {})
{
    const QRect area = within.isNull() ? image.rect() : within.intersected(image.rect());
    std::optional<QRect> bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return bounds;
}

inline QImage WhiteImage(int width, int height, qreal ratio = 1.0)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    return image;
}

inline CFontObject MakeFont(const std::string& face, int height, int weight = FW_DONTCARE, bool underline = false)
{
    CFontObject font;
    font.Create(FontRequest{face, height, weight, underline, FontParameters::Fixed});
    return font;
}
