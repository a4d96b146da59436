/*
 * Builds sprites, either directly from a texture or by checking a JSON document and loading the
 * image it names, and turns their pixel rects into texture coordinates. Reading is all or nothing:
 * the sprite's image, rect, borders and scale are assigned only after every check has passed, and
 * a flag tells Load whether that happened. The UV methods divide by the image's size at the time
 * of the call, so they hold no state of their own.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Within float range too: a larger double would not convert to a float.
bool NonNegative(const nlohmann::ordered_json& value) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return number >= 0.0 && number <= std::numeric_limits<float>::max();
}

// Reads one number (count 1) or an array of `count`; false (with an error) when it is there but not that.
bool ReadNumbers(const nlohmann::ordered_json& document, const char* key, int count, float* out,
                 std::vector<std::string>& errors) {
    const auto found = document.find(key);
    // A missing key counts as success and leaves out untouched, so whatever the caller put there
    // beforehand is the default.
    if (found == document.end()) return true;
    const bool scalar = count == 1;
    // The type is tested before the size and the elements, so a wrongly shaped value becomes an
    // error message and never reaches the conversion below.
    const bool wellFormed = scalar ? NonNegative(*found)
                                   : found->is_array() && static_cast<int>(found->size()) == count &&
                                         std::all_of(found->begin(), found->end(), NonNegative);
    if (!wellFormed) {
        errors.push_back(std::string("\"") + key + "\" must be " +
                         (scalar ? std::string("a number") : "an array of " + std::to_string(count) + " numbers") +
                         " of 0 or more");
        return false;
    }
    for (int i = 0; i < count; ++i) out[i] = (scalar ? *found : (*found)[static_cast<size_t>(i)]).get<float>();
    return true;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector4 border, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->image = std::move(texture);
    sprite->pixelRect = rect;
    sprite->pixelBorder = border;
    // Zero or a negative scale is ignored and leaves the member's default of 1.
    if (pixelsPerUnit > 0.0f) sprite->unitPixels = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    auto sprite = Resources::Load<Sprite>(path);
    // The resource cache can hand back a sprite whose document failed, so a non-null pointer is
    // not enough.
    return sprite && sprite->usable ? sprite : nullptr;
}

void Sprite::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    // Cleared first and set again only on the last line, so each early return leaves the sprite
    // unusable.
    usable = false;
    if (!document.is_object()) {
        errors.push_back("a sprite document must be an object");
        return;
    }
    const auto texturePath = document.find("texture");
    // The order matters: the iterator must be valid before it is read, and get<std::string> throws
    // on a value that is not a string.
    if (texturePath == document.end() || !texturePath->is_string() || !Resources::IsValidPath(texturePath->get<std::string>())) {
        errors.push_back("\"texture\" must be an image path under the resource folder");
        return;
    }
    // -1 marks a size that was left out; a document cannot produce it, because ReadNumbers rejects
    // negative numbers.
    float size[2] = {-1.0f, -1.0f};
    float border[4] = {};
    float ppu[1] = {1.0f};
    if (!ReadNumbers(document, "size", 2, size, errors) || !ReadNumbers(document, "border", 4, border, errors) ||
        !ReadNumbers(document, "pixelsPerUnit", 1, ppu, errors))
        return;
    // ReadNumbers lets 0 through, which is fine for a border but not for this scale.
    if (ppu[0] <= 0.0f) {
        errors.push_back("\"pixelsPerUnit\" must be above 0");
        return;
    }
    auto texture = Texture2D::LoadFromFile((Resources::Root() / texturePath->get<std::string>()).string());
    if (!texture) {
        errors.push_back("its image '" + texturePath->get<std::string>() + "' cannot be read");
        return;
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    if (size[0] < 0.0f) {
        size[0] = w;
        size[1] = h;
    }
    if (size[0] <= 0.0f || size[1] <= 0.0f || size[0] > w || size[1] > h) {
        errors.push_back("\"size\" must be positive and fit the " + std::to_string(texture->width()) + " x " +
                         std::to_string(texture->height()) + " image");
        return;
    }
    // Opposite borders may meet but not overlap: on a 64 pixel wide sprite 32 + 32 passes and
    // leaves an empty middle, while 40 + 30 is an error.
    if (border[0] + border[2] > size[0] || border[1] + border[3] > size[1]) {
        errors.push_back("\"border\" is wider than the sprite");
        return;
    }
    image = std::move(texture);
    pixelRect = {0.0f, 0.0f, size[0], size[1]};
    pixelBorder = {border[0], border[1], border[2], border[3]};
    unitPixels = ppu[0];
    usable = true;
}

Vector4 Sprite::UVOf(float left, float bottom, float right, float top) const {
    // Without an image there is nothing to divide by, so the full 0..1 range is returned whatever
    // the arguments.
    if (!image || image->width() <= 0 || image->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(image->width());
    const float h = static_cast<float>(image->height());
    return {left / w, bottom / h, right / w, top / h};
}

Vector4 Sprite::outerUV() const {
    return UVOf(pixelRect.x, pixelRect.y, pixelRect.x + pixelRect.width, pixelRect.y + pixelRect.height);
}

Vector4 Sprite::innerUV() const {
    // Left and bottom borders move inward by adding, right and top by subtracting. A 64 x 32 rect
    // at the origin of a 128 x 64 image with borders of 8, 4, 8, 4 gives 8/128, 4/64, 56/128,
    // 28/64, or (0.0625, 0.0625, 0.4375, 0.4375).
    return UVOf(pixelRect.x + pixelBorder.x, pixelRect.y + pixelBorder.y,
                pixelRect.x + pixelRect.width - pixelBorder.z, pixelRect.y + pixelRect.height - pixelBorder.w);
}

} // namespace Engine
