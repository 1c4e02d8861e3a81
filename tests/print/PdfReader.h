// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// What poppler reads back from a printed PDF file.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points, from the page's top left
};

// A run of text as poppler's pdftohtml groups it, spaces included: a run
// drawn with leading spaces keeps them, and its box starts where they do.
struct PdfTextRun {
    std::string text;
    double left = 0, top = 0, width = 0, height = 0; // points, from the page's top left
};

struct PdfContents {
    bool ok = false;
    std::string error;
    int pageCount = 0;                               // as pdfinfo reports it
    std::vector<std::vector<std::string>> pageWords; // per page, in reading order
    std::vector<std::vector<PdfWord>> pageBoxes;     // per page, with their boxes
    std::vector<std::vector<PdfTextRun>> pageRuns;   // per page, from pdftohtml
};

PdfContents ReadPdf(const std::string& path);

// The runs of non-blank characters of a text, in order.
std::vector<std::string> SplitWords(const std::string& text);
