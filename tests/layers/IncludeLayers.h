#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velorun::Layers {

// The folders the shipped code is made of and which of them may include which (docs/layers.txt).
struct LayerRules {
    // Folder -> the folders it names after its colon.
    std::map<std::string, std::vector<std::string>> direct;
    // Folder -> everything it may include, its own folder aside.
    std::map<std::string, std::set<std::string>> allowed;
    // Malformed lines, unknown or repeated folders, cycles; each names the file and line.
    std::vector<std::string> errors;
};

LayerRules ReadLayerRules(std::istream& text, const std::string& fileName);

struct IncludeLine {
    std::string file; // relative to the source root, '/' separated
    int line = 0;
    std::string path; // as written between the quotes
};

// The folder a source-root relative path belongs to: "src/cars/X.h" -> "src/cars",
// "src/camera/data/X.h" -> "src/camera", "app/X.h" -> "app"; empty outside the checked trees.
std::string FolderOf(const std::string& path);

// Every #include "..." line of the .h and .cpp files under engine/, src/, content/, app/ and tools/.
std::vector<IncludeLine> ScanIncludes(const std::filesystem::path& root);

// One message per include the rules do not allow, naming the file and line.
std::vector<std::string> CheckIncludes(const LayerRules& rules, const std::vector<IncludeLine>& includes,
                                       const std::string& rulesFileName);

} // namespace Velorun::Layers
