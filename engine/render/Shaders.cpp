/*
 * Holds the GLSL ES 3.00 sources for surfaces, the sky, blur and effects as constant strings. The
 * surface and effect fragment shaders each pair with their own vertex shader, while the sky and
 * blur ones take vScreen from the shared full-screen vertex shader. The in, out and uniform names
 * are the contract: a varying must match between the two stages, and a uniform is looked up by its
 * name.
 */
#include "engine/render/Shaders.h"

namespace Engine::Shaders {

// World position is passed on for the fog depth. The texture transform scales by xy, then shifts
// by zw: coordinate 1 with scale 2 and offset 0.5 becomes 2.5.
const char* const SurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vTexCoord = aTexCoord * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// The normal is normalized again because interpolation shortens it; uLightDirection is not, so it
// must arrive with unit length, pointing the way the light travels. Emission is added after
// lighting but before fog, so fog hides it too. Fog depth is measured along the camera's forward
// axis: with linear fog from 10 to 30, depth 20 leaves (30 - 20) / 20 = 0.5 of the surface colour.
// The 1e-4 floor avoids dividing by zero when start equals end.
const char* const SurfaceFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vTexCoord;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform bool uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode; // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams; // density, start, end
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    if (uHasTexture) base *= texture(uTexture, vTexCoord);
    vec3 rgb = base.rgb;
    if (!uUnlit) {
        float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        rgb *= uAmbient + uLightColor * diffuse;
    }
    rgb += uEmission;
    if (uFogMode != 0) {
        float depth = max(dot(vWorld - uCameraPosition, uCameraForward), 0.0);
        float visible;
        if (uFogMode == 1) visible = (uFogParams.z - depth) / max(uFogParams.z - uFogParams.y, 1e-4);
        else if (uFogMode == 2) visible = exp(-uFogParams.x * depth);
        else visible = exp(-(uFogParams.x * depth) * (uFogParams.x * depth));
        rgb = mix(uFogColor, rgb, clamp(visible, 0.0, 1.0));
    }
    fragColor = vec4(rgb, base.a);
}
)";

// Vertices 0, 1 and 2 give corners (0,0), (2,0) and (0,2), so clip positions (-1,-1), (3,-1) and
// (-1,3): one triangle that covers the screen, with vScreen running 0 to 1 across the visible
// part. Depth lies on the far plane.
const char* const FullScreenVertex = R"(#version 300 es
out vec2 vScreen;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vScreen = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Unprojects the pixel on the near and far planes; their difference is the view ray, whatever the
// projection. Rays below the horizon clamp to the plain horizon colour, and the square root makes
// the sky colour come in quickly: height 0.25 is already half sky.
const char* const SkyFragment = R"(#version 300 es
precision highp float;
in vec2 vScreen;
uniform mat4 uClipToWorld;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    vec2 ndc = vScreen * 2.0 - 1.0;
    vec4 nearPoint = uClipToWorld * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uClipToWorld * vec4(ndc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float height = clamp(direction.y, 0.0, 1.0);
    fragColor = vec4(mix(uHorizonColor, uSkyColor, sqrt(height)), 1.0);
}
)";

// Averages 12 samples stepping back from the pixel, either along the line from uCenter or along a
// fixed direction. At strength 1 the directional blur spans about a quarter of the screen. The
// length test keeps a zero direction from being normalized, which is undefined; it gives no blur
// instead.
const char* const BlurFragment = R"(#version 300 es
precision highp float;
in vec2 vScreen;
uniform sampler2D uSource;
uniform bool uRadial;
uniform float uStrength;
uniform vec2 uCenter;
uniform vec2 uDirection;
out vec4 fragColor;
const int Samples = 12;
void main() {
    vec2 along = length(uDirection) > 0.0 ? normalize(uDirection) * 0.25 : vec2(0.0);
    vec2 step = uRadial ? (vScreen - uCenter) : along;
    step *= uStrength / float(Samples);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < Samples; ++i) sum += texture(uSource, vScreen - step * float(i));
    fragColor = sum / float(Samples);
}
)";

const char* const EffectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The soft circle fades from 0.35 of its radius to the edge, the strip from halfway to its sides
// across v. Nearly invisible pixels are discarded, so they write neither colour nor depth.
const char* const EffectFragment = R"(#version 300 es
precision mediump float;
in vec2 vTexCoord;
in vec4 vColor;
uniform int uSprite; // 0 square, 1 soft circle, 2 soft strip
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (uSprite == 1) color.a *= 1.0 - smoothstep(0.35, 1.0, length(vTexCoord * 2.0 - 1.0));
    else if (uSprite == 2) color.a *= 1.0 - smoothstep(0.5, 1.0, abs(vTexCoord.y * 2.0 - 1.0));
    if (color.a <= 0.004) discard;
    fragColor = color;
}
)";

} // namespace Engine::Shaders
