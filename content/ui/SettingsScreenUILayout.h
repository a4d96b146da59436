/*
 * Declares the call that builds the settings window under the windows layer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildSettingsScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
