// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DrawingSurface.h"

#include <cstdint>
#include <string>

constexpr int fontFaceCount = 35;

// The decorative faces a run may draw its words in, tried in a random order.
extern const char* const FontFaceList[fontFaceCount];

// Makes a font current and reports the face the system actually realised for
// it. The real one selects the font into a surface; a test decides which faces
// count as installed.
class IFaceProbe {
public:
    virtual ~IFaceProbe() = default;
    // False only when no font made from faceName can read back as faceName,
    // in any letter case; the face then need not be made to be refused.
    virtual bool CanReadBackAs(const std::string& faceName) = 0;
    virtual std::string RealisedFace(const CFontObject& font) = 0;
};

class CSurfaceFaceProbe final : public IFaceProbe {
public:
    explicit CSurfaceFaceProbe(CDrawingSurface& surface) : surface_(surface) {}
    bool CanReadBackAs(const std::string& faceName) override;
    std::string RealisedFace(const CFontObject& font) override;

private:
    CDrawingSurface& surface_;
};

// The font of the game words, chosen once per run.
struct CSessionFont {
    CFontObject font;
    std::int32_t fontHeights[fontFaceCount] = {};
    std::int32_t fontOrder[fontFaceCount] = {};
    std::string sessionFaceName;

    // The last three faces are drawn smaller: their letters run wide.
    void ComputeHeights(int H);

    // Tries the faces in a random order and keeps the first whose realised
    // name is the listed one, exactly or but for letter case; if none is,
    // falls back to bold Arial at the height of the first face tried.
    // A face the probe rules out is refused without being made: it could
    // only have read back as another name. Needs ComputeHeights first.
    void Choose(IFaceProbe& probe);
};

// ASCII letters only: the face list holds nothing else.
std::string UpperCaseAscii(std::string text);
