#include "engine/text/ShelfPacker.h"

#include <algorithm>

namespace Engine {

ShelfPacker::ShelfPacker(int width, int height) : binWidth(width), binHeight(height) {}

std::optional<PackedRect> ShelfPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > binWidth) return std::nullopt;
    // The lowest row that takes the rect; a row much taller than it is used only when nothing else fits.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        if (shelf.height < height || shelf.used + width > binWidth) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    const bool wasteful = best && best->height > height + height / 2;
    if ((!best || wasteful) && nextShelfY + height <= binHeight) {
        shelves.push_back({nextShelfY, height, 0});
        nextShelfY += height;
        best = &shelves.back();
    }
    if (!best) return std::nullopt;
    const PackedRect rect{best->used, best->y, width, height};
    best->used += width;
    return rect;
}

void ShelfPacker::Grow(int width, int height) {
    binWidth = std::max(binWidth, width);
    binHeight = std::max(binHeight, height);
}

} // namespace Engine
