/*
 * Builds the two standard buttons that window layouts share: a round one with an icon and a wide
 * one with a localized caption. Both follow the same steps: an anchored rect, the button image on
 * it, the contents as children, and an AnimatedButton on the same object as the image. The caller
 * gets that component back to store in its window.
 */
#include "content/ui/ButtonLayouts.h"

#include "content/ui/LocalizedLabel.h"

#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/AnimatedButton.h"

namespace Tarvo::Velorun::Content {

// The returned newMark stays null when markName is empty, so callers that pass no name must not
// use it.
RoundButton AddRoundButton(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchor,
                           Engine::Vector2 position, const std::string& icon, const std::string& markName) {
    constexpr float Size = 160.0f;
    constexpr float IconSize = 96.0f;
    constexpr float MarkSize = 44.0f;
    Engine::RectTransform* rect = UIKit::AddAnchored(name, parent, anchor, {Size, Size}, position);
    UIKit::AddImage(rect, "ButtonRound", UIKit::Palette::White, true);
    // Raised by 4 from the middle.
    UIKit::AddImage(UIKit::AddAnchored("Icon", rect, {0.5f, 0.5f}, {IconSize, IconSize}, {0.0f, 4.0f}), icon,
                    UIKit::Palette::Navy);
    RoundButton made;
    made.button = rect->gameObject()->AddComponent<UI::AnimatedButton>();
    if (!markName.empty()) {
        // Its own upper right corner is set 4 in from the button's, so the mark stays within the
        // button's square.
        made.newMark = UIKit::AddAnchored(markName, rect, {1.0f, 1.0f}, {MarkSize, MarkSize}, {-4.0f, -4.0f});
        UIKit::AddImage(made.newMark, "RadialDisc", UIKit::Palette::Danger);
        // Starts switched off; whoever holds newMark turns it on.
        made.newMark->gameObject()->SetActive(false);
    }
    return made;
}

UI::AnimatedButton* AddPrimaryButton(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchor,
                                     Engine::Vector2 position, const std::string& captionKey,
                                     const std::string& caption) {
    Engine::RectTransform* rect = UIKit::AddAnchored(name, parent, anchor, PrimaryButtonSize, position);
    UIKit::AddImage(rect, "ButtonPrimary", UIKit::Palette::White, true);
    UIKit::LabelStyle style;
    style.size = UIKit::TypeSize::Button;
    style.color = UIKit::Palette::Navy;
    // Above the button's lip.
    Engine::RectTransform* label = UIKit::AddStretched("Caption", rect);
    // Of the 560 by 160 button, the caption gets 512 by 150.
    label->SetOffsetMin({24.0f, 10.0f});
    label->SetOffsetMax({-24.0f, 0.0f});
    UIKit::AddLocalizedLabel(label, captionKey, caption, style);
    return rect->gameObject()->AddComponent<UI::AnimatedButton>();
}

} // namespace Tarvo::Velorun::Content
