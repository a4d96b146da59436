#pragma once

#include "src/camera/CameraParametersData.h"

#include "engine/resources/Asset.h"

#include <string>

namespace Tarvo::Velorun {

// The camera tuning asset; one for the third-person camera and one for the first-person camera.
class CameraParameters : public Engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Parameters/CameraParameters";
    static constexpr const char* FirstPersonResourcePath = "Parameters/CameraParameters_FirstPerson";

    // Loaded on first use; defaults (with an error logged once) while the asset cannot be loaded.
    static CameraParameters& Instance();
    static CameraParameters& FirstPersonInstance();

    CameraParametersData Data;

    std::string ExportToJson() const;
    // Blank text keeps the block and logs "Json is empty!".
    void ImportFromJson(const std::string& json);

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;
};

} // namespace Tarvo::Velorun
