// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layering.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Trim(const std::string& s)
{
    // The \r goes too, as getline can leave it at the end of lines that end in \r\n.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string Lower(std::string s)
{
    // Takes unsigned char, because std::tolower is undefined for most negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The cells of a Markdown table row "| a | b |".
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string row = Trim(line);
    // No cells means no table row, and ParseLayerTable ends the table on it.
    if (row.empty() || row.front() != '|')
        return cells;
    // The bar in front would otherwise give an empty first cell, and ParseLayerTable skips rows
    // that have one.
    row.erase(0, 1);
    if (!row.empty() && row.back() == '|')
        row.pop_back();
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, '|'))
        cells.push_back(Trim(cell));
    return cells;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, which is stored only when a character after it is
    // reached. "core, gfx, Qt Widgets" gives core, gfx, Qt and Widgets.
    for (const char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Turns "`core/`" into "core", the form TopFolder gives, so that the two can be compared. A cell
// of slashes alone ends up empty, and its row is skipped.
std::string FolderName(std::string cell)
{
    cell.erase(std::remove(cell.begin(), cell.end(), '`'), cell.end());
    cell = Trim(cell);
    while (!cell.empty() && cell.back() == '/')
        cell.pop_back();
    return cell;
}

bool IsSource(const fs::path& file)
{
    const std::string ext = file.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".cxx";
}

std::string Relative(const fs::path& file, const fs::path& root)
{
    // Works on the text of the paths alone, so both have to start from the same canonical root. A
    // path outside it comes out with ".." in front, which CheckLayering tests for.
    return file.lexically_relative(root).generic_string();
}

std::string TopFolder(const std::string& relative) { return relative.substr(0, relative.find('/')); }

// A header and the source file of its name: "screens/ViewState".
std::string UnitOf(const std::string& relative) { return fs::path(relative).replace_extension().generic_string(); }

struct CInclude {
    std::string from; // relative path of the including file
    int line = 0;
    std::string spelled; // as written between the quotes or brackets
    bool angled = false;
    std::string to;       // relative path of the included file of the tree, or ""
    std::string toFolder; // the folder of the tree it names, or ""
};

// The strongly connected components of more than one node, or of one node
// that includes itself, each sorted.
std::vector<std::vector<std::string>> Cycles(const std::map<std::string, std::set<std::string>>& edges)
{
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> cycles;
    int next = 0;

    // Tarjan's algorithm: index numbers the nodes in order of the first visit, and low is the
    // smallest index a node is known to reach within its open component. For A -> B -> A, A gets 0
    // and B gets 1. The edge back lowers B's low to 0, so B stays on the stack until A, whose low
    // equals its index, takes both off as one component.
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        if (const auto out = edges.find(v); out != edges.end()) {
            for (const auto& w : out->second) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    // Nodes no longer on the stack belong to a finished component and must not
                    // lower low.
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        if (low[v] != index[v])
            return;
        std::vector<std::string> component;
        std::string w;
        // v refers into edges, not into the stack, so it stays valid while the stack shrinks down
        // to it.
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        const auto self = edges.find(v);
        // A component of one node is a cycle only when the node has an edge to itself.
        const bool selfLoop = self != edges.end() && self->second.count(v);
        if (component.size() > 1 || selfLoop) {
            std::sort(component.begin(), component.end());
            cycles.push_back(component);
        }
    };
    for (const auto& [v, out] : edges)
        if (!index.count(v))
            visit(v);
    std::sort(cycles.begin(), cycles.end());
    return cycles;
}

std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

std::string Allowed(const CLayerTable& table, const std::string& folder)
{
    const auto& allowed = table.mayInclude.at(folder);
    if (allowed.empty())
        return "no other folder";
    std::vector<std::string> names;
    for (const auto& name : allowed)
        names.push_back(name + "/");
    return Joined(names, ", ");
}

} // namespace

std::optional<CLayerTable> ParseLayerTable(const std::string& text)
{
    std::stringstream in(text);
    std::string line;
    std::size_t folderColumn = 0;
    std::size_t linksColumn = 0;
    bool inTable = false;
    std::vector<std::pair<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = Cells(line);
        if (!inTable) {
            const auto folder = std::find_if(cells.begin(), cells.end(),
                                             [](const std::string& c) { return Lower(c) == "folder"; });
            const auto links =
                std::find_if(cells.begin(), cells.end(), [](const std::string& c) { return Lower(c) == "links"; });
            // Lines before the header are passed over, rows of other tables among them; a header
            // needs both columns in the same row.
            if (folder != cells.end() && links != cells.end()) {
                folderColumn = static_cast<std::size_t>(folder - cells.begin());
                linksColumn = static_cast<std::size_t>(links - cells.begin());
                inTable = true;
            }
            continue;
        }
        // The first line that is not a row ends the table, so later tables are not read.
        if (cells.empty())
            break;
        if (cells[0].find_first_not_of("-: ") == std::string::npos)
            continue; // the separator row under the header
        // A short row may lack a column: a missing links cell reads as empty and puts the folder
        // outside the layering.
        const std::string folder = FolderName(folderColumn < cells.size() ? cells[folderColumn] : "");
        if (!folder.empty())
            rows.emplace_back(folder, linksColumn < cells.size() ? cells[linksColumn] : "");
    }
    if (!inTable)
        return std::nullopt;

    CLayerTable table;
    // All names are gathered first, so that a row can name a folder whose own row comes further
    // down.
    for (const auto& row : rows)
        table.folders.insert(row.first);
    for (const auto& [folder, links] : rows) {
        // Makes the entry even when nothing is added to it, which CheckLayering relies on when it
        // calls at().
        auto& allowed = table.mayInclude[folder];
        if (links.empty())
            table.outside.insert(folder);
        // Words that are neither Qt nor a folder are dropped, so "the standard library only"
        // allows nothing and "Qt Gui" gives Qt alone. The folder's own name is left out, as
        // includes within a folder are not checked against the table.
        for (const auto& word : Words(links)) {
            if (word == "Qt")
                table.mayUseQt.insert(folder);
            else if (table.folders.count(word) && word != folder)
                allowed.insert(word);
        }
    }
    return table;
}

std::vector<CLayeringFinding> CheckLayering(const fs::path& rootPath, const CLayerTable& table)
{
    // Paths are compared as text later, so links and dots in the root are resolved once, here.
    const fs::path root = fs::weakly_canonical(rootPath);
    std::vector<CLayeringFinding> findings;

    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && fs::exists(entry.path() / "CMakeLists.txt") && !table.folders.count(name))
            findings.push_back(
                {"unlisted " + name + "/",
                 name + "/ is built (it has a CMakeLists.txt) but has no row in the table of " + layerTableFile});
    }

    std::vector<fs::path> files;
    for (const auto& folder : table.folders) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir))
            continue;
        // Written with an iterator because disable_recursion_pending is called on it, to keep out
        // hidden folders and build trees, known by their CMakeCache.txt.
        for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_directory() &&
                (it->path().filename().string().front() == '.' || fs::exists(it->path() / "CMakeCache.txt"))) {
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && IsSource(it->path()))
                files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());

    // Matches one line at a time and evaluates no #if, so an include in a branch that is not
    // compiled counts too. Group 1 tells quotes from brackets, group 2 is the path between them.
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<CInclude> includes;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(text, m, includeLine))
                continue;
            CInclude inc;
            inc.from = Relative(file, root);
            inc.line = number;
            inc.spelled = m[2];
            inc.angled = m[1] == "<";
            if (!inc.angled) {
                // The includer's own folder is tried before the root, so a file next to the
                // includer wins. From gfx/Canvas.cpp, "../core/Rules.h" is folded to core/Rules.h
                // and counts as core; a path that leaves the root is passed over.
                for (const fs::path& candidate : {file.parent_path() / inc.spelled, root / inc.spelled}) {
                    const fs::path normal = candidate.lexically_normal();
                    const std::string relative = Relative(normal, root);
                    if (relative.rfind("..", 0) != 0 && fs::is_regular_file(normal)) {
                        inc.to = relative;
                        break;
                    }
                }
                if (!inc.to.empty())
                    inc.toFolder = TopFolder(inc.to);
                else if (const std::string first = TopFolder(inc.spelled); table.folders.count(first))
                    inc.toFolder = first; // a header made in the build tree, e.g. version/Version.h
            }
            includes.push_back(inc);
        }
    }

    std::map<std::string, std::set<std::string>> fileEdges;
    std::map<std::string, std::set<std::string>> unitEdges;
    for (const auto& inc : includes) {
        const std::string folder = TopFolder(inc.from);
        const std::string where = inc.from + ":" + std::to_string(inc.line) + ": ";
        const bool layered = !table.outside.count(folder);
        if (inc.angled) {
            // A bracketed header whose name begins with Q counts as Qt. front() has a character to
            // read, as the pattern asks for at least one.
            if (layered && inc.spelled.front() == 'Q' && !table.mayUseQt.count(folder))
                findings.push_back({inc.from + " -> <" + inc.spelled + ">",
                                    where + "includes <" + inc.spelled + ">, but the table of " +
                                        std::string(layerTableFile) + " gives " + folder + "/ no Qt"});
            continue;
        }
        if (layered && !inc.toFolder.empty() && inc.toFolder != folder &&
            !table.mayInclude.at(folder).count(inc.toFolder)) {
            const std::string target = inc.to.empty() ? inc.spelled : inc.to;
            findings.push_back({inc.from + " -> " + target,
                                where + "includes " + target + ", but the table of " +
                                    std::string(layerTableFile) + " lets " + folder + "/ include " +
                                    Allowed(table, folder)});
        }
        if (!inc.to.empty()) {
            fileEdges[inc.from].insert(inc.to);
            // A.cpp including A.h would make unit A include itself, which Cycles reports, so edges
            // within a unit are left out. File edges keep them: a file that includes itself is a
            // finding.
            if (UnitOf(inc.from) != UnitOf(inc.to))
                unitEdges[UnitOf(inc.from)].insert(UnitOf(inc.to));
        }
    }

    // The key lists the members in sorted order, so a cycle that takes in one more file has a new
    // key. Two headers of different names that include each other give a file finding here and a
    // unit finding below.
    for (const auto& cycle : Cycles(fileEdges))
        findings.push_back({"file cycle: " + Joined(cycle, " "),
                            "these files include each other in a circle: " + Joined(cycle, ", ")});
    for (const auto& cycle : Cycles(unitEdges))
        findings.push_back({"unit cycle: " + Joined(cycle, " "),
                            "these units (a header with the source file of its name) include each other in a "
                            "circle: " +
                                Joined(cycle, ", ")});
    return findings;
}

std::vector<std::string> UnexpectedFindings(const std::vector<CLayeringFinding>& findings,
                                            const std::set<std::string>& knownKeys)
{
    std::vector<std::string> unexpected;
    std::set<std::string> found;
    for (const auto& finding : findings) {
        // Recorded for known keys as well, since the loop below reports the known keys that are
        // missing here.
        found.insert(finding.key);
        if (!knownKeys.count(finding.key))
            unexpected.push_back(finding.message);
    }
    for (const auto& key : knownKeys)
        if (!found.count(key))
            unexpected.push_back("listed as known but no longer found, delete its line: " + key);
    return unexpected;
}

std::set<std::string> ParseKnownKeys(const std::string& text)
{
    std::set<std::string> keys;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Trimmed before the test for '#', so an indented comment is skipped as well and spaces
        // around a key do not matter.
        line = Trim(line);
        if (!line.empty() && line.front() != '#')
            keys.insert(line);
    }
    return keys;
}
