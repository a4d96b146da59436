/*
 * Fills a window with a boss's portrait, car, name and reward, then closes it and passes control
 * on at the continue tap. Showing rearms a one-time guard, applying the parameters fills the
 * widgets, and finishing trips the guard.
 */
#include "src/screens/BossUnlockScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/widgets/FallbackSprite.h"
#include "src/widgets/AnimatedButton.h"

#include <string>

namespace Tarvo::Velorun::UI {
namespace {

std::shared_ptr<Engine::Sprite> LoadOr(const std::string& path, const char* fallback) {
    return FallbackSprite::Load(path, fallback, "Boss image");
}

} // namespace

void BossUnlockScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (continueBtn) continueBtn->Clicked.Subscribe(Action<>(this, &BossUnlockScreenUI::Finish));
}

void BossUnlockScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    // Cleared ahead of the base call, so whatever that call triggers finds the window ready for a
    // new answer.
    finished = false;
    UIAnimatedWindowBase::Show(std::move(parameters));
}

void BossUnlockScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
    // Parameters of another type also become null here. The earlier texts and images then stay,
    // and continue still hides the window but calls nothing.
    if (!windowParameters) {
        Engine::Debug::LogError("BossUnlockScreenUI needs its own Parameters");
        return;
    }
    const BossParameters& boss = windowParameters->boss;
    if (avatarImg) avatarImg->SetSprite(LoadOr(boss.Avatar, FallbackAvatar));
    if (carImg) carImg->SetSprite(LoadOr(boss.CarPreview, FallbackCarPreview));
    if (bossName) bossName->SetText(boss.Name);
    if (rewardTxt) rewardTxt->SetText(std::to_string(windowParameters->rewardAmount));
}

void BossUnlockScreenUI::Finish() {
    // A second tap before the hide has taken input away would open the next screen twice.
    if (finished) return;
    finished = true;
    Hide();
    if (windowParameters && windowParameters->onFinish) windowParameters->onFinish();
}

} // namespace Tarvo::Velorun::UI
