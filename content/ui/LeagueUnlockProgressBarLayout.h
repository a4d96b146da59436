#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {
class LeagueUnlockProgressBar;
}

namespace Tarvo::Velorun::Content {

// A league bar filling rect, over the 3D view on a dark pill: the current league's icon on the left, the
// experience fill with "xp/cost" over it, the next league's icon on the right.
UI::LeagueUnlockProgressBar* AddLeagueUnlockProgressBar(Engine::RectTransform* rect);

} // namespace Tarvo::Velorun::Content
