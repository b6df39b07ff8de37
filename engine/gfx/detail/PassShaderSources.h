#pragma once
// GLSL 3.30 core sources of the renderer's other programs but the post stack's: depth only, the
// UI program, the skies, the full-screen vertex stage, the outline's mask and filter, the edge
// lines and the copy.

namespace engine::detail {

// Depth only, for shadow maps and depth replacement passes.
inline constexpr const char* kDepthVertex = R"(#version 330 core
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";
inline constexpr const char* kDepthFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(gl_FragCoord.z, gl_FragCoord.z, gl_FragCoord.z, 1.0); }
)";

inline constexpr const char* kUiVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUV;
in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;  // glyph atlas: the red channel is coverage
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUV);
  fragColor = uAlphaOnly != 0 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

inline constexpr const char* kSkyVertex = R"(#version 330 core
in vec3 aPosition;
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec4 far = uInverseViewProjection * vec4(aPosition.xy, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(aPosition.xy, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec4 uSkyColor;
uniform vec4 uHorizonColor;
uniform vec4 uGroundColor;
uniform float uExposure;
out vec4 fragColor;
void main() {
  float y = normalize(vDirection).y;
  vec3 c = y >= 0.0 ? mix(uHorizonColor.rgb, uSkyColor.rgb, pow(y, 0.5)) : mix(uHorizonColor.rgb, uGroundColor.rgb, pow(-y, 0.5));
  fragColor = vec4(c * uExposure, 1.0);
}
)";


// The procedural sky: a tinted gradient whose horizon haze grows with the atmosphere's
// thickness, the ground below, and the sun's disc. RenderSystem evaluates the same function on
// the CPU for the ambient light (detail::ProceduralSky).
inline constexpr const char* kProceduralSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uSkyTint;
uniform vec3 uGround;
uniform float uThickness;
uniform float uExposure;
uniform vec3 uSunDirection;  // towards the sun; zero: no sun
uniform vec3 uSunColor;
uniform float uSunSize;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float t = clamp(uThickness, 0.0, 5.0);
  vec3 tint = uSkyTint * 2.0;
  vec3 zenith = tint * vec3(0.16, 0.33, 0.78) * (0.55 + 0.45 * min(t, 2.0));
  vec3 horizon = tint * vec3(0.72, 0.78, 0.86) * (0.45 + 0.3 * min(t, 2.0));
  vec3 c;
  if (d.y >= 0.0) c = mix(horizon, zenith, pow(d.y, 0.45));
  else c = mix(horizon, uGround, pow(min(-d.y * 6.0, 1.0), 0.5));
  if (dot(uSunDirection, uSunDirection) > 0.0 && d.y > -0.02) {
    float cs = dot(d, uSunDirection);
    float edge = cos(clamp(uSunSize, 0.0, 1.0) * 0.5);
    c += uSunColor * smoothstep(edge - 0.0015, edge, cs) * 8.0;
  }
  fragColor = vec4(c * uExposure, 1.0);
}
)";

inline constexpr const char* kCubeSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform samplerCube uCube;
uniform vec3 uTint;
uniform float uExposure;
uniform float uRotation;  // radians about +y
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float c = cos(uRotation), s = sin(uRotation);
  d = vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z);
  fragColor = vec4(texture(uCube, d).rgb * uTint * 2.0 * uExposure, 1.0);
}
)";

/* FULL-SCREEN PASSES (a triangle from gl_VertexID; the UV covers the source) */

inline constexpr const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUV;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vUV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";


// Silhouette masks: every covered pixel is 1.
inline constexpr const char* kMaskFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// An outline: pixels outside the mask within uWidth pixels of it take the colour.
inline constexpr const char* kOutlineFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uMask;
uniform vec2 uTexel;
uniform float uWidth;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  if (texture(uMask, vUV).r > 0.5) discard;
  int r = int(ceil(uWidth));
  float nearest = 1e9;
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      float d = length(vec2(x, y));
      if (d > uWidth + 0.5 || d >= nearest) continue;
      if (texture(uMask, vUV + vec2(x, y) * uTexel).r > 0.5) nearest = d;
    }
  if (nearest > uWidth + 0.5) discard;
  fragColor = vec4(uColor.rgb, uColor.a * clamp(uWidth + 0.5 - nearest, 0.0, 1.0));
}
)";

// Edge lines from a depth-and-normals image (see the "Hidden/Camera-DepthNormalTexture" output):
// silhouette lines where the depth jumps by more than a fraction of itself, crease lines where the
// normal turns by more than the threshold (1 − cos), over the background colour or the scene.
inline constexpr const char* kEdgeLinesFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uDepthNormals;
uniform sampler2D uScene;
uniform vec2 uTexel;             // of the depth-and-normals image
uniform vec4 uBackground;
uniform int uAugment;            // 1: the scene instead of the background
uniform vec4 uSilhouette;        // enable, thickness (pixels), threshold
uniform vec4 uSilhouetteColor;
uniform vec4 uCrease;
uniform vec4 uCreaseColor;
out vec4 fragColor;
void Read(vec2 uv, out vec3 n, out float d) {
  vec4 t = texture(uDepthNormals, uv);
  d = t.b + t.a / 255.0;
  if (t == vec4(0.0)) d = 1.0;  // nothing drawn: the far plane
  vec2 xy = t.rg * 2.0 - 1.0;
  n = vec3(xy, -sqrt(max(1.0 - dot(xy, xy), 0.0)));
}
float Edge(vec2 uv, float thickness, bool silhouette, float threshold) {
  vec3 nc; float dc;
  Read(uv, nc, dc);
  float worst = 0.0;
  vec2 offsets[4] = vec2[](vec2(1.0, 0.0), vec2(-1.0, 0.0), vec2(0.0, 1.0), vec2(0.0, -1.0));
  for (int i = 0; i < 4; ++i) {
    vec3 n; float d;
    Read(uv + offsets[i] * uTexel * max(thickness * 0.5, 0.5), n, d);
    float e = silhouette ? abs(d - dc) / max(min(d, dc), 1e-4) : 1.0 - dot(n, nc);
    worst = max(worst, e);
  }
  return worst > threshold ? 1.0 : 0.0;
}
void main() {
  vec4 c = uAugment != 0 ? texture(uScene, vUV) : uBackground;
  if (uCrease.x > 0.5 && Edge(vUV, uCrease.y, false, uCrease.z) > 0.0) c = uCreaseColor;
  if (uSilhouette.x > 0.5 && Edge(vUV, uSilhouette.y, true, uSilhouette.z) > 0.0) c = uSilhouetteColor;
  fragColor = c;
}
)";

// Copies a texture (used to bring a multisampled or offscreen image to its destination).
inline constexpr const char* kCopyFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
out vec4 fragColor;
void main() { fragColor = texture(uSource, vUV); }
)";

}  // namespace engine::detail
