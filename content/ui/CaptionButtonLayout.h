#pragma once

#include "content/ui/UIKit.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The face of a button with a localized caption: which button sprite, the caption's colour, and whether
// it carries the rewarded-advertisement badge at its left.
struct CaptionButtonStyle {
    std::string sprite = "ButtonPrimary";
    Engine::Color captionColor = UIKit::Palette::Navy;
    bool adBadge = false;
};

inline CaptionButtonStyle RewardedButtonStyle() { return {"ButtonRewarded", UIKit::Palette::White, true}; }
inline CaptionButtonStyle DangerButtonStyle() { return {"ButtonDanger", UIKit::Palette::White, false}; }

// A button face of any size named `name`, anchored at `anchor` (its pivot there) at `position`; the
// caller adds the button component it needs.
Engine::RectTransform* AddCaptionButton(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchor,
                                        Engine::Vector2 size, Engine::Vector2 position, const std::string& captionKey,
                                        const std::string& caption, const CaptionButtonStyle& style);

} // namespace Tarvo::Velorun::Content
