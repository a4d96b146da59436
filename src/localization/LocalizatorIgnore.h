#pragma once

#include "engine/core/Component.h"

namespace Tarvo::Localization {

// Marks a text that is shown as it is, never localized (numbers, names).
class LocalizatorIgnore : public Engine::Component {};

} // namespace Tarvo::Localization
