/*
 * Streams effect triangles to GL through one vertex array and a pair of buffers that every draw
 * refills. Begin sets the program, matrix and render state, Draw may then run once per effect, and
 * End restores the depth writes and blending that Begin changed. Draw relies on the program and
 * vertex array bound by Begin, so nothing may bind others in between.
 */
#include "engine/render/EffectBatch.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>

namespace Engine {
namespace {

// These locations must match the inputs of the effect vertex shader.
enum Attribute : GLuint { Position = 0, TexCoord = 1, VertexColor = 2 };

void Attribute(GLuint location, int size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(offset)));
}

} // namespace

EffectBatch::EffectBatch() : program(std::make_unique<ShaderProgram>(Shaders::EffectVertex, Shaders::EffectFragment)) {
    viewProjection = program->Uniform("uViewProjection");
    sprite = program->Uniform("uSprite");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so it has to be bound first; Draw then reaches the
    // index buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Attribute(Position, 3, offsetof(EffectVertex, position));
    Attribute(TexCoord, 2, offsetof(EffectVertex, uv));
    Attribute(VertexColor, 4, offsetof(EffectVertex, color));
    glBindVertexArray(0);
}

// Defined here because the unique_ptr needs the complete ShaderProgram type to delete it.
EffectBatch::~EffectBatch() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void EffectBatch::Begin(const Matrix4x4& worldToClip) {
    program->Use();
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, worldToClip.m);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Effects are still hidden by nearer meshes, but do not hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vertexArray);
}

void EffectBatch::Draw(const EffectGeometry& geometry, EffectBlendMode blend, EffectSprite shape) {
    // Additive adds the source, scaled by its alpha, to the full background; alpha blending first
    // dims the background by one minus that alpha.
    glBlendFunc(GL_SRC_ALPHA, blend == EffectBlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glUniform1i(sprite, static_cast<int>(shape));
    // Orphaning the buffers lets the driver stream without waiting for the previous draw.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(EffectVertex)),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
                 geometry.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void EffectBatch::End() {
    glBindVertexArray(0);
    // Depth writes must come back on, since glClear also obeys this mask and would leave the depth
    // buffer untouched. Face culling stays disabled.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace Engine
