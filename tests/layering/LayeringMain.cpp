// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layering.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}

// layering_check ROOT [KNOWN]: checks the tree at ROOT against the table of
// ROOT/docs/architecture.md; KNOWN lists the faults that are known and may
// stand.
int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: layering_check ROOT [KNOWN-FAULTS-FILE]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path tableFile = root / layerTableFile;
    const auto table = ParseLayerTable(ReadFile(tableFile));
    if (!table || table->folders.empty()) {
        std::cerr << tableFile << " holds no table with a \"folder\" and a \"links\" column\n";
        return 2;
    }
    const std::set<std::string> known = argc == 3 ? ParseKnownKeys(ReadFile(argv[2])) : std::set<std::string>{};
    const auto unexpected = UnexpectedFindings(CheckLayering(root, *table), known);
    for (const auto& message : unexpected)
        std::cout << message << '\n';
    if (!unexpected.empty())
        return 1;
    std::cout << "the includes follow the table of " << layerTableFile << '\n';
    return 0;
}
