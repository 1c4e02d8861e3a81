// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace verbolandia {

// The fixed vocabulary: 6 categories x 5 rows x 4 strings (the Spanish word in
// column 0, three English candidates in columns 1 to 3), the answer key, the
// category names and the pronunciation numbers. Strings are 8-bit
// Windows-1252 ("MA\xD1" "ANA", or "MA\321ANA" in octal: Ñ is 0xD1); the
// drawing layer decodes them.
class CWordTable {
public:
    static constexpr int categoryCount = 6;
    static constexpr int rowsPerCategory = 5;
    static constexpr int columnsPerRow = 4;
    // Every column after the Spanish word is one English choice.
    static constexpr int choiceCount = columnsPerRow - 1;

    // Indices must be in range: category 0..5, row 0..4, column 0..3.
    static const char* Word(int category, int row, int column);
    static bool IsCorrect(int category, int row, int column);
    static int WordSoundId(int category, int row);
    static const char* CategoryName(int category);
};

} // namespace verbolandia
