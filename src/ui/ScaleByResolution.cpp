/*
 * Copies a reference rectangle's size into an object's local scale on late updates, writing only
 * when a whole-number side has changed. The base scaler does the comparing and writing, while its
 * subclasses supply the measurement. Awake must run first, since it builds the scaler from the
 * reference set by then.
 */
#include "src/ui/ScaleByResolution.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

void ScaleByResolution::BaseScaler::Update() {
    const int width = CurrentWidth();
    const int height = CurrentHeight();
    // The cache starts at 0 by 0, so an absent reference writes nothing at first; one lost later
    // measures zero and collapses the scale.
    if (width == cachedWidth && height == cachedHeight) return;
    cachedWidth = width;
    cachedHeight = height;
    if (transform) transform->SetLocalScale({static_cast<float>(width), static_cast<float>(height), 0.0f});
}

int ScaleByResolution::RuntimeScaler::CurrentWidth() const { return Engine::Screen::width(); }
int ScaleByResolution::RuntimeScaler::CurrentHeight() const { return Engine::Screen::height(); }

ScaleByResolution::ScalerByReferenceRectTransform::ScalerByReferenceRectTransform(Engine::Transform* scaled,
                                                                                  Engine::RectTransform* reference)
    : BaseScaler(scaled), referenceRectTransform(reference) {}

int ScaleByResolution::ScalerByReferenceRectTransform::CurrentWidth() const {
    // The cast drops fractions: 1079.6 counts as 1079, so smaller changes within one unit cause no
    // write.
    return referenceRectTransform ? static_cast<int>(referenceRectTransform->rect().width) : 0;
}

int ScaleByResolution::ScalerByReferenceRectTransform::CurrentHeight() const {
    return referenceRectTransform ? static_cast<int>(referenceRectTransform->rect().height) : 0;
}

void ScaleByResolution::Awake() {
    scaler = std::make_unique<ScalerByReferenceRectTransform>(transform(), referenceRectTransform.Get());
}

void ScaleByResolution::LateUpdate() { scaler->Update(); }
