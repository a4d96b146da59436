/*
 * Reads the layer rules, collects the quoted includes of the source trees and reports those that
 * the rules forbid. ReadLayerRules parses the declared edges, looks for cycles and then expands
 * the edges into everything a folder may reach. CheckIncludes compares the scanned includes with
 * that expanded set. The parser and the checker both rely on FolderOf to say which folder a path
 * belongs to. Problems are gathered as messages, so one run can show many of them.
 */
#include "tests/layers/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace Velorun::Layers {

namespace {

// Used both to accept folders and to choose what is scanned. The message in CheckIncludes spells
// out the same trees and has to be changed along with this list.
const std::vector<std::string> kCheckedTrees = {"engine", "src", "content", "app", "tools"};

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Dropping '\r' lets rules with Windows line ends parse the same way. Blank text returns early,
// before npos could enter the length arithmetic.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// Reports each cycle of the declared edges once, as "a -> b -> a".
void FindCycles(LayerRules& rules, const std::string& fileName) {
    // Depth-first search states: None is unseen, OnPath is on the current chain and Done is fully
    // explored. An edge to an OnPath folder closes a cycle, while a Done folder is not entered
    // again.
    enum class Mark { None, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        marks[folder] = Mark::OnPath;
        path.push_back(folder);
        // Indexing adds an empty entry for a folder that has no line. std::map keeps iterators and
        // references valid on insertion, so the loops in progress can go on.
        for (const std::string& next : rules.direct[folder]) {
            if (marks[next] == Mark::OnPath) {
                std::string cycle;
                // The cycle starts where next stands on the path; folders before it only lead
                // there. With path app, a, b and next a, the text is "a -> b -> a".
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
                rules.errors.push_back(fileName + ": the layers form a cycle: " + cycle + next);
            } else if (marks[next] == Mark::None) {
                visit(next);
            }
        }
        path.pop_back();
        marks[folder] = Mark::Done;
    };
    for (const auto& [folder, deps] : rules.direct)
        if (marks[folder] == Mark::None) visit(folder);
}

// Fills allowed with everything reachable over the direct edges. If cars names track and track
// names core, cars may include both track and core.
void CloseOver(LayerRules& rules) {
    for (const auto& [folder, deps] : rules.direct) {
        std::set<std::string>& reach = rules.allowed[folder];
        std::vector<std::string> pending(deps.begin(), deps.end());
        while (!pending.empty()) {
            const std::string next = pending.back();
            pending.pop_back();
            // A folder already in the set has been expanded. Skipping it also ends the loop when
            // the rules hold a cycle, since cycles are reported but not removed.
            if (!reach.insert(next).second) continue;
            const auto found = rules.direct.find(next);
            if (found != rules.direct.end()) pending.insert(pending.end(), found->second.begin(), found->second.end());
        }
        // Only a cycle can lead a folder back to itself, and allowed leaves out the own folder.
        reach.erase(folder);
    }
}

} // namespace

std::string FolderOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return {};
    const std::string tree = path.substr(0, slash);
    if (std::find(kCheckedTrees.begin(), kCheckedTrees.end(), tree) == kCheckedTrees.end()) return {};
    // app counts as one layer, so deeper paths such as "app/x/Y.h" belong to it too.
    if (tree == "app") return tree;
    const auto second = path.find('/', slash + 1);
    // A file directly in a tree, like "src/X.h", or an empty second part, as in "src//X.h", has no
    // folder.
    if (second == std::string::npos || second == slash + 1) return {};
    return path.substr(0, second);
}

LayerRules ReadLayerRules(std::istream& text, const std::string& fileName) {
    LayerRules rules;
    std::map<std::string, int> declaredAt;
    std::vector<std::pair<std::string, int>> uses;
    std::string raw;
    for (int lineNumber = 1; std::getline(text, raw); ++lineNumber) {
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const auto colon = line.find(':');
        const std::string folder = Trim(line.substr(0, colon));
        // FolderOf expects a path to a file, so "/x" stands in for one, and the name must come
        // back unchanged. "src/core" does, "src/camera/data" comes back as "src/camera" and is
        // rejected.
        if (colon == std::string::npos || FolderOf(folder + "/x") != folder) {
            rules.errors.push_back(Where(fileName, lineNumber) + "expected \"folder: folders it may include\", got \"" +
                                   line + "\"");
            continue;
        }
        // The first declaration wins: emplace keeps its line number for the message, and the
        // folders of the repeated line are ignored.
        if (!declaredAt.emplace(folder, lineNumber).second) {
            rules.errors.push_back(Where(fileName, lineNumber) + folder + " is already declared on line " +
                                   std::to_string(declaredAt[folder]));
            continue;
        }
        rules.direct[folder] = SplitWords(line.substr(colon + 1));
        for (const std::string& dep : rules.direct[folder]) uses.emplace_back(dep, lineNumber);
    }
    // This waits until all lines are read, because a folder may be named before its own line
    // appears.
    for (const auto& [dep, lineNumber] : uses)
        if (!declaredAt.count(dep))
            rules.errors.push_back(Where(fileName, lineNumber) + dep + " has no line of its own");
    FindCycles(rules, fileName);
    CloseOver(rules);
    return rules;
}

std::vector<IncludeLine> ScanIncludes(const std::filesystem::path& root) {
    // Spaces are allowed around '#', and angle-bracket includes do not match. The capture holds
    // the path without its quotes.
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::filesystem::path> files;
    for (const std::string& tree : kCheckedTrees) {
        // The directory iterator would throw on a tree that does not exist.
        if (!std::filesystem::is_directory(root / tree)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / tree)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
        }
    }
    // Sorting makes the order of the messages independent of the file system.
    std::sort(files.begin(), files.end());
    std::vector<IncludeLine> includes;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        // The generic form uses '/' on every platform, which FolderOf needs to split the path.
        const std::string relative = std::filesystem::relative(file, root).generic_string();
        std::string line;
        std::smatch match;
        for (int lineNumber = 1; std::getline(in, line); ++lineNumber)
            if (std::regex_search(line, match, includeLine)) includes.push_back({relative, lineNumber, match[1]});
    }
    return includes;
}

std::vector<std::string> CheckIncludes(const LayerRules& rules, const std::vector<IncludeLine>& includes,
                                       const std::string& rulesFileName) {
    std::vector<std::string> faults;
    // A folder without a line is reported at its first include only, not once for each include in
    // it.
    std::set<std::string> undeclaredReported;
    for (const IncludeLine& include : includes) {
        const std::string from = FolderOf(include.file);
        const std::string to = FolderOf(include.path);
        const std::string where = Where(include.file, include.line);
        const auto allowed = rules.allowed.find(from);
        if (allowed == rules.allowed.end()) {
            if (undeclaredReported.insert(from).second)
                faults.push_back(where + "folder " + from + " has no line in " + rulesFileName);
            continue;
        }
        if (to.empty()) {
            faults.push_back(where + "#include \"" + include.path +
                             "\" does not start at engine/, src/, content/, app/ or tools/");
            continue;
        }
        // The own folder is not part of allowed, so it is compared separately.
        if (to == from || allowed->second.count(to)) continue;
        std::string direct;
        for (const std::string& dep : rules.direct.at(from)) direct += " " + dep;
        faults.push_back(where + from + " may not include " + to + " (#include \"" + include.path + "\"); " +
                         rulesFileName + " lets it include" + (direct.empty() ? " nothing" : direct) +
                         (direct.empty() ? "" : " and what those may include"));
    }
    return faults;
}

} // namespace Velorun::Layers
