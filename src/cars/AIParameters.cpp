#include "src/cars/AIParameters.h"

#include "src/core/SingletonRegistry.h"

#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"

#include <memory>

namespace Tarvo::Velorun {
namespace {
std::shared_ptr<const AIParameters> s_Instance;
}

const AIParameters& AIParameters::Instance() {
    if (!s_Instance) {
        std::shared_ptr<const AIParameters> loaded = Engine::Resources::Load<AIParameters>(ResourcePath);
        s_Instance = loaded ? loaded : std::make_shared<const AIParameters>();
        SingletonRegistry::RegisterReset([] { s_Instance.reset(); });
    }
    return *s_Instance;
}

void AIParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

} // namespace Tarvo::Velorun
