// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct CExpectedRow {
    const char* spanish;
    const char* right;
    const char* wrong1;
    const char* wrong2;
    int sound;
};

// The vocabulary as the game presents it, in the program's own encoding
// (Windows-1252, as Latin-1 for these words), written out independently of
// the table in the library so a typo or a shifted row shows up in every test
// that reads it: the Spanish word, its right English word, the two wrong ones
// and the number of its recording.
inline const CExpectedRow expectedRows[6][5] = {
    {{"MARTILLO", "HAMMER", "CROWBAR", "PLIERS", 109},
     {"TALADRO", "DRILL", "CLAMP", "SANDER", 110},
     {"SIERRA", "SAW", "KNIFE", "CUTTER", 111},
     {"LLAVE", "WRENCH", "MALLET", "RASP", 112},
     {"FORMON", "CHISEL", "PUNCH", "REAMER", 113}},
    {{"ENERO", "JANUARY", "FEBRUARY", "MARCH", 114},
     {"ABRIL", "APRIL", "NOVEMBER", "DECEMBER", 115},
     {"JUNIO", "JUNE", "JULY", "JANUARY", 116},
     {"AGOSTO", "AUGUST", "APRIL", "NOVEMBER", 117},
     {"OCTUBRE", "OCTOBER", "MAY", "JUNE", 118}},
    {{"PLAZA", "SQUARE", "PARK", "MALL", 119},
     {"AVENIDA", "AVENUE", "ALLEY", "LANE", 120},
     {"ACERA", "SIDEWALK", "CURB", "SEWER", 121},
     {"ESQUINA", "CORNER", "BUILDING", "STADIUM", 122},
     {"BANDERA", "FLAG", "STATUE", "GAZEBO", 123}},
    {{"FRENO", "BRAKE", "LIGHT", "WINDSHIELD", 124},
     {"MALETERA", "TRUNK", "HOOD", "GAS TANK", 125},
     {"ASIENTO", "SEAT", "ENGINE", "AIR BAG", 126},
     {"PARACHOQUE", "BUMPER", "HUB CAP", "SEAT BELT", 127},
     {"LLANTA", "TIRE", "FENDER", "WHEEL", 128}},
    {{"RASCACIELOS", "SKYSCRAPER", "TELESCOPE", "RACE TRACK", 129},
     {"PUENTE", "BRIDGE", "TUNNEL", "MALL", 130},
     {"CARRETERA", "HIGHWAY", "RESERVOIR", "GOLD MINE", 131},
     {"REPRESA", "DAM", "CANAL", "RAILROAD", 132},
     {"MUELLE", "PIER", "BRIDGE", "AIRPORT", 133}},
    {{"AMANECER", "DAWN", "DUSK", "DAYTIME", 134},
     {"MA\321ANA", "MORNING", "NOON", "DAWN", 135},
     {"MEDIODIA", "NOON", "MIDNIGHT", "DUSK", 136},
     {"TARDE", "AFTERNOON", "NIGHT", "MIDNIGHT", 137},
     {"NOCHE", "NIGHT", "NOON", "DAYTIME", 138}},
};

inline const char* const expectedCategoryNames[6] = {
    "TOOLS", "MONTHS", "IN THE CITY", "CAR PARTS", "ENGINEERING", "IN A DAY",
};
