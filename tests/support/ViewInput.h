// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Geometry.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>

using namespace verbolandia;

// The input and pixel reads the tests of the view and of the frame share.
// Points are in the widget's coordinates, as the player's pointer gives them.

inline int CentreX(const Rect& r) { return (r.left + r.right) / 2; }
inline int CentreY(const Rect& r) { return (r.top + r.bottom) / 2; }
inline QPoint Centre(const Rect& r) { return {CentreX(r), CentreY(r)}; }

// A point well inside the drawn ellipse, above the word written across its middle.
inline QPoint FillPoint(const Rect& r) { return {CentreX(r), r.top + (r.bottom - r.top) / 6}; }

inline void ClickAt(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(&widget, button, Qt::NoModifier, at);
}

inline void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&widget, key, modifiers);
}

// The colour an image shows at widget point (x, y), whatever its
// device-pixel ratio.
inline QColor PixelAt(const QImage& image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}
