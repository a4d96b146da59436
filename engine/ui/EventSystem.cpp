/*
 * Compares the held flag with the last frame's to make presses, moves and releases, and sends them
 * to handlers on game objects. Press picks the objects that take the press and the drag; Move and
 * Release keep to those, wherever the pointer goes. Raycast finds the frontmost graphic, and the
 * search for a handler climbs from there through the parents.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

EventSystem* currentSystem = nullptr;

// A component that is not a Behaviour has no enabled state to check and counts as live.
bool Live(const Component* c) {
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->Components())
            if (dynamic_cast<Handler*>(c.get()) && Live(c.get())) return t->gameObject();
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* target, Call call) {
    // Target is null when nothing took the event. It may also have died in an earlier handler of
    // the same step, as when OnPointerUp destroys the object before its click.
    if (!IsAlive(target)) return;
    // A handler may add components; walk by index.
    const auto& list = target->Components();
    for (size_t i = 0; i < list.size(); ++i)
        if (auto* h = dynamic_cast<Handler*>(list[i].get()); h && Live(list[i].get())) call(*h);
}

bool RaycasterDisabled(const GameObject* object) {
    const auto* raycaster = object->GetComponent<GraphicRaycaster>();
    return raycaster && !raycaster->enabled();
}

// Hit only looks downward from its canvas, so a disabled raycaster above a nested canvas has to be
// found here.
bool AncestorRaycastersAllow(const Transform* t) {
    for (; t; t = t->parent())
        if (RaycasterDisabled(t->gameObject())) return false;
    return true;
}

// Back to front is parent, then children in order; so front to back is children last-first, then parent.
Graphic* Hit(Transform* t, Vector2 point, CanvasGroup::State inherited, const Canvas* sortingCanvas) {
    GameObject* object = t->gameObject();
    if (!object->activeInHierarchy() || RaycasterDisabled(object)) return nullptr;
    // A nested canvas with its own sorting is left to Raycast, which visits it at its own place in
    // the order. The canvas the walk began at is exempt, or it would skip itself.
    if (const auto* canvas = object->GetComponent<Canvas>();
        canvas && canvas != sortingCanvas && canvas->isActiveAndEnabled() && canvas->overrideSorting())
        return nullptr;
    const CanvasGroup::State state = CanvasGroup::Apply(t, inherited);
    // Children are tried whatever this object's rect or blocking state, so a child sticking out of
    // its parent can still be hit.
    for (int i = t->childCount() - 1; i >= 0; --i)
        if (Graphic* hit = Hit(t->GetChild(i), point, state, sortingCanvas)) return hit;
    if (!state.blocksRaycasts) return nullptr;
    auto* graphic = object->GetComponent<Graphic>();
    if (graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget() &&
        RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), point))
        return graphic;
    return nullptr;
}

} // namespace

// The newest system becomes current; destroying it while current brings back the one before.
EventSystem::EventSystem() : previous(currentSystem) { currentSystem = this; }

EventSystem::~EventSystem() {
    if (currentSystem == this) currentSystem = previous;
}

EventSystem* EventSystem::current() { return currentSystem; }

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    const auto& canvases = Canvas::SortedCanvases();
    // Walks from the back of the sorted list, so the canvas drawn last is tried first.
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* canvas = canvases[i];
        if (!canvas->sortsOnItsOwn()) continue;
        Transform* t = canvas->transform();
        if (!AncestorRaycastersAllow(t->parent())) continue;
        // The walk starts at the canvas, so the groups above it are combined beforehand.
        if (Graphic* hit = Hit(t, screenPoint, CanvasGroup::Combined(t->parent()), canvas)) return hit;
    }
    return nullptr;
}

void EventSystem::Process(bool held, Vector2 position) {
    if (held && !isHeld) {
        Press(position);
    } else if (held) {
        Move(position);
    } else if (isHeld) {
        Release(position);
    }
    // Set after the handlers ran, so IsPointerOverGameObject is still false inside OnPointerDown.
    isHeld = held;
}

void EventSystem::Press(Vector2 position) {
    pointer = PointerEventData{};
    pointer.position = pointer.pressPosition = lastPosition = position;
    pointer.eligibleForClick = true;
    Graphic* hit = Raycast(position);
    GameObject* hitObject = hit ? hit->gameObject() : nullptr;
    pointer.hitObject = hitObject;
    const Canvas* canvas = hit ? hit->canvas() : nullptr;
    // The drag threshold is in canvas units: at scale 2, a threshold of 10 means 20 pixels.
    pressScale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;

    GameObject* press = FindHandler<IPointerDownHandler>(hitObject);
    // An object that only takes clicks must still be remembered as pressed, or Release could not
    // match the click to it.
    if (!press) press = FindHandler<IPointerClickHandler>(hitObject);
    pointer.pressObject = press;
    // Looked up apart from the press: a button inside a scroll view takes the press while the
    // scroll view takes the drag.
    GameObject* drag = FindHandler<IDragHandler>(hitObject);
    pointer.dragObject = drag;
    Send<IPointerDownHandler>(press, [this](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    Send<IInitializePotentialDragHandler>(
        drag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
}

void EventSystem::Move(Vector2 position) {
    pointer.delta = position - lastPosition;
    pointer.position = lastPosition = position;
    GameObject* drag = pointer.dragObject.Get();
    if (!drag) return;
    if (!pointer.dragging) {
        // Measured from the press position, not the last one, so slow movement adds up to a drag.
        if (Vector2::Distance(position, pointer.pressPosition) < threshold * pressScale) return;
        pointer.dragging = true;
        pointer.eligibleForClick = false;
        Send<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        // The drag takes over: a different pressed object hears its release now.
        GameObject* press = pointer.pressObject.Get();
        if (press && press != drag) {
            Send<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
            // Cleared so that Release does not send a second pointer up.
            pointer.pressObject = nullptr;
        }
    } else if (pointer.delta == Vector2::zero()) {
        // A resting pointer sends no drag. The frame that begins a drag does not come through here
        // and sends OnBeginDrag, then OnDrag.
        return;
    }
    Send<IDragHandler>(drag, [this](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::Release(Vector2 position) {
    // A last movement is delivered before the release, so it can still begin a drag and cancel the
    // click.
    if (position != lastPosition) Move(position);
    Graphic* hit = Raycast(position);
    GameObject* hitObject = hit ? hit->gameObject() : nullptr;
    pointer.hitObject = hitObject;
    GameObject* press = pointer.pressObject.Get();
    Send<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // The nearest click handler under the release must be the pressed object itself. If a child
    // took the press with a pointer-down handler, its parent's click handler gets no click.
    if (pointer.eligibleForClick && press && FindHandler<IPointerClickHandler>(hitObject) == press)
        Send<IPointerClickHandler>(press, [this](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    if (pointer.dragging)
        Send<IEndDragHandler>(pointer.dragObject.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    pointer.pressObject = nullptr;
    pointer.dragObject = nullptr;
    pointer.dragging = false;
}

} // namespace Engine
