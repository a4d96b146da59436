#pragma once

#include <optional>
#include <vector>

namespace Engine {

struct PackedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Packs rects into rows ("shelves") of similar height: glyphs of one size are about the same height, so
// rows waste little and an insert is a short scan.
class ShelfPacker {
public:
    ShelfPacker(int width, int height);

    // Empty when no row and no space for a new row can take the rect.
    std::optional<PackedRect> Insert(int width, int height);
    // Only grows; rects already placed keep their positions (rows simply get longer, new rows go on top).
    void Grow(int width, int height);

    int width() const { return binWidth; }
    int height() const { return binHeight; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int binWidth;
    int binHeight;
    int nextShelfY = 0;
    std::vector<Shelf> shelves;
};

} // namespace Engine
