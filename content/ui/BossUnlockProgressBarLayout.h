#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {
class BossUnlockProgressBar;
}

namespace Tarvo::Velorun::Content {

// Where a boss bar sits: over the 3D view, on a dark pill that keeps it readable, or on a light panel.
enum class BossBarBackground { Scene, LightPanel };

// A boss progress bar filling rect: the boss's face on the left, a row of cup cells, its car on the right.
UI::BossUnlockProgressBar* AddBossUnlockProgressBar(Engine::RectTransform* rect,
                                                    BossBarBackground background = BossBarBackground::Scene);

} // namespace Tarvo::Velorun::Content
