// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reference drawings made straight through Qt, without the game's drawing
// surface: what a screen must show, to compare pixel for pixel with what the
// game drew. The rules are those of the platform the game stands on:
//
// - "Arial" is Liberation Sans; a font asked for by a positive height gets the
//   largest pixel size whose ascent + descent (the cell) is not above it;
//   "Arial Bold" is the bold style of that family.
// - Text is smoothed, shapes are not; text is drawn with its cell's top-left
//   corner at the given point, in a transparent background mode.
// - A one-line text in a box: centred at (left + right - width) / 2, or
//   right-aligned at right - width; vertically centred at
//   top + (bottom - top) / 2 - cell / 2; clipped to the box.

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

inline const QString arialFamily = QStringLiteral("Liberation Sans");

inline int CellOf(const QFont& font)
{
    const QFontMetrics m(font);
    return m.ascent() + m.descent();
}

// A family (and bold weight, or a named style) at a cell height.
inline QFont FontOfCell(const QString& family, bool bold, int cellHeight, bool underline = false,
                        const QString& style = {})
{
    QFont font(family);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    if (!style.isEmpty())
        font.setStyleName(style);
    font.setUnderline(underline);
    int pixels = cellHeight;
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (CellOf(font) <= cellHeight)
            break;
    }
    font.setPixelSize(pixels);
    return font;
}

inline QFont Arial(int cellHeight, bool underline = false)
{
    return FontOfCell(arialFamily, false, cellHeight, underline);
}
inline QFont ArialBold(int cellHeight, bool underline = false)
{
    return FontOfCell(arialFamily, true, cellHeight, underline);
}

inline int Advance(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

// Where a one-line text's cell starts in a box.
enum class Align { Left, Centre, Right };
inline QPoint PlaceInBox(const QFont& font, const QString& text, const QRect& box, Align align,
                         bool vcentre = true)
{
    const int width = Advance(font, text);
    const int left = box.left(), right = box.left() + box.width();
    const int x = align == Align::Centre ? (left + right - width) / 2
        : align == Align::Right          ? right - width
                                         : left;
    const int y = vcentre ? box.top() + box.height() / 2 - CellOf(font) / 2 : box.top();
    return {x, y};
}

// A picture the size and pixel ratio of the one to compare with, on which
// the expected screen is drawn piece by piece.
class CReferencePicture {
public:
    CReferencePicture(const QImage& like, const QColor& background) : image_(like.size(), QImage::Format_RGB32)
    {
        image_.setDevicePixelRatio(like.devicePixelRatio());
        image_.fill(background);
    }

    void Fill(const QRect& r, const QColor& colour)
    {
        QPainter p(&image_);
        p.fillRect(r, colour);
    }

    // The text's cell has its top-left corner at `at`; nothing is drawn
    // outside `clip` when one is given.
    void Text(const QFont& font, const QColor& colour, QPoint at, const QString& text, const QRect& clip = {})
    {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        if (!clip.isNull())
            p.setClipRect(clip);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QPoint(at.x(), at.y() + QFontMetrics(font).ascent()), text);
    }

    void TextInBox(const QFont& font, const QColor& colour, const QString& text, const QRect& box, Align align)
    {
        Text(font, colour, PlaceInBox(font, text, box, align), text, box);
    }

    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

// The pixels of two pictures of the same size over an area given in
// logical pixels that differ, with the first few named for the failure.
struct PixelDiff {
    int count = 0;
    std::string firstFew;
};

inline PixelDiff Compare(const QImage& actual, const QImage& expected, const QRect& logical)
{
    PixelDiff diff;
    const qreal ratio = actual.devicePixelRatio();
    const QRect area = QRect(static_cast<int>(logical.left() * ratio), static_cast<int>(logical.top() * ratio),
                             static_cast<int>(logical.width() * ratio), static_cast<int>(logical.height() * ratio))
                           .intersected(actual.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = actual.pixel(x, y) | 0xff000000u, e = expected.pixel(x, y) | 0xff000000u;
            if (a == e)
                continue;
            if (++diff.count <= 4)
                diff.firstFew += QString::asprintf("(%g, %g) shows #%06x, expected #%06x; ", x / ratio, y / ratio,
                                                   a & 0xffffffu, e & 0xffffffu)
                                     .toStdString();
        }
    return diff;
}

// Greedy line breaking at spaces within a width, as a word-wrapping text box
// does: a line takes words while the line stays within the width.
inline std::vector<QString> WrapWords(const QFont& font, const QString& text, int width)
{
    std::vector<QString> lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && Advance(font, candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines.push_back(line);
    return lines;
}
