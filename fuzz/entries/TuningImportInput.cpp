/*
 * Picks a tuning import by the input's first line and runs it on the remaining text. The
 * singletons and loaded resources are dropped before the import, so inputs do not affect one
 * another. The result is an empty string for every input, so rejected text is not reported here.
 */
#include "fuzz/entries/TuningImportInput.h"

#include "fuzz/entries/NamedInput.h"

#include "engine/resources/Resources.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/CarMovementExportImport.h"
#include "src/core/SingletonRegistry.h"
#include "src/progression/CarBank.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"

#include <string>

namespace Velorun::Fuzz {
namespace {

using namespace Tarvo::Velorun;

struct Import {
    const char* name;
    void (*apply)(std::string_view text);
};

// Instance() is called inside each function, not when the table is built, so it is reached after
// the reset.
const Import imports[] = {
    {"CarBank", [](std::string_view text) { CarBank::Instance().ImportFromJson(text); }},
    {"RewardsAndProgression", [](std::string_view text) { RewardsAndProgressionGameParameters::Instance().ImportFromJson(text); }},
    {"CarMovement", [](std::string_view text) { CarMovementExportImport::Instance().ImportFromJson(text); }},
    {"Camera", [](std::string_view text) { CameraParameters::Instance().ImportFromJson(std::string(text)); }},
};

} // namespace

std::string TuningImportInput::Run(std::string_view input) {
    const NamedInput named = NamedInput::Split(input);
    for (const Import& import : imports) {
        // The whole name has to match: "Camera" followed by a carriage return selects nothing, and
        // nothing is reset.
        if (named.name != import.name) continue;
        // Each import starts over the shipped data, not over what an earlier input left.
        Tarvo::SingletonRegistry::ResetAllForTests();
        Engine::Resources::UnloadAll();
        import.apply(named.body);
        break;
    }
    return "";
}

} // namespace Velorun::Fuzz
