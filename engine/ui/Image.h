#pragma once

#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>

namespace Engine {

class Sprite;

// A sprite over the rect: stretched (simple), nine-sliced by the sprite's borders with unscaled corners
// (sliced), or partly shown by fillAmount from an origin (filled). Its preferred size is the sprite's.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return picture; }
    void SetSprite(std::shared_ptr<Sprite> value);
    Type type() const { return imageType; }
    void SetType(Type value);
    FillMethod fillMethod() const { return method; }
    void SetFillMethod(FillMethod value);
    // One of the origin enums of the fill method, as an int.
    int fillOrigin() const { return origin; }
    void SetFillOrigin(int value);
    float fillAmount() const { return amount; }
    void SetFillAmount(float value);
    bool fillClockwise() const { return clockwise; }
    void SetFillClockwise(bool value);
    bool fillCenter() const { return centre; }
    void SetFillCenter(bool value);
    // Shrinks the drawn rect to the sprite's aspect, about the pivot (simple and filled).
    bool preserveAspect() const { return keepAspect; }
    void SetPreserveAspect(bool value);
    // Sprite pixels per canvas unit for the sliced borders.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnit; }
    void SetPixelsPerUnitMultiplier(float value);

    Texture* mainTexture() const override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) const override;

private:
    Rect AspectRect(const Rect& rect) const;
    void AddSliced(std::vector<UIVertex>& vertices, const Rect& rect) const;
    void AddFilled(std::vector<UIVertex>& vertices, const Rect& rect, const Vector4& uv) const;
    void AddRadial(std::vector<UIVertex>& vertices, const Rect& rect, const Vector4& uv) const;

    std::shared_ptr<Sprite> picture;
    Type imageType = Type::Simple;
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    float amount = 1.0f;
    float pixelsPerUnit = 1.0f;
    bool clockwise = true;
    bool centre = true;
    bool keepAspect = false;
};

} // namespace Engine
