#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {
class AnimatedButton;
}

namespace Tarvo::Velorun::Content {

// A round icon button named `name` under parent, anchored at `anchor` (its pivot there) at `position`,
// with the icon sprite tinted navy and a hidden new-item mark at its upper right, named `markName`
// (none when empty).
struct RoundButton {
    UI::AnimatedButton* button = nullptr;
    Engine::RectTransform* newMark = nullptr;
};
RoundButton AddRoundButton(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchor,
                           Engine::Vector2 position, const std::string& icon, const std::string& markName = "");

inline constexpr Engine::Vector2 PrimaryButtonSize{560.0f, 160.0f};

// The main action of a window: a PrimaryButtonSize warm yellow button named `name` with a localized caption in
// dark text, anchored at `anchor` (its pivot there) at `position`.
UI::AnimatedButton* AddPrimaryButton(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchor,
                                     Engine::Vector2 position, const std::string& captionKey,
                                     const std::string& caption);

} // namespace Tarvo::Velorun::Content
