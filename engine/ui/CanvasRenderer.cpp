/*
 * Each frame the batcher turns the canvases into vertices and runs of quads, Upload copies the
 * vertices to the GPU, and DrawOverlay issues one indexed draw per run. The vertex array made in
 * the constructor holds the attribute layout and the index buffer binding, so it has to be bound
 * before Upload and before the draws. Both buffers only grow; vertexCapacity (bytes) and
 * indexedQuads (quads) remember what they have room for.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/math/Matrix4x4.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasShaders.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

namespace Engine {
namespace {

// The offset is in bytes from the start of the buffer, passed as a pointer because GL asks for
// one. GL records the vertex buffer bound at this moment, so vertexBuffer and vertexArray must
// both be bound first.
void Attribute(GLuint index, GLint size, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

CanvasRenderer::CanvasRenderer()
    : program(std::make_unique<ShaderProgram>(CanvasShaders::Vertex, CanvasShaders::Fragment)),
      white(std::make_unique<Texture2D>(1, 1)) {
    // The shader multiplies texture and vertex colour, so a white texel leaves the plain colour of
    // an untextured quad as it is.
    white->SetPixel(0, 0, Color::white());
    projection = program->Uniform("uProjection");
    distanceField = program->Uniform("uDistanceField");
    outlineColor = program->Uniform("uOutlineColor");
    // glUniform1i writes to the program in use, so Use comes first. The 0 is the texture unit,
    // matching GL_TEXTURE0 in DrawOverlay.
    program->Use();
    glUniform1i(program->Uniform("uTexture"), 0);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Attribute(0, 2, GL_FLOAT, false, offsetof(CanvasVertex, x));
    Attribute(1, 2, GL_FLOAT, false, offsetof(CanvasVertex, u));
    // Normalized: a byte of 255 reaches the shader as 1.0.
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(CanvasVertex, r));
    Attribute(3, 2, GL_FLOAT, false, offsetof(CanvasVertex, dilate));
    glBindVertexArray(0);
}

// Needs the GL context still current. The program and the white texture are released after this
// body by their own pointers.
CanvasRenderer::~CanvasRenderer() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void CanvasRenderer::Upload() {
    const std::vector<CanvasVertex>& vertices = batcher.vertices();
    const size_t bytes = vertices.size() * sizeof(CanvasVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (bytes > vertexCapacity) {
        // Grows by half again, so a screen that adds a few quads at a time does not reallocate each time.
        vertexCapacity = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());

    const int quads = batcher.quadCount();
    // With 10 quads, indices for 15 are written, and the next write waits for a 16th.
    if (quads > indexedQuads) {
        // The same two triangles per quad, so the indices only ever grow.
        indexedQuads = quads + quads / 2;
        std::vector<GLuint> indices;
        indices.reserve(static_cast<size_t>(indexedQuads) * 6);
        for (GLuint q = 0; q < static_cast<GLuint>(indexedQuads); ++q) {
            const GLuint base = q * 4;
            // Quad 1 gives 4, 5, 6 and 4, 6, 7: two triangles sharing the diagonal from its first
            // to its third corner.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
    }
}

void CanvasRenderer::DrawOverlay(int width, int height) {
    // Reset before the early return, so an empty frame reports no draw calls.
    frameDrawCalls = 0;
    batcher.Build();
    if (batcher.quadCount() == 0) return;
    glBindVertexArray(vertexArray);
    Upload();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program->Use();
    const Matrix4x4 pixelsToClip = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    glUniformMatrix4fv(projection, 1, GL_FALSE, pixelsToClip.m);
    glActiveTexture(GL_TEXTURE0);
    for (const CanvasBatch& batch : batcher.batches()) {
        Texture* texture = batch.texture ? batch.texture : white.get();
        glBindTexture(GL_TEXTURE_2D, texture->NativeTexture());
        glUniform1i(distanceField, batch.distanceField ? 1 : 0);
        const Color o = batch.outlineColor;
        glUniform4f(outlineColor, o.r, o.g, o.b, o.a);
        // The last argument is a byte offset into the index buffer: a batch starting at quad 3
        // begins at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(batch.firstQuad) * 6 * sizeof(GLuint)));
        ++frameDrawCalls;
    }
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask too, so leaving it off would keep old depths into
    // the next frame.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace Engine
