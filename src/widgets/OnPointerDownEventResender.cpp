/*
 * Forwards each pointer-down as an event, without its pointer data.
 */
#include "src/widgets/OnPointerDownEventResender.h"

namespace Tarvo::Velorun::UI {

void OnPointerDownEventResender::OnPointerDown(Engine::PointerEventData&) { PointerDownEventTriggered.Invoke(); }

} // namespace Tarvo::Velorun::UI
