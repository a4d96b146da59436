/*
 * Fills a rect the caller has already sized with a league's progress display and hands the parts
 * to a component on that same rect. The icons at both ends are squares cut from the rect's height,
 * and the experience bar takes the width between them. The rect ends up active, even if it was
 * passed in inactive.
 */
#include "content/ui/LeagueUnlockProgressBarLayout.h"

#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/LeagueUnlockProgressBar.h"

namespace Tarvo::Velorun::Content {

UI::LeagueUnlockProgressBar* AddLeagueUnlockProgressBar(Engine::RectTransform* rect) {
    UIKit::AddImage(rect, "Pill", UIKit::Palette::Shade);
    constexpr float Inset = 16.0f;
    // sizeDelta is the height only while the top and bottom anchors coincide, so the rect must not
    // be stretched vertically. A height of 120 gives icons of 88.
    const float side = rect->sizeDelta().y - 2.0f * Inset;
    // Made inactive so the bar's first refresh runs once it is complete.
    rect->gameObject()->SetActive(false);
    auto* bar = rect->gameObject()->AddComponent<UI::LeagueUnlockProgressBar>();
    bar->currentMaxLeagueImg =
        UIKit::AddImage(UIKit::AddAnchored("CurrentLeague", rect, {0.0f, 0.5f}, {side, side}, {Inset, 0.0f}), "IconFlag");
    bar->nextLeagueImg =
        UIKit::AddImage(UIKit::AddAnchored("NextLeague", rect, {1.0f, 0.5f}, {side, side}, {-Inset, 0.0f}), "IconFlag");
    bar->currentMaxLeagueImg->SetPreserveAspect(true);
    bar->nextLeagueImg->SetPreserveAspect(true);

    Engine::RectTransform* frame = UIKit::AddStretched("XpBar", rect);
    // The side inset adds up to the rect's own height: at 120 the bar starts 120 in, 16 past the
    // icon's inner edge.
    frame->SetOffsetMin({side + 2.0f * Inset, 28.0f});
    frame->SetOffsetMax({-(side + 2.0f * Inset), -28.0f});
    UIKit::AddImage(frame, "ProgressFrame");
    Engine::RectTransform* fillRect = UIKit::AddStretched("XpFill", frame);
    fillRect->SetOffsetMin({6.0f, 6.0f});
    fillRect->SetOffsetMax({-6.0f, -6.0f});
    bar->progressFillImg = UIKit::AddImage(fillRect, "ProgressFill", UIKit::Palette::Violet);
    // The fill amount has an effect only on a Filled image; 0 keeps it empty until the bar sets a
    // value.
    bar->progressFillImg->SetType(Engine::Image::Type::Filled);
    bar->progressFillImg->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    bar->progressFillImg->SetFillOrigin(0);
    bar->progressFillImg->SetFillAmount(0.0f);

    UIKit::LabelStyle xp;
    xp.size = UIKit::TypeSize::Small;
    xp.outline = 4.0f;
    xp.tabularFigures = true;
    bar->xpTxt = UIKit::AddLabel(UIKit::AddStretched("Xp", frame), "", xp);
    rect->gameObject()->SetActive(true);
    return bar;
}

} // namespace Tarvo::Velorun::Content
