// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionFont.h"

#include "game/ShuffledOrder.h"
#include "platform/FontRequest.h"
#include "platform/FontResolver.h"

#include <algorithm>
#include <iterator>

namespace verbolandia {

namespace {

// The reported face name holds at most 255 characters, the size of the
// buffer it is read into less its terminator.
constexpr std::size_t faceNameCapacity = 255;

std::string ReadFace(IFaceProbe& probe, const CFontObject& font)
{
    std::string face = probe.RealisedFace(font);
    if (face.size() > faceNameCapacity)
        face.resize(faceNameCapacity);
    return face;
}

FontRequest CandidateRequest(const std::string& face, int height)
{
    return {face, height, FW_DONTCARE, false, FontParameters::Candidate};
}

} // namespace

bool CSurfaceFaceProbe::CanReadBackAs(const std::string& faceName) { return CanReadBackAsNamed(faceName); }

std::string CSurfaceFaceProbe::RealisedFace(const CFontObject& font)
{
    surface_.SelectFont(&font);
    return surface_.GetTextFace();
}

std::string UpperCaseAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void CSessionFont::ComputeHeights(int H)
{
    for (int i = 0; i < fontFaceCount; ++i)
        fontHeights[i] = i < fontFaceCount - 3 ? H / 14 : H / 17;
}

void CSessionFont::DrawOrder()
{
    if (ordered_)
        return;
    ShuffledOrder(fontFaceCount, fontOrder);
    ordered_ = true;
}

void CSessionFont::KeepChoiceOf(const CSessionFont& other)
{
    std::copy(std::begin(other.fontOrder), std::end(other.fontOrder), std::begin(fontOrder));
    ordered_ = other.ordered_;
    chosenFace_ = other.chosenFace_;
    chosenUpperCase_ = other.chosenUpperCase_;
}

void CSessionFont::MakeChosen(IFaceProbe& probe)
{
    if (chosenFace_ == fallbackChosen) {
        font.Create(FixedFont(FixedFace::Arial, fontHeights[fontOrder[0]], FW_BOLD));
    } else {
        const std::string listed = FontFaceList[chosenFace_];
        font.Create(
            CandidateRequest(chosenUpperCase_ ? UpperCaseAscii(listed) : listed, fontHeights[chosenFace_]));
    }
    sessionFaceName = ReadFace(probe, font);
}

void CSessionFont::Choose(IFaceProbe& probe)
{
    if (Chosen()) {
        MakeChosen(probe);
        return;
    }
    DrawOrder();

    for (int n = 0; n < fontFaceCount; ++n) {
        const int f = fontOrder[n];
        const std::string listed = FontFaceList[f];

        // The probe's answer is the same for both spellings: it ignores
        // letter case.
        if (!probe.CanReadBackAs(listed))
            continue;

        font.Create(CandidateRequest(listed, fontHeights[f]));
        sessionFaceName = ReadFace(probe, font);
        if (sessionFaceName == listed) {
            chosenFace_ = f;
            return;
        }

        // Font matching may hand back the installed spelling of a face whose
        // letter case differs from the list; that face is the one wanted.
        const std::string upper = UpperCaseAscii(listed);
        font.Create(CandidateRequest(upper, fontHeights[f]));
        sessionFaceName = ReadFace(probe, font);
        if (UpperCaseAscii(sessionFaceName) == upper) {
            chosenFace_ = f;
            chosenUpperCase_ = true;
            return;
        }
    }

    chosenFace_ = fallbackChosen;
    MakeChosen(probe);
}

} // namespace verbolandia
