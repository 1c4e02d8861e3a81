// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingSurface.h"

#include "FontResolver.h"

#include <QBrush>
#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace verbolandia {

void CFontObject::Create(const FontRequest& request)
{
    request_ = request;
    resolved_ = false;
    hasFont_ = true;
}

void CFontObject::Delete()
{
    hasFont_ = false;
    request_ = FontRequest{};
    resolved_ = false;
    font_ = QFont();
}

const QFont& CFontObject::Font() const
{
    if (hasFont_ && !resolved_) {
        font_ = MakeRequestedFont(request_);
        resolved_ = true;
    }
    return font_;
}

namespace {

// A device takes one painter at a time, so every surface open on it draws
// through this one, which lives as long as any of them. A device is painted
// by one thread at a time, so each thread keeps the painters of its own.
struct SharedPainter {
    QPainter own;
    QPainter* painter = nullptr;
    // Someone outside the surfaces was already painting on the device: its
    // painter is used and handed back unchanged.
    bool borrowed = false;
    int users = 0;
    bool pageEnded = false;
};

std::map<const QPaintDevice*, std::unique_ptr<SharedPainter>>& Painters()
{
    thread_local std::map<const QPaintDevice*, std::unique_ptr<SharedPainter>> painters;
    return painters;
}

SharedPainter& OpenPainter(QPaintDevice& device)
{
    auto& painters = Painters();
    auto found = painters.find(&device);
    if (found == painters.end()) {
        auto shared = std::make_unique<SharedPainter>();
        QPaintEngine* engine = device.paintingActive() ? device.paintEngine() : nullptr;
        if (engine && engine->painter()) {
            shared->painter = engine->painter();
            shared->borrowed = true;
            shared->painter->save();
        } else if (shared->own.begin(&device)) {
            shared->painter = &shared->own;
        }
        if (shared->painter) {
            // Shapes are drawn without antialiasing, as GDI draws them:
            // callers tell a shape from the background by reading pixels,
            // and a blended edge pixel outside a shape would count as part
            // of it. Text keeps its smoothing.
            shared->painter->setRenderHint(QPainter::Antialiasing, false);
            shared->painter->setRenderHint(QPainter::TextAntialiasing, true);
        }
        found = painters.emplace(&device, std::move(shared)).first;
    }
    ++found->second->users;
    return *found->second;
}

void ClosePainter(QPaintDevice& device)
{
    auto& painters = Painters();
    auto found = painters.find(&device);
    if (found == painters.end() || --found->second->users > 0)
        return;
    SharedPainter& shared = *found->second;
    if (shared.borrowed)
        shared.painter->restore();
    else if (shared.painter)
        shared.own.end();
    painters.erase(found);
}

QColor ToColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

QRect ToQRect(const Rect& r)
{
    const int left = std::min(r.left, r.right);
    const int top = std::min(r.top, r.bottom);
    return QRect(left, top, std::max(r.left, r.right) - left, std::max(r.top, r.bottom) - top);
}

// A surface that has not selected a font draws in this one.
const QFont& DefaultFont()
{
    static const QFont font = MakeRequestedFont(FontRequest{});
    return font;
}

// Lines of a multi-line DrawText: CR, LF and CR LF end a line; with a width,
// a line also breaks at the last space before the word that would cross it.
// The spaces at a break are dropped. A word wider than the box is not split:
// it takes a line of its own and is clipped at the box's edge.
std::vector<QString> BreakLines(const QString& text, const QFontMetrics& metrics, int width, bool wrap)
{
    std::vector<QString> lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        const QString paragraph = text.mid(start, end - start);

        if (!wrap) {
            lines.push_back(paragraph);
        } else {
            QString line;
            qsizetype i = 0;
            bool lineHasWord = false;
            while (i < paragraph.size()) {
                qsizetype wordStart = i;
                while (wordStart < paragraph.size() && paragraph[wordStart] == QLatin1Char(' '))
                    ++wordStart;
                qsizetype wordEnd = wordStart;
                while (wordEnd < paragraph.size() && paragraph[wordEnd] != QLatin1Char(' '))
                    ++wordEnd;
                const QString candidate = line + paragraph.mid(i, wordEnd - i);
                if (lineHasWord && wordEnd > wordStart && metrics.horizontalAdvance(candidate) > width) {
                    lines.push_back(line);
                    line = paragraph.mid(wordStart, wordEnd - wordStart);
                } else {
                    line = candidate;
                }
                lineHasWord = lineHasWord || wordEnd > wordStart;
                i = wordEnd;
            }
            lines.push_back(line);
        }

        if (end >= text.size())
            break;
        start = end + 1;
        if (text[end] == QLatin1Char('\r') && start < text.size() && text[start] == QLatin1Char('\n'))
            ++start;
    }
    return lines;
}

} // namespace

struct CDrawingSurface::State {
    explicit State(QPaintDevice& d) : device(d), shared(OpenPainter(d)), metrics(font, &d), exactMetrics(font, &d)
    {
    }

    QPainter* Painter() const { return shared.painter; }

    // The default font is resolved when text first needs it: a surface that
    // selects its own fonts, as every screen does, never pays for the
    // default's metrics.
    void UseFont() const
    {
        if (!defaultPending)
            return;
        defaultPending = false;
        font = DefaultFont();
        metrics = QFontMetrics(font, &device);
        exactMetrics = QFontMetricsF(font, &device);
    }

    void DrawLine(int x, int y, const QString& text) const
    {
        UseFont();
        QPainter* painter = Painter();
        if (!transparent)
            painter->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
        painter->setFont(font);
        painter->setPen(ToColor(textColour));
        painter->drawText(QPoint(x, y + metrics.ascent()), text);
    }

    void UsePenAndBrush(bool fill) const
    {
        QPainter* painter = Painter();
        // A wide GDI pen is geometric, with round ends and joins; a
        // one-pixel pen leaves out the last point of a line.
        const int width = std::max(1, pen.Width());
        QPen qpen(ToColor(pen.Colour()), width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap,
                  Qt::RoundJoin);
        painter->setPen(qpen);
        painter->setBrush(fill ? QBrush(ToColor(brush.Colour())) : QBrush(Qt::NoBrush));
    }

    QPaintDevice& device;
    SharedPainter& shared;
    CBrush brush{RGB(255, 255, 255)};
    CPen pen{RGB(0, 0, 0), 1};
    const CFontObject* fontObject = nullptr;
    mutable bool defaultPending = true;
    mutable QFont font;
    FontRequest request;
    mutable QFontMetrics metrics;
    mutable QFontMetricsF exactMetrics;
    mutable std::optional<std::string> faceName;
    bool transparent = false;
    COLORREF textColour = RGB(0, 0, 0);
    QPoint position;
};

CDrawingSurface::CDrawingSurface(QPaintDevice& device) : state_(std::make_unique<State>(device)) {}

CDrawingSurface::~CDrawingSurface() { ClosePainter(state_->device); }

void CDrawingSurface::SelectBrush(const CBrush& brush) { state_->brush = brush; }

void CDrawingSurface::SelectPen(const CPen& pen) { state_->pen = pen; }

// An empty font object selects the default font.
const CFontObject* CDrawingSurface::SelectFont(const CFontObject* font)
{
    State& s = *state_;
    const CFontObject* previous = s.fontObject;
    s.fontObject = font;
    if (font && font->HasFont()) {
        s.font = font->Font();
        s.request = font->Request();
        s.metrics = QFontMetrics(s.font, &s.device);
        s.exactMetrics = QFontMetricsF(s.font, &s.device);
        s.defaultPending = false;
    } else {
        s.request = FontRequest{};
        s.defaultPending = true;
    }
    s.faceName.reset();
    return previous;
}

const CFontObject* CDrawingSurface::SelectedFont() const { return state_->fontObject; }

void CDrawingSurface::SetBkModeTransparent() { state_->transparent = true; }

void CDrawingSurface::SetTextColor(COLORREF colour) { state_->textColour = colour; }

void CDrawingSurface::FillRect(const Rect& rect, const CBrush& brush)
{
    if (QPainter* painter = state_->Painter())
        painter->fillRect(ToQRect(rect), ToColor(brush.Colour()));
}

void CDrawingSurface::Ellipse(const Rect& bounds)
{
    QPainter* painter = state_->Painter();
    if (!painter)
        return;
    // The pen is centred on the outline, and the outline is inset by half
    // the pen so that the whole figure stays within the bounding rectangle.
    const QRect box = ToQRect(bounds);
    const double inset = std::max(1, state_->pen.Width()) / 2.0;
    const double width = std::max(0.0, box.width() - 2 * inset);
    const double height = std::max(0.0, box.height() - 2 * inset);
    state_->UsePenAndBrush(true);
    painter->drawEllipse(QRectF(box.left() + inset, box.top() + inset, width, height));
}

void CDrawingSurface::MoveTo(int x, int y) { state_->position = QPoint(x, y); }

void CDrawingSurface::LineTo(int x, int y)
{
    const QPoint from = state_->position;
    state_->position = QPoint(x, y);
    QPainter* painter = state_->Painter();
    if (!painter)
        return;
    state_->UsePenAndBrush(false);
    painter->drawLine(from, state_->position);
}

void CDrawingSurface::DrawText(std::string_view text, const Rect& box, unsigned flags)
{
    State& s = *state_;
    QPainter* painter = s.Painter();
    if (!painter)
        return;
    s.UseFont();
    const QString decoded = DecodeCp1252(text);
    const int boxWidth = box.right - box.left;
    const int lineHeight = s.metrics.height();

    std::vector<QString> lines;
    int y = box.top;
    if (flags & DT_SINGLELINE) {
        lines.push_back(decoded);
        if (flags & DT_VCENTER)
            y = box.top + (box.bottom - box.top) / 2 - lineHeight / 2;
    } else {
        lines = BreakLines(decoded, s.metrics, boxWidth, (flags & DT_WORDBREAK) != 0);
    }

    painter->save();
    painter->setClipRect(ToQRect(box), Qt::IntersectClip);
    for (const QString& line : lines) {
        if (y >= box.bottom)
            break;
        const int width = s.metrics.horizontalAdvance(line);
        int x = box.left;
        if (flags & DT_CENTER)
            x = (box.left + box.right - width) / 2;
        else if (flags & DT_RIGHT)
            x = box.right - width;
        s.DrawLine(x, y, line);
        y += lineHeight;
    }
    painter->restore();
}

namespace {

// The largest height from 1 to below tooTall whose font passes fits, found by
// halving: a font's width grows with its height. 1 when none does.
int LargestFittingHeight(int tooTall, const std::function<bool(int)>& fits)
{
    int low = 1, high = tooTall - 1;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

} // namespace

bool CDrawingSurface::TextFits(std::string_view text, const Rect& box, unsigned flags, int width) const
{
    State& s = *state_;
    s.UseFont();
    const QString decoded = DecodeCp1252(text);
    if (flags & DT_SINGLELINE)
        return s.metrics.horizontalAdvance(decoded) <= width;
    const std::vector<QString> lines =
        BreakLines(decoded, s.metrics, box.right - box.left, (flags & DT_WORDBREAK) != 0);
    for (const QString& line : lines)
        if (s.metrics.horizontalAdvance(line) > width)
            return false;
    return static_cast<long long>(lines.size()) * s.metrics.height() <= box.bottom - box.top;
}

void CDrawingSurface::DrawFitted(const std::function<bool()>& fits, const std::function<void()>& draw)
{
    const CFontObject* font = SelectedFont();
    if (!font || !font->HasFont() || fits()) {
        draw();
        return;
    }
    CFontObject smaller;
    const FontRequest request = font->Request();
    const int height = LargestFittingHeight(request.height, [&](int h) {
        FontRequest r = request;
        r.height = h;
        smaller.Create(r);
        SelectFont(&smaller);
        const bool ok = fits();
        SelectFont(font);
        return ok;
    });
    FontRequest r = request;
    r.height = height;
    smaller.Create(r);
    SelectFont(&smaller);
    draw();
    SelectFont(font);
}

// A text's ink may stand a pixel beyond its advance; a text that fits keeps
// a pixel clear of either edge.
constexpr int inkMargin = 2;

void CDrawingSurface::DrawTextWithin(std::string_view text, const Rect& box, unsigned flags, int width)
{
    // Wrapped lines break at the box's width and stand against its left
    // edge, so they need no margin; only a word wider than the box does not fit.
    const int boxWidth = box.right - box.left;
    const int fitWidth =
        (flags & DT_SINGLELINE) ? (width >= 0 ? std::min(width, boxWidth) : boxWidth) - inkMargin : boxWidth;
    DrawFitted([&] { return TextFits(text, box, flags, fitWidth); }, [&] { DrawText(text, box, flags); });
}

void CDrawingSurface::TextOutWithin(int x, int y, std::string_view text, int right)
{
    DrawFitted([&] { return GetTextExtent(text).cx <= right - x - inkMargin; }, [&] { TextOut(x, y, text); });
}

void CDrawingSurface::TextOut(int x, int y, std::string_view text)
{
    if (state_->Painter())
        state_->DrawLine(x, y, DecodeCp1252(text));
}

Extent CDrawingSurface::GetTextExtent(std::string_view text) const
{
    state_->UseFont();
    const QFontMetrics& metrics = state_->metrics;
    return Extent{metrics.horizontalAdvance(DecodeCp1252(text)), metrics.height()};
}

long long CDrawingSurface::GetTextAdvance64(std::string_view text) const
{
    State& s = *state_;
    s.UseFont();
    // The toolkit measures in 26.6 fixed point; its floating-point width is
    // that value exactly, so the conversion back loses nothing.
    return std::llround(s.exactMetrics.horizontalAdvance(DecodeCp1252(text)) * 64.0);
}

std::string CDrawingSurface::GetTextFace() const
{
    State& s = *state_;
    s.UseFont();
    if (!s.faceName)
        s.faceName = EncodeCp1252(RealisedFaceName(s.font, s.request));
    return *s.faceName;
}

COLORREF CDrawingSurface::GetPixel(int x, int y) const
{
    const QPaintDevice& device = state_->device;
    if (device.devType() != QInternal::Image || x < 0 || y < 0)
        return CLR_INVALID;
    // Read through a const image: the painter writes into the same pixels,
    // and nothing here may make the image copy itself.
    const QImage& image = static_cast<const QImage&>(device);
    const double ratio = image.devicePixelRatio();
    const int px = static_cast<int>(std::floor(x * ratio));
    const int py = static_cast<int>(std::floor(y * ratio));
    if (px >= image.width() || py >= image.height())
        return CLR_INVALID;
    const QRgb pixel = image.pixel(px, py);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void CDrawingSurface::StartPage()
{
    SharedPainter& shared = state_->shared;
    if (!shared.pageEnded)
        return;
    shared.pageEnded = false;
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(&state_->device); paged && shared.painter)
        paged->newPage();
}

void CDrawingSurface::EndPage() { state_->shared.pageEnded = true; }

} // namespace verbolandia
