#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Sets its canvas's scale factor. With screen size: the canvas keeps the reference resolution's width
// (match 0), height (match 1) or a geometric blend of the two.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode; }
    void SetUiScaleMode(ScaleMode value) { mode = value; }
    Vector2 referenceResolution() const { return reference; }
    void SetReferenceResolution(Vector2 value) { reference = value; }
    float matchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    // The factor for constant pixel size.
    float scaleFactor() const { return constantFactor; }
    void SetScaleFactor(float value) { constantFactor = value; }

    // Runs BeforeScaleComputation first, so a derived scaler may adjust its settings to the screen.
    float ScaleFactorFor(Vector2 screenSize);
    // 2 ^ lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), match). 1 for a degenerate size.
    static float ScaleWithScreenSize(Vector2 screenSize, Vector2 referenceResolution, float match);

protected:
    virtual void BeforeScaleComputation(Vector2 /*screenSize*/) {}

private:
    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
    Vector2 reference{1080.0f, 1920.0f};
    float match = 0.0f;
    float constantFactor = 1.0f;
};

} // namespace Engine
