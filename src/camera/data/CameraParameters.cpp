#include "src/camera/data/CameraParameters.h"

#include "src/core/GameJsonTraits.h"
#include "src/core/SingletonSlot.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Tarvo::Velorun {
namespace {

using ParametersSlot = SingletonSlot<std::shared_ptr<CameraParameters>>;

CameraParameters& Cached(ParametersSlot& slot, const char* path) {
    if (!slot) {
        std::shared_ptr<CameraParameters> loaded = Engine::Resources::Load<CameraParameters>(path);
        slot.Set(loaded ? std::move(loaded) : std::make_shared<CameraParameters>());
    }
    return *slot;
}

ParametersSlot s_ThirdPerson;
ParametersSlot s_FirstPerson;

} // namespace

CameraParameters& CameraParameters::Instance() { return Cached(s_ThirdPerson, ResourcePath); }
CameraParameters& CameraParameters::FirstPersonInstance() { return Cached(s_FirstPerson, FirstPersonResourcePath); }

std::string CameraParameters::ExportToJson() const {
    CameraParametersData copy = Data;
    return Engine::JsonRecord::ToText(copy);
}

void CameraParameters::ImportFromJson(const std::string& json) {
    if (std::all_of(json.begin(), json.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        Engine::Debug::LogError("Json is empty!");
        return;
    }
    CameraParametersData imported;
    Engine::JsonReadErrors errors;
    const bool read = Engine::JsonRecord::FromText(json, imported, errors);
    for (const std::string& line : errors.lines) Engine::Debug::LogError(line);
    if (read) Data = imported;
}

void CameraParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, Data, errors);
}

} // namespace Tarvo::Velorun
