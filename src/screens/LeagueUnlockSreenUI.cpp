/*
 * Fills the window from its parameter record and keeps that record, because Finish later takes the
 * onFinish callback from it.
 */
#include "src/screens/LeagueUnlockSreenUI.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/progression/LeaguesHelper.h"
#include "src/widgets/LeagueIconSprite.h"

namespace Tarvo::Velorun::UI {

void LeagueUnlockSreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (closeBtn) closeBtn->Clicked.Subscribe(Action<>(this, &LeagueUnlockSreenUI::Finish));
}

void LeagueUnlockSreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    // A record of another type becomes null here. The icon and name then stay as they were, and
    // Finish does nothing.
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
    if (!windowParameters) {
        Engine::Debug::LogError("LeagueUnlockSreenUI needs its own Parameters");
        return;
    }
    if (leagueIconImg) leagueIconImg->SetSprite(LeagueIconSprite::Load(LeaguesHelper::GetIcon(windowParameters->league)));
    if (leagueNameTxt) leagueNameTxt->SetText(ToString(windowParameters->league));
}

void LeagueUnlockSreenUI::Finish() {
    // The callback may be left empty; closing then has no effect here.
    if (windowParameters && windowParameters->onFinish) windowParameters->onFinish();
}

} // namespace Tarvo::Velorun::UI
