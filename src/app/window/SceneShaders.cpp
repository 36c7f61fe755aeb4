/*
 * Holds the GLSL text that the scene renderer compiles into its programs. The lit and depth
 * programs read the same instance matrices from the same attribute locations, so one set of vertex
 * arrays can feed both the shadow map and the scene that samples it. The sky and full-screen
 * shaders take no vertex data and build one large triangle from the vertex number. Attribute
 * locations and uniform names are a contract with the renderer's GL calls, which repeat them as
 * plain numbers and strings.
 */
#include "app/window/SceneShaders.h"

namespace plat::shaders {

// Locations 2 to 5 are the columns of the model matrix and 6 to 8 those of the normal matrix. The
// terrain code feeds identity through these same numbers, and location 10 is set to white where a
// mesh has no vertex colour, since the two colours are multiplied.
const char* const kLitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec3 iN0;
layout(location = 7) in vec3 iN1;
layout(location = 8) in vec3 iN2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLight;
void main() {
    vec4 w = mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(iN0, iN1, iN2) * aNormal;
    vColor = iColor * aColor;
    vLight = uLightViewProj * w;
    gl_Position = uViewProj * w;
}
)";

// A point outside the shadow box counts as lit. The bias grows from 0.0015 on a face square to the
// sun to 0.0035 on one edge-on, where self-shadowing is worst. Faces turned away skip the lookup,
// because their sun term is zero anyway. Fog follows 1 - exp(-d²), so a scaled distance of 1 is
// about 63% fog.
const char* const kLitFs = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vLight;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uFog;
uniform float uFogDensity;
uniform vec3 uCamPos;
uniform sampler2DShadow uShadow;
uniform float uShadowOn;
uniform float uShadowTexel;
uniform float uUnlit;
out vec4 fragColor;
float shadow(vec3 n) {
    if (uShadowOn < 0.5) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.002 * (1.0 - abs(dot(n, uLightDir)));
    // One lookup: linear filtering of a depth-compare texture already blends
    // the 2×2 nearest results, which softens the edge enough at this size.
    return texture(uShadow, vec3(p.xy, p.z - bias));
}
void main() {
    if (uUnlit > 0.5) {  // map views: the colour as it is
        fragColor = vColor;
        return;
    }
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, -uLightDir), 0.0);
    float lit = sun > 0.0 ? shadow(n) : 1.0;
    // Mostly white ambient with a hint of sky above and earth below, so the
    // palette's colours read true in the shade.
    vec3 ambient = mix(vec3(1.0), mix(uGround, uSky, n.y * 0.5 + 0.5), 0.35);
    vec3 c = vColor.rgb * (ambient * 0.5 + uLightColor * sun * lit * 0.7);
    float d = length(vWorld - uCamPos) * uFogDensity;
    c = mix(c, uFog, 1.0 - exp(-d * d));
    fragColor = vec4(c, vColor.a);
}
)";

// The transform must match the one behind vLight in the lit shader, or shadows shift away from
// their casters.
const char* const kDepthVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0); }
)";

// Depth is written without a fragment output, and the shadow framebuffer has no colour buffer.
const char* const kDepthFs = R"(#version 330 core
void main() {}
)";

// The corners are (-1,-1), (3,-1) and (-1,3), so vUv runs to 2 at the far corners and exactly 0 to
// 1 over the visible part.
const char* const kFullScreenVs = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// With z equal to w the depth is 1, the cleared value, so the sky needs a less-or-equal depth
// test; plain less would reject it everywhere.
const char* const kSkyVs = R"(#version 330 core
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
out vec3 vDir;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    // The far point's w is the same over the screen, so the view ray is
    // linear across it: worked out per corner, not per pixel.
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = far.xyz / far.w - uCamPos;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn only where nothing else is
}
)";

// The ray is normalised per pixel because interpolation does not keep its length. The power of 600
// gives the small disc, the power of 12 the wide glow.
const char* const kSkyFs = R"(#version 330 core
in vec3 vDir;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uLightDir;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDir);
    float up = dir.y;
    vec3 c = mix(uHorizon, uZenith, smoothstep(-0.02, 0.75, up));
    float sun = max(dot(dir, -uLightDir), 0.0);
    c += vec3(1.0, 0.95, 0.8) * (pow(sun, 600.0) * 0.8 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(c, 1.0);
}
)";

// Positions are already in world space. Location 1 is the colour here but the normal in the lit
// program, so their vertex layouts cannot be swapped.
const char* const kUnlitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
out vec3 vWorld;
void main() { vColor = aColor; vWorld = aPos; gl_Position = uViewProj * vec4(aPos, 1.0); }
)";

// The same fog formula as the lit shader, so lines and particles fade at the same rate as the
// surfaces around them.
const char* const kUnlitFs = R"(#version 330 core
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uFog;
uniform float uFogDensity;
uniform vec3 uCamPos;
out vec4 fragColor;
void main() {
    float d = length(vWorld - uCamPos) * uFogDensity;
    fragColor = vec4(mix(vColor.rgb, uFog, 1.0 - exp(-d * d)), vColor.a);
}
)";

}  // namespace plat::shaders
