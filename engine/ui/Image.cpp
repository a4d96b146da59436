/*
 * Builds the vertices that draw a sprite, or a plain quad when there is none. Setters store a
 * value and mark the vertices dirty; PopulateMesh then picks the path from the image type. Sliced
 * images with a border go to AddSliced, filled ones through AddFilled and possibly AddRadial, and
 * the rest become one quad. Positions and UVs are always cut by the same proportions, so a partial
 * fill uncovers the picture without squashing it.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vector4 UVOf(const Sprite* sprite) { return sprite ? sprite->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f}; }

// Where a ray from the centre at the angle meets the square [-1, 1]^2.
Vector2 OnSquare(float degrees) {
    // Dividing by the larger component pushes the unit-circle point out to the square: 45 degrees
    // gives (1, 1), 30 degrees about (1, 0.577). Sine and cosine are never both zero, so the
    // division holds.
    const float c = std::cos(degrees * Mathf::Deg2Rad);
    const float s = std::sin(degrees * Mathf::Deg2Rad);
    const float m = std::max(std::abs(c), std::abs(s));
    // Snapped, so quarter edges land exactly on the rect's edges and centre lines.
    auto snap = [](float v) { return std::abs(v - std::round(v)) < 1e-5f ? std::round(v) : v; };
    return {snap(c / m), snap(s / m)};
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    picture = std::move(value);
    SetVerticesDirty();
}
void Image::SetType(Type value) {
    imageType = value;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod value) {
    method = value;
    SetVerticesDirty();
}
// Stored unchecked, since its meaning depends on the fill method: AddRadial clamps it to 0..3, and
// the straight fills treat any nonzero value as the far end.
void Image::SetFillOrigin(int value) {
    origin = value;
    SetVerticesDirty();
}
void Image::SetFillAmount(float value) {
    const float clamped = Mathf::Clamp01(value);
    // Compared after clamping, so repeatedly setting 1.2 on a full image does not rebuild the
    // mesh.
    if (clamped == amount) return;
    amount = clamped;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    clockwise = value;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool value) {
    centre = value;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value) {
    keepAspect = value;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float value) {
    // AddSliced divides by this value, so zero and negatives are ignored and the previous one
    // stays.
    if (value <= 0.0f) return;
    pixelsPerUnit = value;
    SetVerticesDirty();
}

Texture* Image::mainTexture() const { return picture ? picture->texture().get() : nullptr; }

// Without a sprite this is zero, which layouts read as a real opinion, unlike a negative value.
float Image::preferredWidth() const { return picture ? picture->rect().width : 0.0f; }
float Image::preferredHeight() const { return picture ? picture->rect().height : 0.0f; }

Rect Image::AspectRect(const Rect& r) const {
    // Both heights are divisors below, so an empty sprite or rect leaves the rect unchanged.
    if (!keepAspect || !picture || picture->rect().height <= 0.0f || r.height <= 0.0f) return r;
    const float spriteAspect = picture->rect().width / picture->rect().height;
    const Vector2 pivot = rectTransform()->pivot();
    Rect out = r;
    // A sprite wider than the rect keeps the full width and loses height. A 200 by 100 sprite in a
    // 100 by 100 rect becomes 50 high, and a pivot of 0.5 moves it up by 25.
    if (spriteAspect > r.width / r.height) {
        out.height = r.width / spriteAspect;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteAspect;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

void Image::PopulateMesh(std::vector<UIVertex>& out, const Rect& rect) const {
    const bool hasBorder = picture && picture->border().sqrMagnitude() > 0.0f;
    if (imageType == Type::Sliced && hasBorder) {
        AddSliced(out, rect);
        return;
    }
    // Only a sliced image without borders gets here as Sliced; it stretches over the full rect and
    // ignores preserveAspect.
    const Rect r = imageType == Type::Sliced ? rect : AspectRect(rect);
    const Vector4 uv = UVOf(picture.get());
    if (imageType == Type::Filled) {
        AddFilled(out, r, uv);
        return;
    }
    AddQuad(out, {r.x, r.y}, {r.x + r.width, r.y + r.height}, {uv.x, uv.y}, {uv.z, uv.w}, color());
}

void Image::AddSliced(std::vector<UIVertex>& out, const Rect& r) const {
    // Converts borders from sprite pixels to rect units, so a larger multiplier makes thinner
    // borders. Components run left, bottom, right, top.
    Vector4 b = picture->border() / (pixelsPerUnit * picture->pixelsPerUnit());
    // Borders wider than the rect shrink together, so corners never overlap.
    const float sumX = b.x + b.z;
    const float sumY = b.y + b.w;
    // Each axis shrinks on its own. Borders of 30 and 30 in a width of 40 become 20 and 20,
    // leaving no middle column.
    if (sumX > r.width && sumX > 0.0f) {
        b.x *= r.width / sumX;
        b.z *= r.width / sumX;
    }
    if (sumY > r.height && sumY > 0.0f) {
        b.y *= r.height / sumY;
        b.w *= r.height / sumY;
    }
    const Vector4 outer = picture->outerUV();
    const Vector4 inner = picture->innerUV();
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !centre) continue;
            // Skips cells with no area, such as the middle after the borders were shrunk or a side
            // whose border is zero.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            AddQuad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color());
        }
    }
}

void Image::AddFilled(std::vector<UIVertex>& out, const Rect& r, const Vector4& uv) const {
    if (amount <= 0.0f) return;
    if (method == FillMethod::Radial360) {
        AddRadial(out, r, uv);
        return;
    }
    Vector2 min{r.x, r.y}, max{r.x + r.width, r.y + r.height};
    Vector2 uvMin{uv.x, uv.y}, uvMax{uv.z, uv.w};
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    // Origin 0 is left or bottom, 1 right or top.
    if (origin == 0) {
        // For a rect from 0 to 200 filled to 0.25 from the left, the right edge moves to 50 and
        // the UV edge to a quarter of its span.
        max[axis] = Mathf::LerpUnclamped(min[axis], max[axis], amount);
        uvMax[axis] = Mathf::LerpUnclamped(uvMin[axis], uvMax[axis], amount);
    } else {
        min[axis] = Mathf::LerpUnclamped(max[axis], min[axis], amount);
        uvMin[axis] = Mathf::LerpUnclamped(uvMax[axis], uvMin[axis], amount);
    }
    AddQuad(out, min, max, uvMin, uvMax, color());
}

// The wedge is cut in the rect's normalized square, one quad per quarter it touches: the centre, where
// the wedge's edges leave the quarter, and the quarter's corner when the wedge reaches round it.
void Image::AddRadial(std::vector<UIVertex>& out, const Rect& r, const Vector4& uv) const {
    static constexpr float startAngle[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    static constexpr Vector2 corners[4] = {{1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
    const float start = startAngle[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    // Angles grow counterclockwise, so a clockwise fill ends at the start angle and reaches back
    // from it. From the bottom at 0.25, the wedge covers 180 to 270, the lower left quarter.
    const float lo = clockwise ? start - sweep : start;
    const float hi = lo + sweep;
    const Vector2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const Vector2 half{r.width * 0.5f, r.height * 0.5f};
    const Vector2 uvCentre{(uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f};
    const Vector2 uvHalf{(uv.z - uv.x) * 0.5f, (uv.w - uv.y) * 0.5f};
    auto vertex = [&](Vector2 n) {
        const Vector2 p = middle + Vector2::Scale(n, half);
        return UIVertex{{p.x, p.y, 0.0f}, uvCentre + Vector2::Scale(n, uvHalf), color()};
    };
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The wedge may run below 0 or beyond 360 degrees, so each quarter is also tried one turn
        // back and one turn ahead.
        for (float shift : {-360.0f, 0.0f, 360.0f}) {
            const float qLo = quarter * 90.0f + shift;
            const float a0 = std::max(lo, qLo);
            const float a1 = std::min(hi, qLo + 90.0f);
            if (a1 <= a0) continue;
            const Vector2 from = OnSquare(a0);
            const Vector2 to = OnSquare(a1);
            // The square's corner lies at the quarter's 45 degree mark. A wedge that does not pass
            // it repeats `from`, which collapses the quad to a triangle.
            const bool roundCorner = a0 < qLo + 45.0f && a1 > qLo + 45.0f;
            const Vector2 corner = roundCorner ? corners[quarter] : from;
            // Clockwise like the rect quads.
            out.push_back(vertex(Vector2::zero()));
            out.push_back(vertex(to));
            out.push_back(vertex(corner));
            out.push_back(vertex(from));
        }
    }
}

} // namespace Engine
