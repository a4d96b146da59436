/*
 * Declares a window that is given a league and a callback in one record, applied before the close
 * button can hand over.
 */
#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/level/League.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"

#include <memory>

namespace Engine {
class Image;
class Text;
}

namespace Tarvo::Velorun::UI {

// Presents one league: its large icon and its name. Close hands over through onFinish.
class LeagueUnlockSreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        Velorun::League league = Velorun::League::Skydrive;
        Action<> onFinish;
    };

    Engine::Ref<Engine::Image> leagueIconImg;
    Engine::Ref<Engine::Text> leagueNameTxt;
    Engine::Ref<AnimatedButton> closeBtn;

    void InitInternal() override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void Finish();

private:
    // Shared with whoever passed it in, so the callback stays available until the next record
    // replaces it. Null before the first record.
    std::shared_ptr<Parameters> windowParameters;
};

} // namespace Tarvo::Velorun::UI
