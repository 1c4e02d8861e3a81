// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout tool that the real-window tests read their click positions from:
// its lines name the rectangles the scripts look up and carry the layout of
// the size it is given, and it refuses a size it cannot lay out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Box = std::array<int, 4>; // left, top, right, bottom

struct ToolRun {
    int status = -1;
    std::string output;
};

ToolRun RunLayoutDump(const std::string& arguments)
{
    const std::string command = "'" LAYOUT_DUMP "' " + arguments + " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), read);
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

// Every line "name left top right bottom"; a malformed or repeated line fails the test.
std::map<std::string, Box> Rectangles(const std::string& output)
{
    std::map<std::string, Box> rectangles;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name;
        Box box;
        std::string rest;
        if (!(fields >> name >> box[0] >> box[1] >> box[2] >> box[3]) || (fields >> rest)) {
            ADD_FAILURE() << "not a rectangle line: '" << line << "'";
            continue;
        }
        if (!rectangles.emplace(name, box).second)
            ADD_FAILURE() << name << " is printed twice";
    }
    return rectangles;
}

std::map<std::string, Box> LayoutOf(int W, int H)
{
    const ToolRun run = RunLayoutDump(std::to_string(W) + " " + std::to_string(H));
    EXPECT_EQ(run.status, 0) << W << " x " << H;
    return Rectangles(run.output);
}

// The smallest client the game lays out, worked by hand from the layout's
// table: W/14 = 55, W/28 = 27, (13 W)/14 = 724, H/10 = 54, an oval (7 H)/32 =
// 118 high, rows (12 H)/48 = 135 apart; W/99 = 7, W/7 = 111, W/130 = 6,
// W/25 = 31, W/100 = 7, H/16 = 33, H/75 = 7, H/50 = 10.
TEST(LayoutDump, PrintsEveryRectangleOfTheSmallestClient)
{
    const std::map<std::string, Box> expected{
        {"categoryOval0", {55, 54, 363, 172}},  {"categoryOval1", {417, 54, 724, 172}},
        {"categoryOval2", {55, 189, 363, 307}}, {"categoryOval3", {417, 189, 724, 307}},
        {"categoryOval4", {55, 324, 363, 442}}, {"categoryOval5", {417, 324, 724, 442}},
        {"spanishOval", {55, 189, 363, 307}},   {"choiceOval0", {417, 54, 724, 172}},
        {"choiceOval1", {417, 189, 724, 307}},  {"choiceOval2", {417, 324, 724, 442}},
        {"answerColumn", {417, 54, 724, 442}},  {"pointsLabelBox", {7, 1, 118, 33}},
        {"pointsValueBox", {124, 1, 155, 33}},  {"categoryNameBox", {162, 1, 618, 33}},
        {"pageNumberBox", {770, 0, 777, 10}},
    };
    const std::map<std::string, Box> got = LayoutOf(780, 540);
    for (const auto& [name, box] : expected) {
        const auto found = got.find(name);
        if (found == got.end())
            ADD_FAILURE() << "no line for " << name;
        else
            EXPECT_EQ(found->second, box) << name;
    }
    for (const auto& [name, box] : got)
        EXPECT_TRUE(expected.count(name)) << "an unknown line: " << name;
}

// A tool that printed one size's layout whatever it was given would pass the
// test above; the layout of another client shows that it reads its
// arguments.
TEST(LayoutDump, LaysOutTheSizeItIsGiven)
{
    const std::vector<std::pair<std::string, Box>> expected{
        {"categoryOval0", {71, 70, 465, 223}},  {"categoryOval1", {535, 70, 928, 223}},
        {"categoryOval4", {71, 420, 465, 573}}, {"choiceOval2", {535, 420, 928, 573}},
        {"pointsLabelBox", {10, 1, 152, 43}},   {"pointsValueBox", {159, 1, 199, 43}},
        {"categoryNameBox", {209, 1, 791, 43}}, {"pageNumberBox", {988, 0, 997, 14}},
    };
    std::map<std::string, Box> got = LayoutOf(1000, 700);
    for (const auto& [name, box] : expected)
        EXPECT_EQ(got[name], box) << name;
}

// A script that measured no view must hear a refusal (the usual status 2 of
// a wrong usage, which a missing tool's 127 is not), not read a layout.
TEST(LayoutDump, RefusesAnythingButTwoPositiveSizes)
{
    for (const char* arguments :
         {"", "780", "780 540 1", "0 540", "780 -540", "780x540 540", "wide 540", "780 540.5"}) {
        const ToolRun run = RunLayoutDump(arguments);
        EXPECT_EQ(run.status, 2) << "'" << arguments << "'";
        EXPECT_EQ(run.output, "") << "'" << arguments << "'";
    }
}

} // namespace
