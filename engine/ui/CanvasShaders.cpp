/*
 * Holds the shader pair for canvas quads: the vertex stage projects positions, and the fragment
 * stage tints a picture or cuts out a glyph.
 */
#include "engine/ui/CanvasShaders.h"

namespace Engine::CanvasShaders {

// The locations must match the indices CanvasRenderer passes to Attribute. The version line has to
// stay first in the string.
const char* const Vertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aShape;
uniform mat4 uProjection;
out vec2 vTexCoord;
out vec4 vColor;
out vec2 vShape;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// A dilation of 0.1 moves the face's edge from 0.5 to 0.4, and an outline of 0.2 then reaches out
// to 0.2. The factor 1 - face.a puts the outline behind the face. The 1e-4 floor keeps
// smoothstep's two edges apart where the field is flat.
const char* const Fragment = R"(#version 300 es
precision highp float;
in vec2 vTexCoord;
in vec4 vColor;
in vec2 vShape; // dilation, outline width: distance-field units
uniform sampler2D uTexture;
uniform bool uDistanceField;
uniform vec4 uOutlineColor;
out vec4 fragColor;
vec4 Premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }
void main() {
    if (!uDistanceField) {
        fragColor = Premultiplied(texture(uTexture, vTexCoord) * vColor);
        return;
    }
    float distance = texture(uTexture, vTexCoord).r;
    // Half a screen pixel of the field either side of the edge, whatever the glyph's scale.
    float halfWidth = max(fwidth(distance) * 0.5, 1e-4);
    float edge = 0.5 - vShape.x;
    vec4 face = Premultiplied(vColor) * smoothstep(edge - halfWidth, edge + halfWidth, distance);
    if (vShape.y > 0.0) {
        float outer = edge - vShape.y;
        vec4 outline = Premultiplied(vec4(uOutlineColor.rgb, uOutlineColor.a * vColor.a));
        face += outline * smoothstep(outer - halfWidth, outer + halfWidth, distance) * (1.0 - face.a);
    }
    fragColor = face;
}
)";

} // namespace Engine::CanvasShaders
