// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The file of the tree, relative to its root, that holds the layering's
// table.
constexpr const char* layerTableFile = "docs/architecture.md";

// Which folder may include which, as the table of layerTableFile states it: a row per folder, and in its "links"
// column the folders it may include and whether it may use Qt. A row whose "links" cell is empty (tests, scripts,
// benchmarks) is outside the layering: it may include any folder, and no folder of the layering may include it.
struct CLayerTable {
    std::set<std::string> folders;
    std::map<std::string, std::set<std::string>> mayInclude;
    std::set<std::string> mayUseQt;
    std::set<std::string> outside;
};

// Reads the first Markdown table whose header names a "folder" and a "links"
// column. Nothing when the text holds no such table.
std::optional<CLayerTable> ParseLayerTable(const std::string& text);

// One rule broken. The key names the fault without line numbers, so that a
// list of known faults survives edits elsewhere in a file.
struct CLayeringFinding {
    std::string key;
    std::string message;
};

// Reads every #include of the .h and .cpp files of the table's folders under
// root and reports: an include of a folder the table does not let the
// includer reach, a Qt header in a folder the table gives no Qt, a cycle of
// includes between files, a cycle between units (a header and the source
// file of the same name count as one unit, so A.h -> B.h with B.cpp -> A.h
// is a cycle), and a top-level folder with a CMakeLists.txt that has no row.
std::vector<CLayeringFinding> CheckLayering(const std::filesystem::path& root, const CLayerTable& table);

// The faults that fail the check: findings whose key is not listed as
// known, and known keys that are no longer found (so the list only shrinks).
std::vector<std::string> UnexpectedFindings(const std::vector<CLayeringFinding>& findings,
                                            const std::set<std::string>& knownKeys);

// The keys of a known-faults file: one per line; blank lines and lines that
// start with '#' are skipped.
std::set<std::string> ParseKnownKeys(const std::string& text);
