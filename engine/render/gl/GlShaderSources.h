/*
 * Holds the shader pairs for lit meshes, the shadow depth pass and UI rectangles. The uniform
 * names and attribute locations are a contract with the C++ code, which sets them by string and
 * number, so both sides must change together.
 */
#pragma once
// GLSL 3.30 sources. Colours are premultiplied by alpha from texture to framebuffer, so
// blending is (1, 1 - source alpha) everywhere and filtered edges show no dark fringes.

namespace engine::glsl {

// Locations 0 to 4 match SetVertexAttributes. aTint says how far uColor reaches a vertex: 0 keeps
// the vertex colour, 1 multiplies it fully, and 0.5 with a uColor channel of 0.5 multiplies by
// 0.75.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aTint;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uLightMatrix;
uniform vec4 uColor;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPosition;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = uUvTransform.xy + aUv * uUvTransform.zw;
    vColor = aColor * mix(vec4(1.0), uColor, aTint);
    vLightPosition = uLightMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// Sunlit maps light space from -1..1 to 0..1 without dividing by w, so the light matrix must be
// orthographic. Points off the map count as lit. It averages four compared samples, so three lit
// of four give 0.75. Faces turned from the sun skip the lookup and get ambient light alone, from
// uGround at n.y -1 to uSky at 1. The shine is scaled by base.a to stay premultiplied.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPosition;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uLit;
uniform int uShadows;
uniform vec2 uShadowTexel;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uViewDirection;
uniform float uSpecular;
out vec4 fragColor;

float Sunlit() {
    if (uShadows == 0) return 1.0;
    vec3 p = vLightPosition.xyz * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float lit = 0.0;
    for (int y = -1; y <= 1; y += 2)
        for (int x = -1; x <= 1; x += 2)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel * 0.75, p.z));
    return lit * 0.25;
}

void main() {
    vec4 base = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
    if (base.a < 0.004) discard;
    if (uLit == 0) {
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    float facing = dot(n, -uLightDirection);
    float sun = facing > 0.0 ? Sunlit() : 0.0;
    float diffuse = max(facing, 0.0) * sun;
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(-uLightDirection - uViewDirection);
    float shine = pow(max(dot(n, halfway), 0.0), 40.0) * uSpecular * sun;
    vec3 rgb = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * shine * base.a;
    fragColor = vec4(rgb, base.a);
}
)";

// uLightModel is the light's matrix already multiplied by the model's. Only location 0 is read, so
// the meshes' usual vertex arrays serve here too.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() {
    gl_Position = uLightModel * vec4(aPosition, 1.0);
}
)";

// Empty because the depth is written without the shader's help and the shadow framebuffer has no
// colour.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// uRect is a corner and a size in pixels, with y growing upwards: x 400 on an 800 wide screen
// lands at 0, the middle. V is flipped, so the bottom corner takes uUvRect.w.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
uniform vec4 uUvRect;
out vec2 vLocal;
out vec2 vUv;
void main() {
    vec2 p = uRect.xy + aCorner * uRect.zw;
    vLocal = aCorner;
    vUv = mix(uUvRect.xy, uUvRect.zw, vec2(aCorner.x, 1.0 - aCorner.y));
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uFill 1 cuts along x, 2 along y and 3 by angle, where 0.5 keeps the right half; uFillFromEnd has
// no effect on 3. RoundedBox is a distance in pixels, negative inside, so clamp(0.5 - d) fades the
// edge over one pixel. With softness the box shrinks by that much first, so the fade reaches zero
// at the rectangle's sides.
inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec2 uSize;
uniform float uRadius;
uniform float uSoftness;
uniform int uFill;
uniform float uFillAmount;
uniform int uFillFromEnd;
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    vec2 along = uFillFromEnd == 1 ? 1.0 - vLocal : vLocal;
    if (uFill == 1 && along.x > uFillAmount) discard;
    if (uFill == 2 && along.y > uFillAmount) discard;
    if (uFill == 3) {
        vec2 d = vLocal - 0.5;
        float turn = atan(d.x, d.y) / 6.2831853;  // 0 at the top, growing clockwise
        if (fract(turn + 1.0) > uFillAmount) discard;
    }
    vec4 c = texture(uTexture, vUv) * vec4(uColor.rgb * uColor.a, uColor.a);
    if (uRadius > 0.0 || uSoftness > 0.0) {
        float d = RoundedBox((vLocal - 0.5) * uSize, uSize * 0.5 - uSoftness, uRadius);
        c *= uSoftness > 0.0 ? 1.0 - smoothstep(-uSoftness, uSoftness, d)
                             : clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a < 0.002) discard;
    fragColor = c;
}
)";

}  // namespace engine::glsl
