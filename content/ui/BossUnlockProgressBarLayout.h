#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {
class BossUnlockProgressBar;
}

namespace Tarvo::Velorun::Content {

// A boss progress bar filling rect: the boss's face on the left, a row of cup cells, its car on the right,
// on a dark pill that keeps it readable over the 3D view.
UI::BossUnlockProgressBar* AddBossUnlockProgressBar(Engine::RectTransform* rect);

} // namespace Tarvo::Velorun::Content
