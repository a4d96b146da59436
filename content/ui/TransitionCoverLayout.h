#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The full-screen cover of the transition windows under their root: a navy panel that takes every touch,
// the game's name and the pulsing dots, and the root's animator and canvas group that fade it.
void BuildTransitionCover(Engine::RectTransform* root);

} // namespace Tarvo::Velorun::Content
