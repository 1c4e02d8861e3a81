// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FontRequest.h"

#include <QFont>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace verbolandia {

// How a face name given by the drawing code maps onto the installed fonts.
//
// A face name is either a family ("Arial", "Liberation Sans", "TRENDY") or a
// full face name: a family followed by one of its style names ("Arial Bold",
// "Comic Sans MS Bold"). fontconfig only understands the first kind, so a
// full face name is split here against the installed families and styles.
struct ResolvedFace {
    // The family to ask the toolkit for: the installed family when the name
    // matched one, otherwise the name as given so that fontconfig's own
    // substitution (Arial -> Liberation Sans) picks the face.
    QString family;
    // The installed style named by the trailing words, or empty when the name
    // is a family on its own.
    QString style;
};

// Resolutions are cached for the life of the process, keyed by face name:
// screens make their fonts on every redraw and must not scan the font
// database each time. Fonts installed while the program runs are not seen.
// Fonts may be made on any thread: the names and sizes found are shared,
// under a lock, and each thread measures faces on font engines of its own,
// which end with it.
ResolvedFace ResolveFaceName(const std::string& faceName);

// Whether a font asked for by this face name can read back (RealisedFaceName)
// as that name in any letter case. False when neither the name nor the family
// named by any of its leading words is installed, since the toolkit then
// realises some other family. Answered from the names of the installed
// families, read once, without making a font: making one for a name that is
// not installed costs fontconfig a sort of every installed face.
bool CanReadBackAsNamed(const std::string& faceName);

// The toolkit font for a request: family and style as resolved, a pixel size
// whose ascent + descent is the requested cell height, weight, underline and
// the style strategy the request's parameters stand for.
QFont MakeRequestedFont(const FontRequest& request);

// The face name as the system reports it for a font made from the request:
// the realised family, without the foundry suffix that the toolkit adds to
// tell apart families installed twice ("Nimbus Sans [urw]"), and, when the
// request named a style, the realised style after it. So "Arial Bold" made on
// Liberation Sans reads back "Liberation Sans Bold", and an installed
// "Comic Sans MS Bold" reads back exactly as asked.
QString RealisedFaceName(const QFont& font, const FontRequest& request);

// The pixel size (em size) whose ascent + descent is closest to cellHeight
// without going over, unless even the smallest size goes over. For a face of
// fixed bitmap strikes only, the sizes are those of its strikes.
int PixelSizeForCellHeight(const QFont& font, int cellHeight);

// Reads the font configuration and resolves face names on a thread of its
// own, while the program builds its window, so that the first fonts it makes
// find them known. Made before the QGuiApplication, the thread reads
// fontconfig's configuration and font caches at once, while the toolkit
// connects to the window system: every font the toolkit makes needs them,
// and a thread that asks for a font meanwhile would read them all again
// beside it. Given the names once the application exists (Resolve), it
// fills the toolkit's font database and resolves them; the names resolved are
// shared. faceNames are resolved whatever they are; candidates only where a
// font made from them could read back as named (CanReadBackAsNamed), as a
// font is only made for those. The destructor waits for the thread; never
// given the names, it ends once the configuration is read.
class CFaceNamesResolvedAhead {
public:
    CFaceNamesResolvedAhead();
    ~CFaceNamesResolvedAhead();
    CFaceNamesResolvedAhead(const CFaceNamesResolvedAhead&) = delete;
    CFaceNamesResolvedAhead& operator=(const CFaceNamesResolvedAhead&) = delete;

    // Once, after the QGuiApplication is made; a second call is ignored.
    void Resolve(std::vector<std::string> faceNames, std::vector<std::string> candidates);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable told_;
    bool given_ = false;
    bool ending_ = false;
    std::vector<std::string> faceNames_;
    std::vector<std::string> candidates_;
    // Last: started once the members above exist.
    std::thread thread_;
};

} // namespace verbolandia
