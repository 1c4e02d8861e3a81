// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layering.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The cases rest on these rows: core may include no other folder and no Qt, gfx may use Qt but no
// other folder, ui may use core, gfx and Qt, and tests, with its empty last cell, is outside the
// layering. The empty line after the rows closes the table.
const char* const fixtureTable = R"(# A small tree

| folder | what it holds | links |
|---|---|---|
| `core/` | the rules | the standard library only |
| `gfx/` | the drawing | Qt Gui |
| `ui/` | the screens | core, gfx, Qt Widgets |
| `tests/` | the tests | |

Text after the table.
)";

using Files = std::map<std::string, std::string>;

// A fresh folder of this process's own under the temporary folder: two runs
// at once, or by two users, never share one.
fs::path MakePrivateFolder()
{
    // mkdtemp writes the unique name over the six X in place, so it needs the string's own buffer,
    // and name holds the real folder afterwards.
    std::string name = (fs::temp_directory_path() / "layering-XXXXXX").string();
    if (!mkdtemp(name.data()))
        throw fs::filesystem_error("cannot make a private folder", name,
                                   std::error_code(errno, std::generic_category()));
    return name;
}

// A tree written into a folder of its own, removed afterwards.
class CFixtureTree {
public:
    explicit CFixtureTree(const Files& files, const std::string& table = fixtureTable) : root_(MakePrivateFolder())
    {
        // root_ is set before the body runs, so Write has its folder. The table goes where
        // layerTableFile puts it, under docs/, which needs no row as it has no CMakeLists.txt.
        Write(layerTableFile, table);
        for (const auto& [path, text] : files)
            Write(path, text);
    }
    ~CFixtureTree() { fs::remove_all(root_); }
    // A copy would remove the same folder, perhaps while the other object still uses it.
    CFixtureTree(const CFixtureTree&) = delete;
    CFixtureTree& operator=(const CFixtureTree&) = delete;

    // Returns a set, so the order of the findings and repeats of one key do not matter to the
    // cases.
    std::set<std::string> FindingKeys() const
    {
        const auto table = ParseLayerTable(Read(layerTableFile));
        EXPECT_TRUE(table.has_value());
        std::set<std::string> keys;
        // EXPECT_TRUE goes on after a failure, so an empty result must not be dereferenced here.
        if (table)
            for (const auto& finding : CheckLayering(root_, *table))
                keys.insert(finding.key);
        return keys;
    }

    std::vector<CLayeringFinding> Findings() const
    {
        // Reads the value without a check, so the tree needs a table that ParseLayerTable accepts.
        return CheckLayering(root_, *ParseLayerTable(Read(layerTableFile)));
    }

private:
    void Write(const std::string& path, const std::string& text) const
    {
        const fs::path file = root_ / path;
        fs::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is written
        // out before CheckLayering reads it.
        std::ofstream(file) << text;
    }
    std::string Read(const std::string& path) const
    {
        std::ifstream in(root_ / path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root_;
};

// A tree whose every include follows the table's arrows.
const Files cleanTree = {
    {"core/Rules.h", "#pragma once\n#include <vector>\n"},
    {"core/Rules.cpp", "#include \"Rules.h\"\n"},
    {"gfx/Canvas.h", "#pragma once\n#include <QPainter>\n"},
    {"gfx/Canvas.cpp", "#include \"Canvas.h\"\n"},
    {"ui/View.h", "#pragma once\n#include \"core/Rules.h\"\n#include <QWidget>\n"},
    {"ui/Names.h", "#pragma once\n"},
    {"ui/View.cpp", "#include \"View.h\"\n#include \"../gfx/Canvas.h\"\n  #  include \"core/Rules.h\"\n"},
    {"tests/Helper.h", "#pragma once\n"},
    {"tests/Fake.h", "#pragma once\n#include \"ui/View.h\"\n#include <QtTest/QTest>\n"},
    {"tests/ViewTest.cpp", "#include \"Fake.h\"\n#include \"core/Rules.h\"\n#include \"gfx/Canvas.h\"\n"},
};

// A change replaces the whole text of a file, or adds the file if it is new. files is a copy, so
// cleanTree stays as it is for the next case.
Files With(Files files, const Files& changes)
{
    for (const auto& [path, text] : changes)
        files[path] = text;
    return files;
}

struct LayeringCase {
    const char* name;
    Files changes;
    std::set<std::string> expectedKeys;
};

void PrintTo(const LayeringCase& c, std::ostream* os) { *os << c.name; }

class LayeringCases : public testing::TestWithParam<LayeringCase> {};

TEST_P(LayeringCases, FindExactlyTheFaultsOfTheTree)
{
    const CFixtureTree tree(With(cleanTree, GetParam().changes));
    // Compares whole sets, so a finding that the case does not list fails it as much as one that
    // is missing.
    EXPECT_EQ(tree.FindingKeys(), GetParam().expectedKeys);
}

// In the case with core/B.cpp, A.h includes B.h and B.cpp includes A.h: no file leads back to
// itself, but with B.h and B.cpp as one unit, core/A and core/B do. ui/Generated.h is not in the
// tree, so its first part, ui, stands for the folder. The tests/X.h case shows that cycles are
// looked for in a folder outside the layering too.
INSTANTIATE_TEST_SUITE_P(
    Layering, LayeringCases,
    testing::Values(LayeringCase{"ATreeAlongTheArrowsHasNoFault", {}, {}},
                    LayeringCase{"AnIncludeThatRunsBackUpIsAFault",
                                 {{"core/Rules.cpp", "#include \"Rules.h\"\n#include \"ui/Names.h\"\n"}},
                                 {"core/Rules.cpp -> ui/Names.h"}},
                    LayeringCase{"AnIncludeOfAFolderTheRowDoesNotNameIsAFault",
                                 {{"gfx/Canvas.cpp", "#include \"Canvas.h\"\n#include \"core/Rules.h\"\n"}},
                                 {"gfx/Canvas.cpp -> core/Rules.h"}},
                    LayeringCase{"ARelativePathCountsAsTheFolderItReaches",
                                 {{"gfx/Canvas.cpp", "#include \"../core/Rules.h\"\n"}},
                                 {"gfx/Canvas.cpp -> core/Rules.h"}},
                    LayeringCase{"AQtHeaderInAFolderWithoutQtIsAFault",
                                 {{"core/Rules.cpp", "#include \"Rules.h\"\n#include <QString>\n"}},
                                 {"core/Rules.cpp -> <QString>"}},
                    LayeringCase{"ALibraryIncludingATestIsAFault",
                                 {{"ui/View.cpp", "#include \"View.h\"\n#include \"tests/Helper.h\"\n"}},
                                 {"ui/View.cpp -> tests/Helper.h"}},
                    LayeringCase{"AHeaderMadeInTheBuildTreeCountsAsTheFolderItNames",
                                 {{"core/Rules.cpp", "#include \"ui/Generated.h\"\n"}},
                                 {"core/Rules.cpp -> ui/Generated.h"}},
                    LayeringCase{"TwoHeadersIncludingEachOtherAreACycle",
                                 {{"core/A.h", "#pragma once\n#include \"B.h\"\n"},
                                  {"core/B.h", "#pragma once\n#include \"A.h\"\n"}},
                                 {"file cycle: core/A.h core/B.h", "unit cycle: core/A core/B"}},
                    LayeringCase{"AHeaderIncludedByTheSourceOfTheHeaderItIncludesIsACycle",
                                 {{"core/A.h", "#pragma once\n#include \"B.h\"\n"},
                                  {"core/B.h", "#pragma once\n"},
                                  {"core/B.cpp", "#include \"B.h\"\n#include \"A.h\"\n"}},
                                 {"unit cycle: core/A core/B"}},
                    LayeringCase{"ACycleThroughThreeFoldersIsOneFinding",
                                 {{"tests/X.h", "#include \"tests/Y.h\"\n"},
                                  {"tests/Y.h", "#include \"tests/Z.h\"\n"},
                                  {"tests/Z.h", "#include \"X.h\"\n"}},
                                 {"file cycle: tests/X.h tests/Y.h tests/Z.h",
                                  "unit cycle: tests/X tests/Y tests/Z"}},
                    LayeringCase{"ABuiltFolderWithoutARowIsAFault",
                                 {{"extra/CMakeLists.txt", "add_library(extra STATIC)\n"}},
                                 {"unlisted extra/"}}),
    [](const testing::TestParamInfo<LayeringCase>& param) { return std::string(param.param.name); });

TEST(LayerTable, IsReadFromTheTableRows)
{
    const auto table = ParseLayerTable(fixtureTable);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->folders, (std::set<std::string>{"core", "gfx", "tests", "ui"}));
    EXPECT_EQ(table->mayInclude.at("ui"), (std::set<std::string>{"core", "gfx"}));
    // at() would throw if a row that allows no folder had no entry.
    EXPECT_TRUE(table->mayInclude.at("core").empty());
    EXPECT_TRUE(table->mayInclude.at("gfx").empty());
    EXPECT_EQ(table->mayUseQt, (std::set<std::string>{"gfx", "ui"}));
    EXPECT_EQ(table->outside, (std::set<std::string>{"tests"}));
}

TEST(LayerTable, IsMissingFromATextWithoutAFolderAndALinksColumn)
{
    EXPECT_FALSE(ParseLayerTable("| name | holds |\n|---|---|\n| `core/` | rules |\n").has_value());
}

TEST(LayerTable, ANewArrowInTheTableAllowsTheInclude)
{
    std::string text = fixtureTable;
    // Has to match the row of fixtureTable letter for letter: if find gives npos, replace throws.
    const std::string row = "| `gfx/` | the drawing | Qt Gui |";
    text.replace(text.find(row), row.size(), "| `gfx/` | the drawing | core, Qt Gui |");
    const CFixtureTree tree(With(cleanTree, {{"gfx/Canvas.cpp", "#include \"core/Rules.h\"\n"}}), text);
    EXPECT_TRUE(tree.FindingKeys().empty());
}

TEST(LayeringFinding, NamesTheFileTheLineAndWhatTheRowAllows)
{
    const CFixtureTree tree(
        With(cleanTree, {{"gfx/Canvas.cpp", "#include \"Canvas.h\"\n\n#include \"ui/Names.h\"\n"}}));
    const auto findings = tree.Findings();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(
        findings[0].message,
        "gfx/Canvas.cpp:3: includes ui/Names.h, but the table of docs/architecture.md lets gfx/ include no other "
        "folder");
}

// A.h includes B.h and B.cpp includes A.h, so there is a unit cycle without a file cycle. It has
// to stand below cleanTree, as these objects at namespace scope are built in the order of their
// definition.
const Files twoUnitCycle =
    With(cleanTree, {{"core/A.h", "#include \"B.h\"\n"}, {"core/B.cpp", "#include \"A.h\"\n"}, {"core/B.h", ""}});

TEST(KnownFaults, AListedFaultPasses)
{
    const CFixtureTree tree(twoUnitCycle);
    // The known text carries a comment and an empty line, so ParseKnownKeys has to skip both, or
    // they would be reported as known but no longer found.
    EXPECT_TRUE(
        UnexpectedFindings(tree.Findings(), ParseKnownKeys("# stands for now\n\nunit cycle: core/A core/B\n"))
            .empty());
}

TEST(KnownFaults, AListedFaultThatIsGoneFails)
{
    const CFixtureTree tree(cleanTree);
    // The clean tree has no findings, so the one message comes from the listed key that nothing
    // matches.
    const auto unexpected = UnexpectedFindings(tree.Findings(), {"unit cycle: core/A core/B"});
    ASSERT_EQ(unexpected.size(), 1u);
    EXPECT_NE(unexpected[0].find("no longer found"), std::string::npos) << unexpected[0];
}

TEST(KnownFaults, ACycleThatTakesInAnotherUnitIsANewFault)
{
    // Now A.h leads to B.h, B.cpp to C.h and C.h back to A.h. The key names all three units, so it
    // is new, and the old key for A and B is no longer found: two messages, the new fault first.
    const CFixtureTree tree(
        With(twoUnitCycle, {{"core/C.h", "#include \"A.h\"\n"}, {"core/B.cpp", "#include \"C.h\"\n"}}));
    const auto unexpected = UnexpectedFindings(tree.Findings(), {"unit cycle: core/A core/B"});
    ASSERT_EQ(unexpected.size(), 2u);
    EXPECT_NE(unexpected[0].find("core/A, core/B, core/C"), std::string::npos) << unexpected[0];
    EXPECT_NE(unexpected[1].find("no longer found"), std::string::npos) << unexpected[1];
}

}
