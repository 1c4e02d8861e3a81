// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordTable.h"

#include "SoundIds.h"

namespace verbolandia {

namespace {

constexpr int cellCount = CWordTable::categoryCount * CWordTable::rowsPerCategory * CWordTable::columnsPerRow;

// Ordered by category, then row, then column: the Spanish word, then the three
// English candidates. The storage order is never shown; the display order of
// the candidates is shuffled for every word.
// clang-format off
const char* const words[cellCount] = {
    "MARTILLO", "HAMMER", "CROWBAR", "PLIERS",
    "TALADRO", "DRILL", "CLAMP", "SANDER",
    "SIERRA", "SAW", "KNIFE", "CUTTER",
    "LLAVE", "WRENCH", "MALLET", "RASP",
    "FORMON", "CHISEL", "PUNCH", "REAMER",

    "ENERO", "JANUARY", "FEBRUARY", "MARCH",
    "ABRIL", "APRIL", "NOVEMBER", "DECEMBER",
    "JUNIO", "JUNE", "JULY", "JANUARY",
    "AGOSTO", "AUGUST", "APRIL", "NOVEMBER",
    "OCTUBRE", "OCTOBER", "MAY", "JUNE",

    "PLAZA", "SQUARE", "PARK", "MALL",
    "AVENIDA", "AVENUE", "ALLEY", "LANE",
    "ACERA", "SIDEWALK", "CURB", "SEWER",
    "ESQUINA", "CORNER", "BUILDING", "STADIUM",
    "BANDERA", "FLAG", "STATUE", "GAZEBO",

    "FRENO", "BRAKE", "LIGHT", "WINDSHIELD",
    "MALETERA", "TRUNK", "HOOD", "GAS TANK",
    "ASIENTO", "SEAT", "ENGINE", "AIR BAG",
    "PARACHOQUE", "BUMPER", "HUB CAP", "SEAT BELT",
    "LLANTA", "TIRE", "FENDER", "WHEEL",

    "RASCACIELOS", "SKYSCRAPER", "TELESCOPE", "RACE TRACK",
    "PUENTE", "BRIDGE", "TUNNEL", "MALL",
    "CARRETERA", "HIGHWAY", "RESERVOIR", "GOLD MINE",
    "REPRESA", "DAM", "CANAL", "RAILROAD",
    "MUELLE", "PIER", "BRIDGE", "AIRPORT",

    "AMANECER", "DAWN", "DUSK", "DAYTIME",
    // Windows-1252: 0xD1 (octal 321) is the capital N with tilde. An octal
    // escape ends after three digits, so the A after it stays a letter.
    "MA\321ANA", "MORNING", "NOON", "DAWN",
    "MEDIODIA", "NOON", "MIDNIGHT", "DUSK",
    "TARDE", "AFTERNOON", "NIGHT", "MIDNIGHT",
    "NOCHE", "NIGHT", "NOON", "DAYTIME",
};

// Laid out exactly like words: 1 marks the right translation of the row's
// Spanish word. Several English words are right in one row and wrong in
// another, so a choice is judged only by the entry of the row being asked.
const int answerKey[cellCount] = {
    0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,
    0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,
    0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,
    0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,
    0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,
    0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,  0, 1, 0, 0,
};
// clang-format on

const char* const categoryNames[CWordTable::categoryCount] = {
    "TOOLS", "MONTHS", "IN THE CITY", "CAR PARTS", "ENGINEERING", "IN A DAY",
};

int CellIndex(int category, int row, int column)
{
    return category * CWordTable::rowsPerCategory * CWordTable::columnsPerRow + row * CWordTable::columnsPerRow +
        column;
}

} // namespace

const char* CWordTable::Word(int category, int row, int column) { return words[CellIndex(category, row, column)]; }

bool CWordTable::IsCorrect(int category, int row, int column)
{
    return answerKey[CellIndex(category, row, column)] == 1;
}

int CWordTable::WordSoundId(int category, int row)
{
    // The recordings of the words follow the rows in table order.
    return SOUND_WORD_FIRST + rowsPerCategory * category + row;
}

const char* CWordTable::CategoryName(int category) { return categoryNames[category]; }

} // namespace verbolandia
