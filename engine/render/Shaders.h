#pragma once

namespace Engine::Shaders {

// Vertex attributes of the surface program, one interleaved buffer per mesh.
enum Attribute { Position = 0, Normal = 1, TexCoord = 2, VertexColor = 3 };

// Lit (one directional light plus ambient) or unlit surfaces with a texture, emission and fog.
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
// A full-screen triangle from gl_VertexID, for the sky and the post-process passes.
extern const char* const FullScreenVertex;
extern const char* const SkyFragment;
extern const char* const BlurFragment;
// Unlit world-space effect triangles (particles, trails) with vertex colours and a procedural sprite.
extern const char* const EffectVertex;
extern const char* const EffectFragment;

} // namespace Engine::Shaders
