/*
 * Builds the face of a captioned button in whatever size and style the caller passes, and returns
 * its rect without a button component. An optional badge takes space at the left, and the caption
 * fills what remains above the lip.
 */
#include "content/ui/CaptionButtonLayout.h"

#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::Content {

Engine::RectTransform* AddCaptionButton(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchor,
                                        Engine::Vector2 size, Engine::Vector2 position, const std::string& captionKey,
                                        const std::string& caption, const CaptionButtonStyle& style) {
    // Clear of the button's lip.
    constexpr float Lip = 10.0f;
    constexpr float Padding = 24.0f;
    Engine::RectTransform* rect = UIKit::AddAnchored(name, parent, anchor, size, position);
    UIKit::AddImage(rect, style.sprite, UIKit::Palette::White, true);
    float captionLeft = Padding;
    if (style.adBadge) {
        // Half the height of the face above the lip. For a 160 high button that is 75, and the
        // caption starts at 24 + 75 + 12 = 111 instead of 24.
        const float badge = (size.y - Lip) * 0.5f;
        UIKit::AddImage(UIKit::AddAnchored("AdBadge", rect, {0.0f, 0.5f}, {badge, badge}, {Padding, Lip * 0.5f}),
                        "IconAdPlay");
        captionLeft += badge + Padding * 0.5f;
    }
    UIKit::LabelStyle label;
    // Buttons from 150 high upward get the larger button text, lower ones the body size.
    label.size = size.y >= 150.0f ? UIKit::TypeSize::Button : UIKit::TypeSize::Body;
    label.color = style.captionColor;
    Engine::RectTransform* captionRect = UIKit::AddStretched("Caption", rect);
    captionRect->SetOffsetMin({captionLeft, Lip});
    captionRect->SetOffsetMax({-Padding, 0.0f});
    UIKit::AddLocalizedLabel(captionRect, captionKey, caption, label);
    return rect;
}

} // namespace Tarvo::Velorun::Content
