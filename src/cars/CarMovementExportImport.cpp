/*
 * Turns the speed settings of a set of loaded movement parameters into JSON text and back.
 * ReadJson first resolves resource paths into Player and BotVariants; export reads those objects,
 * and import writes into the same objects in place. Bot records are matched by position alone.
 */
#include "src/cars/CarMovementExportImport.h"

#include "src/core/DataAssetInstance.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>

namespace Tarvo::Velorun {

namespace {

struct Paths {
    std::string Player;
    std::vector<std::string> BotVariants;

    template <class F>
    void DescribeFields(F& f) {
        f("Player", Player);
        f("BotVariants", BotVariants);
    }
};

bool IsBlank(std::string_view text) {
    // The unsigned char parameter keeps std::isspace defined for bytes above 127; empty text also
    // counts as blank, since all_of holds on no elements.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

CarMovementExportImport& CarMovementExportImport::Instance() { return DataAssetInstance<CarMovementExportImport>::Get(Path); }

void CarMovementExportImport::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Paths paths;
    Engine::JsonRecord::FromJson(document, paths, errors);
    Player = paths.Player.empty() ? nullptr : Engine::Resources::Load<CarMovementParameters>(paths.Player);
    BotVariants.clear();
    // A bot path that fails to load is dropped and later ones move up: if the second of three
    // fails, the third gets index 1, and its exported record does too.
    for (const std::string& path : paths.BotVariants)
        if (auto variant = Engine::Resources::Load<CarMovementParameters>(path)) BotVariants.push_back(std::move(variant));
}

CarMovementExportImport::CarMoveData CarMovementExportImport::Export(const CarMovementParameters& parameters) {
    return {parameters.MaxSpeedKMPerHour, parameters.SpeedRangeMultiplier()};
}

void CarMovementExportImport::Import(const CarMoveData& data, CarMovementParameters& parameters) {
    parameters.MaxSpeedKMPerHour = data.MaxSpeed;
    parameters.SetSpeedRangeMultiplier(data.SpeedRangeMultiplier);
}

std::string CarMovementExportImport::ExportToJson() const {
    CarMoveDataAll document;
    // With no Player loaded, its record still goes out with the CarMoveData defaults, 260 and 1.
    if (Player) document.Player = Export(*Player);
    for (const auto& variant : BotVariants) document.BotVariants.push_back(Export(*variant));
    return Engine::JsonRecord::Dump(Engine::JsonRecord::ToJson(document), 2);
}

void CarMovementExportImport::ImportFromJson(std::string_view json) {
    if (IsBlank(json)) {
        Engine::Debug::LogError("Json is empty!");
        return;
    }
    CarMoveDataAll document;
    Engine::JsonReadErrors errors;
    // Reading goes into a local document, so a failure here leaves the loaded parameters
    // unchanged.
    if (!Engine::JsonRecord::FromText(json, document, errors)) {
        Engine::Debug::LogError(errors.Join());
        return;
    }
    for (const std::string& line : errors.lines) Engine::Debug::LogError(line);
    if (Player) Import(document.Player, *Player);
    const size_t count = std::min(document.BotVariants.size(), BotVariants.size());
    for (size_t i = 0; i < count; ++i) Import(document.BotVariants[i], *BotVariants[i]);
}

} // namespace Tarvo::Velorun
