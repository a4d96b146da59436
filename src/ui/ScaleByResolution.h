#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <memory>

// Scales an object of unit size so it covers an interface rectangle: its local scale becomes the
// rectangle's width and height, on the first late update and whenever that size changes.
class ScaleByResolution : public Engine::Behaviour {
public:
    // Writes a measured width and height as a local scale when either changed since the last write.
    class BaseScaler {
    public:
        explicit BaseScaler(Engine::Transform* scaled) : transform(scaled) {}
        virtual ~BaseScaler() = default;
        virtual int CurrentWidth() const = 0;
        virtual int CurrentHeight() const = 0;
        void Update();

    private:
        Engine::Ref<Engine::Transform> transform;
        int cachedWidth = 0;
        int cachedHeight = 0;
    };

    // The screen in pixels.
    class RuntimeScaler : public BaseScaler {
    public:
        using BaseScaler::BaseScaler;
        int CurrentWidth() const override;
        int CurrentHeight() const override;
    };

    // A reference rectangle, in whole units.
    class ScalerByReferenceRectTransform : public BaseScaler {
    public:
        ScalerByReferenceRectTransform(Engine::Transform* scaled, Engine::RectTransform* reference);
        int CurrentWidth() const override;
        int CurrentHeight() const override;

    private:
        Engine::Ref<Engine::RectTransform> referenceRectTransform;
    };

    // Set before the component wakes (its object inactive until then).
    void SetReferenceRectTransform(Engine::RectTransform* reference) { referenceRectTransform = reference; }

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> referenceRectTransform;
    std::unique_ptr<BaseScaler> scaler;
};
