// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instructions/FontFaceList.h"
#include "platform/DrawingSurface.h"

#include <cstdint>
#include <string>

namespace verbolandia {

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

    // Draws the random order of the faces from the C library's generator,
    // the first time only: a run draws it once, on the thread that draws
    // every other random number of the run.
    void DrawOrder();
    // Tries the faces in the random order (DrawOrder) and keeps the first
    // whose realised name is the listed one, exactly or but for letter
    // case; if none is, falls back to bold Arial at the height of the first
    // face tried. A face the probe rules out is refused without being
    // made: it could only have read back as another name. Needs
    // ComputeHeights first. Once a face is chosen, a later call (a layout
    // made again for another size before the game began) makes the same
    // face at the heights now computed, and tries nothing again.
    void Choose(IFaceProbe& probe);
    // Takes the order and the choice of other, so that a layout made anew
    // keeps what the run has drawn and chosen; the font itself is made at
    // the next Choose.
    void KeepChoiceOf(const CSessionFont& other);
    bool Chosen() const { return chosenFace_ != notChosen; }

private:
    static constexpr int notChosen = -1;
    // The fallback's place among the choices: after the listed faces.
    static constexpr int fallbackChosen = fontFaceCount;
    bool ordered_ = false;
    int chosenFace_ = notChosen;
    // The face was found under its upper-case name (the second test).
    bool chosenUpperCase_ = false;
    void MakeChosen(IFaceProbe& probe);
};

// ASCII letters only: the face list holds nothing else.
std::string UpperCaseAscii(std::string text);

} // namespace verbolandia
