#pragma once

namespace Engine::CanvasShaders {

// Canvas quads: pictures tinted by their vertex colour, or glyphs cut from a distance field with an
// optional outline. Both write premultiplied colour.
extern const char* const Vertex;
extern const char* const Fragment;

} // namespace Engine::CanvasShaders
