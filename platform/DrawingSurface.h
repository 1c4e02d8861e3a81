// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Cp1252.h"
#include "FontRequest.h"
#include "Geometry.h"

#include <QFont>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QPaintDevice;

namespace verbolandia {

// Text layout flags of DrawText, with their customary values.
enum DrawTextFlags : unsigned {
    DT_LEFT = 0x00,
    DT_CENTER = 0x01,
    DT_RIGHT = 0x02,
    DT_VCENTER = 0x04,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
};

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) : colour_(colour) {}
    COLORREF Colour() const { return colour_; }

private:
    COLORREF colour_ = 0;
};

// Always PS_SOLID; the width is in device pixels.
class CPen {
public:
    CPen() = default;
    CPen(COLORREF colour, int width) : colour_(colour), width_(width) {}
    COLORREF Colour() const { return colour_; }
    int Width() const { return width_; }

private:
    COLORREF colour_ = 0;
    int width_ = 1;
};

// A font object: empty until created; creating again replaces the font it holds.
class CFontObject {
public:
    bool HasFont() const { return hasFont_; }
    void Create(const FontRequest& request);
    void Delete();
    const FontRequest& Request() const { return request_; }
    // The resolved toolkit font (family, style, pixel size, underline). It is
    // resolved when first asked for: finding the pixel size of a cell height
    // measures the face at several sizes, and a font made at the first paint
    // for a screen not yet shown is not needed until that screen is drawn.
    const QFont& Font() const;

private:
    bool hasFont_ = false;
    FontRequest request_;
    mutable bool resolved_ = false;
    mutable QFont font_;
};

// A drawing surface over QPainter on any paint device: an image (the window's
// back buffer, a test image) or a QPrinter. Coordinates are the device's
// logical pixels; an image with a device-pixel ratio of 2 takes the same
// coordinates and draws at double resolution.
//
// Several surfaces may be open on the same device at once (the paint routine's
// and one a routine opens for itself): they share the device's one painter,
// and each keeps its own selected brush, pen, font, text colour, background
// mode and current position. The painter ends when the last surface closes.
class CDrawingSurface {
public:
    explicit CDrawingSurface(QPaintDevice& device);
    ~CDrawingSurface();
    CDrawingSurface(const CDrawingSurface&) = delete;
    CDrawingSurface& operator=(const CDrawingSurface&) = delete;

    // Selection stays until replaced. SelectFont returns the font object
    // selected before (nullptr for the surface's default font).
    void SelectBrush(const CBrush& brush);
    void SelectPen(const CPen& pen);
    const CFontObject* SelectFont(const CFontObject* font);
    const CFontObject* SelectedFont() const;

    void SetBkModeTransparent();
    void SetTextColor(COLORREF colour);

    void FillRect(const Rect& rect, const CBrush& brush);
    // Filled with the selected brush, outlined with the selected pen.
    void Ellipse(const Rect& bounds);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // Text is 8-bit Windows-1252. DrawText takes one of DT_CENTER|DT_VCENTER|DT_SINGLELINE,
    // DT_VCENTER|DT_SINGLELINE, DT_RIGHT|DT_VCENTER|DT_SINGLELINE, or DT_WORDBREAK
    // alone, and clips to the box. TextOut puts the text's top-left corner at (x, y).
    void DrawText(std::string_view text, const Rect& box, unsigned flags);
    void TextOut(int x, int y, std::string_view text);
    // The same, with the text whole inside its box: where the selected
    // font's height would make the text wider than the box (or, wrapped,
    // taller), the text alone is drawn in the same font at the largest
    // height at which it fits; the box, the alignment and the colour stay.
    // A text that fits is drawn exactly as DrawText and TextOut draw it.
    // TextOutWithin's box runs from x to right. A width of 0 or more is the
    // width the text must keep within, where that is narrower than the box
    // (the chord of an oval at the text's height).
    void DrawTextWithin(std::string_view text, const Rect& box, unsigned flags, int width = -1);
    void TextOutWithin(int x, int y, std::string_view text, int right);
    // Width and cell height of the text in the selected font.
    Extent GetTextExtent(std::string_view text) const;
    // The width of the text in the selected font in 64ths of a pixel, the
    // toolkit's own unit, before it is rounded: GetTextExtent(text).cx is
    // (GetTextAdvance64(text) + 32) / 64, rounded down.
    long long GetTextAdvance64(std::string_view text) const;
    // The family actually realised for the selected font; an absent face reads
    // back as the face used in its place. A full face name that named one of
    // its family's styles reads back as realised family and style
    // ("Arial Bold" on Liberation Sans reads "Liberation Sans Bold").
    std::string GetTextFace() const;

    // The colour of the pixel shown at (x, y), 0 for black; CLR_INVALID where
    // the device cannot be read or the point is outside it.
    COLORREF GetPixel(int x, int y) const;

    // Printer pages: EndPage closes the current page, StartPage opens the
    // next one. The first page is open when the surface opens.
    void StartPage();
    void EndPage();

    struct State;

private:
    bool TextFits(std::string_view text, const Rect& box, unsigned flags, int width) const;
    // Runs draw in the selected font if fits() holds for it, else in the
    // same font at the largest height at which fits() holds.
    void DrawFitted(const std::function<bool()>& fits, const std::function<void()>& draw);

    std::unique_ptr<State> state_;
};

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

} // namespace verbolandia
