/*
 * Drives one upgrade panel on behalf of its owner, who sets the progress, cost, state and click
 * callback. All the buy buttons lead to the same OnClick, whichever state they are displayed in,
 * and are connected only while the panel is enabled.
 */
#include "src/screens/SpecUpgradePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::Velorun::UI::UpgradeScreen {
namespace {

void SetVisible(const std::vector<Engine::Ref<Engine::RectTransform>>& objects, bool visible) {
    for (const auto& object : objects)
        if (object) object->gameObject()->SetActive(visible);
}

} // namespace

void SpecUpgradePanel::OnEnable() {
    for (const auto& button : unlockBtns)
        if (button) button->Clicked.Subscribe(Action<>(this, &SpecUpgradePanel::OnClick));
}

void SpecUpgradePanel::OnDisable() {
    for (const auto& button : unlockBtns)
        if (button) button->Clicked.Unsubscribe(Action<>(this, &SpecUpgradePanel::OnClick));
}

void SpecUpgradePanel::OnClick() {
    if (clickCallback) clickCallback();
}

void SpecUpgradePanel::SetProgress(int current, int max) {
    if (progressBar) progressBar->SetValue(current, max);
}

void SpecUpgradePanel::SetCost(int cost) {
    for (const auto& label : costTxts)
        if (label) label->SetText(std::to_string(cost));
}

void SpecUpgradePanel::SetState(State value) {
    state = value;
    // The groups are applied in turn, so an object must be in just one: listed under both
    // inactiveState and activeState, it would be shown and then hidden again for State::Inactive.
    SetVisible(inactiveState, value == State::Inactive);
    SetVisible(activeState, value == State::Active);
    SetVisible(maxState, value == State::Max);
}

} // namespace Tarvo::Velorun::UI::UpgradeScreen
