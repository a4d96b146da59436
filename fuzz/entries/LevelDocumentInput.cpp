#include "fuzz/entries/LevelDocumentInput.h"

#include "fuzz/entries/ScratchFolder.h"

#include "content/levels/LevelPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/level/GameLayers.h"
#include "src/level/LevelDocumentReader.h"

#include <vector>

namespace Velorun::Fuzz {

std::string LevelDocumentInput::Run(std::string_view input) {
    const std::filesystem::path file = ScratchFolder::EmptyDataFolder() / "Fuzzed.json";
    ScratchFolder::Write(file, input);
    Tarvo::Velorun::LevelDocument document;
    std::vector<std::string> errors;
    if (!Tarvo::Velorun::LevelDocumentReader::ReadFile(file.string(), document, errors)) return "";

    Tarvo::Velorun::GameLayers::Register();
    // Moving and blinking obstacles join the update layers when they are built.
    if (!Tarvo::UpdateLayersManager::Instance())
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
    if (Engine::GameObject* level = Tarvo::Velorun::LevelPrefabs::Build(document)) Engine::DestroyImmediate(level);
    // A destroyed level stays allocated until the frame ends; ending it here frees each level before the
    // next input, and leaves none for the static teardown at exit, where its renderers would unlist
    // themselves from lists already gone.
    Engine::World::EndFrame();
    return "";
}

} // namespace Velorun::Fuzz
