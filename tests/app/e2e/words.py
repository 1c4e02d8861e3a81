# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's words as a player learns them, for the tests that play it by
ear or over the accessibility bus: written out from the game's content, not
read from its code."""

# Spanish word -> (the right English word, the two others).
WORDS = {
    "MARTILLO": ("HAMMER", "CROWBAR", "PLIERS"), "TALADRO": ("DRILL", "CLAMP", "SANDER"),
    "SIERRA": ("SAW", "KNIFE", "CUTTER"), "LLAVE": ("WRENCH", "MALLET", "RASP"),
    "FORMON": ("CHISEL", "PUNCH", "REAMER"),
    "ENERO": ("JANUARY", "FEBRUARY", "MARCH"), "ABRIL": ("APRIL", "NOVEMBER", "DECEMBER"),
    "JUNIO": ("JUNE", "JULY", "JANUARY"), "AGOSTO": ("AUGUST", "APRIL", "NOVEMBER"),
    "OCTUBRE": ("OCTOBER", "MAY", "JUNE"),
    "PLAZA": ("SQUARE", "PARK", "MALL"), "AVENIDA": ("AVENUE", "ALLEY", "LANE"),
    "ACERA": ("SIDEWALK", "CURB", "SEWER"), "ESQUINA": ("CORNER", "BUILDING", "STADIUM"),
    "BANDERA": ("FLAG", "STATUE", "GAZEBO"),
    "FRENO": ("BRAKE", "LIGHT", "WINDSHIELD"), "MALETERA": ("TRUNK", "HOOD", "GAS TANK"),
    "ASIENTO": ("SEAT", "ENGINE", "AIR BAG"), "PARACHOQUE": ("BUMPER", "HUB CAP", "SEAT BELT"),
    "LLANTA": ("TIRE", "FENDER", "WHEEL"),
    "RASCACIELOS": ("SKYSCRAPER", "TELESCOPE", "RACE TRACK"), "PUENTE": ("BRIDGE", "TUNNEL", "MALL"),
    "CARRETERA": ("HIGHWAY", "RESERVOIR", "GOLD MINE"), "REPRESA": ("DAM", "CANAL", "RAILROAD"),
    "MUELLE": ("PIER", "BRIDGE", "AIRPORT"),
    "AMANECER": ("DAWN", "DUSK", "DAYTIME"), "MAÑANA": ("MORNING", "NOON", "DAWN"),
    "MEDIODIA": ("NOON", "MIDNIGHT", "DUSK"), "TARDE": ("AFTERNOON", "NIGHT", "MIDNIGHT"),
    "NOCHE": ("NIGHT", "NOON", "DAYTIME"),
}
CATEGORIES = ["TOOLS", "MONTHS", "IN THE CITY", "CAR PARTS", "ENGINEERING", "IN A DAY"]
