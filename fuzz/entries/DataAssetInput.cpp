/*
 * Feeds one document to the resource loader as the data asset type that its path stands for. The
 * input is split into a path and a body, the path picks a row of the table, and the body is
 * written to an empty folder that serves as the resource root for a single load. The root and the
 * cache are shared by the whole process, so both are reset around the load and the previous root
 * is put back.
 */
#include "fuzz/entries/DataAssetInput.h"

#include "fuzz/entries/NamedInput.h"
#include "fuzz/entries/ScratchFolder.h"

#include "content/cars/CarBodyEffects.h"
#include "content/cars/CarChassisParameters.h"
#include "content/cars/CarModels.h"
#include "content/levels/SceneryShapes.h"
#include "content/levels/TrackTheme.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/AICarProfile.h"
#include "src/cars/AIParameters.h"
#include "src/cars/CarMovementExportImport.h"
#include "src/cars/CarMovementParameters.h"
#include "src/cars/CarSkinMaterial.h"
#include "src/core/GlobalGameParameters.h"
#include "src/level/LevelsConfig.h"
#include "src/progression/BossBank.h"
#include "src/progression/CarBank.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/progression/LeagueIconsBank.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/services/OrvaneTranslations.h"

#include <utility>

namespace Velorun::Fuzz {
namespace {

using namespace Tarvo::Velorun;

// Drops the loaded asset, which gives the loaders of all types one signature, so they fit in a
// single table.
template <class T>
void Load(std::string_view path) {
    Engine::Resources::Load<T>(path);
}

struct AssetKind {
    const char* path;
    void (*load)(std::string_view path);
};

// Each path must be paired with the type to be parsed from it. Paths have no extension; it is
// added when the file is written.
const AssetKind kinds[] = {
    {"Data/BossBank", &Load<BossBank>},
    {"Data/CarNeonsBank", &Load<CarNeonsBank>},
    {"Data/CarSkinsBank", &Load<CarSkinsBank>},
    {"Data/CarTiresBank", &Load<CarTiresBank>},
    {"Data/CarsBank", &Load<CarBank>},
    {"Data/LeagueIconsBank", &Load<LeagueIconsBank>},
    {"LevelConfigs/RELEASE_LevelsConfig", &Load<LevelsConfig>},
    {"Parameters/AIParameters", &Load<AIParameters>},
    {"Parameters/BotCarMovement_Normal", &Load<CarMovementParameters>},
    {"Parameters/CameraParameters", &Load<CameraParameters>},
    {"Parameters/CarBodyEffects", &Load<Content::CarBodyEffects>},
    {"Parameters/CarChassisParameters", &Load<Content::CarChassisParameters>},
    {"Parameters/CarModels", &Load<Content::CarModels>},
    {"Parameters/CarMovementExportImport", &Load<CarMovementExportImport>},
    {"Parameters/GlobalGameParameters", &Load<GlobalGameParameters>},
    {"Parameters/RewardsAndProgressionParameters", &Load<RewardsAndProgressionGameParameters>},
    {"Parameters/SceneryShapes", &Load<SceneryShapes>},
    {"Parameters/TrackThemes", &Load<TrackThemes>},
    {"AIProfiles/Boss_Chen", &Load<AICarProfile>},
    {"Materials/Skins/Mint", &Load<CarSkinMaterial>},
    {"Localization/en", &Load<Services::OrvaneTranslations>},
    {"UI/Sprites/Fuzzed", &Load<Engine::Sprite>},
};

} // namespace

std::string DataAssetInput::Run(std::string_view input) {
    const NamedInput named = NamedInput::Split(input);
    for (const AssetKind& kind : kinds) {
        // The match is exact, and an input naming no listed path ends without loading anything.
        if (named.name != kind.path) continue;
        const std::filesystem::path root = ScratchFolder::EmptyResourceFolder();
        ScratchFolder::Write(root / (std::string(kind.path) + ".json"), named.body);
        // Taken before SetRoot replaces it, so it can be restored below.
        std::filesystem::path shipped = Engine::Resources::Root();
        // An asset cached under the same path, for example by the previous input, would otherwise
        // be returned without reading the new file.
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(root);
        kind.load(kind.path);
        // Unloaded again before the old root returns, so later loads of this path do not get the
        // asset made from the input.
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(std::move(shipped));
        break;
    }
    // No property of the asset is checked, so this target can only fail by crashing.
    return "";
}

} // namespace Velorun::Fuzz
