// Answers road-map queries on a level document, printing JSON.
// Usage: roadquery LEVEL (project X Y Z | eval D | point D OFFSET | heightdiff D1 D2)
// LEVEL is a document path or a level name under resources/LevelPrefabs/.
#include "src/level/LevelDocumentReader.h"
#include "src/track/RoadQuery.h"

#include "engine/core/Debug.h"

#include <filesystem>
#include <iostream>

using namespace Tarvo::Velorun;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: roadquery LEVEL (" << RoadQuery::Usage << ")\n";
        return 2;
    }
    std::filesystem::path file = argv[1];
    if (!std::filesystem::exists(file))
        file = std::filesystem::path(VELORUN_SOURCE_RESOURCES) / "LevelPrefabs" / (std::string(argv[1]) + ".json");
    LevelDocument document;
    std::vector<std::string> errors;
    if (!LevelDocumentReader::ReadFile(file.string(), document, errors)) {
        for (const std::string& error : errors) std::cerr << error << "\n";
        return 1;
    }
    const RoadSlicesMap map(std::make_shared<std::vector<RoadSlice>>(document.MakeRoadSlices()), {});
    Engine::Json answer;
    std::string error;
    if (!RoadQuery::Run(map, std::vector<std::string>(argv + 2, argv + argc), answer, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    std::cout << answer.dump() << "\n";
    return 0;
}
