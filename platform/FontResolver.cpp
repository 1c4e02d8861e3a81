// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontResolver.h"

#include "Cp1252.h"
#include "SystemFontNames.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

namespace verbolandia {

namespace {

// A height of 0 asks for the default size; this is the cell height of the
// default font on the screens the drawing code was laid out for.
constexpr int defaultCellHeight = 16;

// Large enough that the rounding of ascent and descent hardly affects the
// ratio of cell height to em size that the first guess is taken from.
constexpr int referencePixelSize = 100;

// Far above any font the screens or a 1200 dpi page ask for; it bounds the
// search on a system whose fonts report no metrics at all.
constexpr int maxPixelSize = 16384;

QString WithoutFoundry(const QString& family)
{
    const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
    if (bracket > 0 && family.endsWith(QLatin1Char(']')))
        return family.left(bracket);
    return family;
}

bool SameFamily(const QString& a, const QString& b)
{
    return WithoutFoundry(a).compare(WithoutFoundry(b), Qt::CaseInsensitive) == 0;
}

QString CompactStyle(QString style)
{
    style.remove(QLatin1Char(' '));
    style.remove(QLatin1Char('-'));
    return style.toCaseFolded();
}

QString RealisedFamilyOf(const QString& family) { return QFontInfo(QFont(family)).family(); }

// What fontconfig gives for a name it knows nothing about; a name that
// realises as anything else is installed or is an alias of an installed face.
const QString& UnknownFaceFamily()
{
    static const QString family = RealisedFamilyOf(QStringLiteral("No Such Face 7f3c9e"));
    return family;
}

// A family name as both the toolkit and fontconfig compare it: the toolkit
// ignores letter case, fontconfig ignores case and blanks. Two names that
// either of them takes for the same family have the same key.
QString FamilyKey(const QString& family)
{
    QString key = WithoutFoundry(family).toCaseFolded();
    key.remove(QLatin1Char(' '));
    return key;
}

// Every name under which a font can be asked for and found: the families of
// the toolkit's database and every family name the system holds for any
// font, the alternative and localised names included. Asking for a name
// outside this set makes the toolkit fall back to another family, which
// costs fontconfig a sort of every installed face; asking whether the name
// is in it costs a lookup.
const std::set<QString>& InstalledFamilyKeys()
{
    static const std::set<QString> keys = [] {
        std::set<QString> names;
        for (const QString& family : QFontDatabase::families())
            names.insert(FamilyKey(family));
        for (const QString& family : SystemFamilyNames())
            names.insert(FamilyKey(family));
        return names;
    }();
    return keys;
}

bool IsInstalledFamilyName(const QString& family) { return InstalledFamilyKeys().count(FamilyKey(family)) > 0; }

ResolvedFace Resolve(const QString& name)
{
    if (name.trimmed().isEmpty())
        return {QGuiApplication::font().family(), {}};

    // A name that no font carries realises as another family, so only an
    // installed one can be the family asked for.
    if (IsInstalledFamilyName(name)) {
        const QString whole = RealisedFamilyOf(name);
        if (SameFamily(whole, name))
            return {whole, {}};
    }

    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The longest family first: "Franklin Gothic Heavy" is tried as
    // "Franklin Gothic" + "Heavy" before "Franklin" + "Gothic Heavy".
    for (qsizetype familyWords = words.size() - 1; familyWords >= 1; --familyWords) {
        const QString family = words.first(familyWords).join(QLatin1Char(' '));
        const QString realised = RealisedFamilyOf(family);
        if (!SameFamily(realised, family) && realised == UnknownFaceFamily())
            continue;
        const QString wanted = CompactStyle(words.sliced(familyWords).join(QLatin1Char(' ')));
        for (const QString& style : QFontDatabase::styles(realised))
            if (CompactStyle(style) == wanted)
                return {realised, style};
    }
    return {name, {}};
}

int CellHeight(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// QFontMetrics rounds the engine's ascent and descent, held in 64ths of a
// pixel, half up each; a raw font reports the same 64ths as a real number.
int RoundedLikeFontMetrics(qreal pixels)
{
    const long long units = std::llround(pixels * 64);
    return static_cast<int>((units + 32) >> 6);
}

// Arial and its metric twin Liberation Sans, regular and bold, rise 1854 and
// fall 434 units of their 2048-unit em; the toolkit scales each to 64ths of
// a pixel, rounding to the nearest, and rounds those half up to pixels.
int ArialCellHeight(int pixelSize)
{
    auto pixels = [pixelSize](long long units) {
        const long long sixtyFourths = (units * pixelSize * 64 + 1024) / 2048;
        return static_cast<int>((sixtyFourths + 32) / 64);
    };
    return pixels(1854) + pixels(434);
}

int ArialPixelSizeForCellHeight(int cellHeight)
{
    int size = std::max(1, static_cast<int>(static_cast<long long>(cellHeight) * 2048 / (1854 + 434)));
    while (size > 1 && ArialCellHeight(size) > cellHeight)
        --size;
    while (size < maxPixelSize && ArialCellHeight(size + 1) <= cellHeight)
        ++size;
    return size;
}

// The cell heights of one face at every pixel size, read from engines cloned
// at each size from one engine the toolkit resolved for the face. A clone
// shares the resolved face file and every setting but the size, and its
// metrics come from the same FreeType size request, so it measures what a
// font made at that size would; it skips the font database's search and
// fontconfig's match of the pattern against every installed face, which are
// most of the cost of a new size. Faces that the toolkit scales from bitmaps
// are measured through fonts made at each size; faces with fixed bitmap
// sizes only are answered from their strikes.
class FaceCells {
public:
    FaceCells(const QFont& face, int firstCellHeight) : face_(face)
    {
        // Resolved at the size the search will find for an Arial face, the
        // engine is the one then drawn at that height for the game's fixed
        // fonts, not one more; for other faces the size is a near guess.
        QFont resolved = face_;
        resolved.setPixelSize(ArialPixelSizeForCellHeight(firstCellHeight));
        const QFontInfo info(resolved);
        if (QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()))
            raw_ = QRawFont::fromFont(resolved);
        else if (!QFontDatabase::isScalable(info.family(), info.styleName()))
            MeasureStrikes(info.family(), info.styleName(), info.pixelSize());
    }

    // Whether the face is drawn from fixed bitmap strikes only: at any size
    // asked for, the toolkit draws the strike nearest to it, so the cell
    // stops growing past the largest and a search by size never ends.
    bool HasFixedSizes() const { return !strikes_.empty(); }

    // Among the strikes the face has, the largest whose cell fits, else the
    // smallest: what a font mapper gives for a bitmap face asked for at a
    // height it has no strike of.
    int StrikeForCellHeight(int cellHeight) const
    {
        int size = strikes_.begin()->first;
        for (const auto& [pixelSize, cell] : strikes_)
            if (cell <= cellHeight)
                size = pixelSize;
        return size;
    }

    int At(int pixelSize)
    {
        auto found = measured_.find(pixelSize);
        if (found == measured_.end())
            found = measured_.emplace(pixelSize, Measure(pixelSize)).first;
        return found->second;
    }

private:
    // The strikes as the toolkit draws them: the pixel size a font made at
    // each of the face's sizes realises, and its cell. The database lists
    // the sizes in points, which a font made at that point size turns back
    // into the strike's pixels. A face that lists none has at least the one
    // it was resolved at.
    void MeasureStrikes(const QString& family, const QString& style, int resolvedPixelSize)
    {
        QFont font = face_;
        for (const int points : QFontDatabase::pointSizes(family, style)) {
            font.setPointSize(points);
            const int pixelSize = QFontInfo(font).pixelSize();
            if (pixelSize > 0)
                strikes_.try_emplace(pixelSize, CellHeight(face_, pixelSize));
        }
        if (strikes_.empty())
            strikes_.try_emplace(std::max(1, resolvedPixelSize),
                                 CellHeight(face_, std::max(1, resolvedPixelSize)));
    }

    int Measure(int pixelSize)
    {
        // An engine that cannot be cloned leaves the raw font empty, and
        // the face is measured through fonts from then on.
        if (raw_.isValid())
            raw_.setPixelSize(pixelSize);
        if (!raw_.isValid())
            return CellHeight(face_, pixelSize);
        return RoundedLikeFontMetrics(raw_.ascent()) + RoundedLikeFontMetrics(raw_.descent());
    }

    QFont face_;
    QRawFont raw_;
    std::map<int, int> measured_;
    std::map<int, int> strikes_;
};

// Guards the caches of names and sizes, which every thread shares.
std::mutex& SharedCachesMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

bool CanReadBackAsNamed(const std::string& faceName)
{
    const QString name = DecodeCp1252(faceName);
    if (name.trimmed().isEmpty())
        return true;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype familyWords = words.size(); familyWords >= 1; --familyWords)
        if (IsInstalledFamilyName(words.first(familyWords).join(QLatin1Char(' '))))
            return true;
    return false;
}

ResolvedFace ResolveFaceName(const std::string& faceName)
{
    static std::map<std::string, ResolvedFace> cache;
    const std::lock_guard lock(SharedCachesMutex());
    auto found = cache.find(faceName);
    if (found == cache.end())
        found = cache.emplace(faceName, Resolve(DecodeCp1252(faceName))).first;
    return found->second;
}

int PixelSizeForCellHeight(const QFont& font, int cellHeight)
{
    // The layout asks for one face at several heights, so the sizes measured
    // for a face are kept. Underline, overline and strike-out do not change
    // a face's metrics.
    QFont face = font;
    face.setPixelSize(referencePixelSize);
    face.setUnderline(false);
    face.setOverline(false);
    face.setStrikeOut(false);
    // Per thread: a raw font is bound to the font engines of the thread that
    // made it, which end with that thread.
    thread_local std::map<QString, FaceCells> measuredFaces;
    auto known = measuredFaces.find(face.key());
    if (known == measuredFaces.end())
        known = measuredFaces.try_emplace(face.key(), face, cellHeight).first;
    FaceCells& cells = known->second;
    if (cells.HasFixedSizes())
        return cells.StrikeForCellHeight(cellHeight);

    const int reference = std::max(1, cells.At(referencePixelSize));
    const long long guess = (static_cast<long long>(cellHeight) * referencePixelSize + reference / 2) / reference;
    int size = static_cast<int>(std::clamp<long long>(guess, 1, maxPixelSize));
    while (size > 1 && cells.At(size) > cellHeight)
        --size;
    while (size < maxPixelSize && cells.At(size + 1) <= cellHeight)
        ++size;
    return size;
}

QFont MakeRequestedFont(const FontRequest& request)
{
    const ResolvedFace face = ResolveFaceName(request.faceName);
    QFont font(face.family);
    if (!face.style.isEmpty())
        font.setStyleName(face.style);
    if (request.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(request.weight, 1, 1000)));
    font.setUnderline(request.underline);
    // The fixed fonts asked for proof quality; the candidates asked for
    // outline (TrueType) faces only.
    font.setStyleStrategy(request.parameters == FontParameters::Candidate
                              ? QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality)
                              : QFont::PreferQuality);

    if (request.height < 0) {
        // A negative height is the em height, which is what the toolkit's
        // pixel size already means.
        font.setPixelSize(-request.height);
        return font;
    }
    const int cellHeight = request.height == 0 ? defaultCellHeight : request.height;

    using Key = std::tuple<QString, QString, int, int, int>;
    static std::map<Key, int> sizes;
    const std::lock_guard lock(SharedCachesMutex());
    const Key key{face.family, face.style, request.weight, static_cast<int>(font.styleStrategy()), cellHeight};
    auto found = sizes.find(key);
    if (found == sizes.end())
        found = sizes.emplace(key, PixelSizeForCellHeight(font, cellHeight)).first;
    font.setPixelSize(found->second);
    return font;
}

QString RealisedFaceName(const QFont& font, const FontRequest& request)
{
    const QFontInfo info(font);
    QString name = WithoutFoundry(info.family());
    if (!ResolveFaceName(request.faceName).style.isEmpty() && !info.styleName().isEmpty())
        name += QLatin1Char(' ') + info.styleName();
    return name;
}

CFaceNamesResolvedAhead::CFaceNamesResolvedAhead() : thread_([this] { Work(); }) {}

CFaceNamesResolvedAhead::~CFaceNamesResolvedAhead()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    told_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void CFaceNamesResolvedAhead::Resolve(std::vector<std::string> faceNames, std::vector<std::string> candidates)
{
    {
        const std::lock_guard lock(mutex_);
        if (given_ || ending_)
            return;
        given_ = true;
        faceNames_ = std::move(faceNames);
        candidates_ = std::move(candidates);
    }
    told_.notify_one();
}

void CFaceNamesResolvedAhead::Work()
{
    // The configuration the toolkit's font database loads on its first use.
    LoadSystemFontConfiguration();
    std::vector<std::string> names;
    std::vector<std::string> candidates;
    {
        std::unique_lock lock(mutex_);
        told_.wait(lock, [this] { return given_ || ending_; });
        // Names given are resolved even when the end comes first: the
        // destructor waits for them.
        if (!given_)
            return;
        names = std::move(faceNames_);
        candidates = std::move(candidates_);
    }
    for (const std::string& name : names)
        (void)ResolveFaceName(name);
    for (const std::string& name : candidates)
        if (CanReadBackAsNamed(name))
            (void)ResolveFaceName(name);
}

} // namespace verbolandia
