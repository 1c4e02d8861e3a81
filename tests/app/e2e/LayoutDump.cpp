// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the game's layout for a client of WIDTH x HEIGHT pixels, one
// "name left top right bottom" line for each rectangle, as CScreenLayout
// computes it. The real-window tests place their clicks and pixel reads by
// these lines, so they follow the layout wherever it changes. The layout is
// plain arithmetic: no display and no application object are needed. Any
// other arguments than two positive sizes end it with status 2 and print
// nothing on the standard output.
#include "screens/ScreenLayout.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

using namespace verbolandia;

namespace {

// A positive decimal number and nothing else, so that a script that measured
// no view gets a refusal rather than the layout of a wrong size.
bool ReadSize(const char* text, int& value)
{
    const char* end = text + std::strlen(text);
    const auto [at, error] = std::from_chars(text, end, value);
    return error == std::errc() && at == end && at != text && value > 0;
}

void Print(const std::string& name, const Rect& r)
{
    std::printf("%s %d %d %d %d\n", name.c_str(), r.left, r.top, r.right, r.bottom);
}

} // namespace

int main(int argc, char** argv)
{
    int W = 0;
    int H = 0;
    if (argc != 3 || !ReadSize(argv[1], W) || !ReadSize(argv[2], H)) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT (the client size in pixels)\n", argv[0]);
        return 2;
    }
    CScreenLayout layout;
    layout.ComputeRectangles(W, H);
    for (int k = 0; k < 6; ++k)
        Print("categoryOval" + std::to_string(k), layout.categoryOvals[k]);
    Print("spanishOval", layout.spanishOval);
    for (int p = 0; p < 3; ++p)
        Print("choiceOval" + std::to_string(p), layout.choiceOvals[p]);
    Print("answerColumn", layout.AnswerColumn());
    Print("pointsLabelBox", layout.pointsLabelBox);
    Print("pointsValueBox", layout.pointsValueBox);
    Print("categoryNameBox", layout.categoryNameBox);
    Print("pageNumberBox", layout.pageNumberBox);
    return 0;
}
