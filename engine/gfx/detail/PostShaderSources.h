#pragma once
// GLSL 3.30 core sources of the post-processing passes (drawn with kFullScreenVertex): ambient
// occlusion, blur, depth of field, bloom's bright pass, the composite with grading and FXAA.

namespace engine::detail {

// Ambient occlusion from the depth buffer: hemisphere samples around the reconstructed view-space
// position, each one occluding when the depth buffer lies in front of it within the radius.
inline constexpr const char* kSsaoFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uDepth;
uniform mat4 uProjection;
uniform mat4 uInverseProjection;
uniform float uRadius;
uniform float uIntensity;
uniform int uSamples;
out vec4 fragColor;
vec3 ViewAt(vec2 uv) {
  float z = texture(uDepth, uv).r;
  vec4 p = uInverseProjection * vec4(uv * 2.0 - 1.0, z * 2.0 - 1.0, 1.0);
  return p.xyz / p.w;
}
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  float depth = texture(uDepth, vUV).r;
  if (depth >= 1.0) { fragColor = vec4(1.0); return; }
  vec3 p = ViewAt(vUV);
  vec3 n = normalize(cross(dFdx(p), dFdy(p)));
  if (dot(n, p) > 0.0) n = -n;
  float angle = Hash(gl_FragCoord.xy) * 6.2831853;
  float occluded = 0.0;
  for (int i = 0; i < uSamples; ++i) {
    float fi = float(i) + 0.5;
    float r = sqrt(fi / float(uSamples));
    float phi = angle + fi * 2.3999632;
    float h = Hash(gl_FragCoord.xy + fi);
    vec3 d = vec3(cos(phi) * r, sin(phi) * r, sqrt(max(1.0 - r * r, 0.0)));
    vec3 t = normalize(abs(n.y) < 0.99 ? cross(n, vec3(0.0, 1.0, 0.0)) : cross(n, vec3(1.0, 0.0, 0.0)));
    vec3 b = cross(n, t);
    vec3 s = p + (t * d.x + b * d.y + n * d.z) * uRadius * mix(0.2, 1.0, h);
    vec4 c = uProjection * vec4(s, 1.0);
    vec2 uv = c.xy / c.w * 0.5 + 0.5;
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) continue;
    vec3 q = ViewAt(uv);
    // View space looks down +z: the stored surface is in front of the sample when its z is smaller.
    float inFront = s.z - q.z;
    if (inFront > 0.01 * uRadius) occluded += smoothstep(0.0, 1.0, uRadius / max(abs(p.z - q.z), 1e-4));
  }
  float ao = 1.0 - occluded / float(uSamples);
  fragColor = vec4(vec3(pow(clamp(ao, 0.0, 1.0), uIntensity)), 1.0);
}
)";

// A 9-tap separable Gaussian along uDirection (in texels of the source).
inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uDirection;
out vec4 fragColor;
void main() {
  const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
  vec4 sum = texture(uSource, vUV) * w[0];
  for (int i = 1; i < 5; ++i) {
    sum += texture(uSource, vUV + uDirection * float(i)) * w[i];
    sum += texture(uSource, vUV - uDirection * float(i)) * w[i];
  }
  fragColor = sum;
}
)";

// Depth of field, gathered: each tap counts where its own circle of confusion reaches the pixel;
// a tap behind the pixel blurs no more than the pixel itself, so sharp things in front keep
// their edges while blurred ones in front spread over what is behind them.
inline constexpr const char* kDepthOfFieldFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform sampler2D uDepth;
uniform mat4 uInverseProjection;
uniform vec4 uLens;    // focus distance, coefficient, largest circle (fraction of the height), width / height
uniform vec2 uTexel;
out vec4 fragColor;
float DepthAt(vec2 uv) {
  float z = texture(uDepth, uv).r;
  vec4 p = uInverseProjection * vec4(uv * 2.0 - 1.0, z * 2.0 - 1.0, 1.0);
  return abs(p.z / p.w);
}
float CocOf(float depth) { return clamp((depth - uLens.x) * uLens.y / max(depth, 1e-5), -uLens.z, uLens.z); }
void main() {
  float depth = DepthAt(vUV);
  float centre = abs(CocOf(depth));
  vec4 sum = texture(uSource, vUV);
  float weight = 1.0;
  const int kTaps = 40;
  for (int i = 0; i < kTaps; ++i) {
    float fi = float(i) + 0.5;
    float r = sqrt(fi / float(kTaps)) * uLens.z;
    float phi = fi * 2.3999632;
    vec2 uv = vUV + vec2(cos(phi) / uLens.w, sin(phi)) * r;
    float d = DepthAt(uv);
    float coc = abs(CocOf(d));
    if (d > depth) coc = min(coc, centre);
    float w = clamp((coc - r) / max(uTexel.y, 1e-5), 0.0, 1.0);
    sum += texture(uSource, uv) * w;
    weight += w;
  }
  fragColor = sum / weight;
}
)";

// Bloom's bright pass: brightness above the threshold with a soft knee.
inline constexpr const char* kBrightFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform float uThreshold;
uniform float uKnee;
out vec4 fragColor;
void main() {
  vec3 c = min(texture(uSource, vUV).rgb, vec3(64.0));
  float b = max(c.r, max(c.g, c.b));
  float knee = max(uThreshold * uKnee, 1e-5);
  float soft = clamp(b - uThreshold + knee, 0.0, 2.0 * knee);
  soft = soft * soft / (4.0 * knee);
  float w = max(soft, b - uThreshold) / max(b, 1e-5);
  fragColor = vec4(c * w, 1.0);
}
)";

// Exposure, ambient occlusion, bloom, tone mapping, grading and vignette, into the display range.
inline constexpr const char* kCompositeFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uScene;
uniform sampler2D uAo;
uniform int uHasAo;
uniform vec3 uAoColor;
uniform sampler2D uBloom;
uniform int uHasBloom;
uniform vec3 uBloomColor;   // colour × intensity
uniform float uExposure;
uniform int uTonemapper;    // 0 none, 1 neutral, 2 ACES
uniform float uSaturation;
uniform float uContrast;
uniform vec3 uColorFilter;
uniform int uVignette;
uniform vec3 uVignetteColor;
uniform vec2 uVignetteCenter;
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
uniform float uAspect;
uniform float uChromatic;  // 0..1
uniform sampler2D uLut;
uniform vec3 uLutParams;   // size (0: none), contribution, 1 when it replaces the grading
out vec4 fragColor;
// A look-up in a strip of size² × size: blue picks the square (blended between two), red and
// green within it.
vec3 Lut(vec3 c) {
  float n = uLutParams.x;
  c = clamp(c, 0.0, 1.0);
  float b = c.b * (n - 1.0);
  float b0 = floor(b), b1 = min(b0 + 1.0, n - 1.0);
  vec2 p = vec2(c.r * (n - 1.0) + 0.5, c.g * (n - 1.0) + 0.5);
  vec3 lo = texture(uLut, vec2((b0 * n + p.x) / (n * n), p.y / n)).rgb;
  vec3 hi = texture(uLut, vec2((b1 * n + p.x) / (n * n), p.y / n)).rgb;
  return mix(lo, hi, b - b0);
}
vec3 Neutral(vec3 x) {
  const float a = 0.2, b = 0.29, c = 0.24, d = 0.272, e = 0.02, f = 0.3;
  vec3 y = ((x * (a * x + c * b) + d * e) / (x * (a * x + b) + d * f)) - e / f;
  const float w = 5.3;
  float wn = ((w * (a * w + c * b) + d * e) / (w * (a * w + b) + d * f)) - e / f;
  return y / wn;
}
vec3 Aces(vec3 x) { return (x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14); }
void main() {
  vec4 scene = texture(uScene, vUV);
  vec3 c = scene.rgb;
  if (uChromatic > 0.0) {
    vec2 shift = (vUV - 0.5) * uChromatic * 0.06;
    c.r = texture(uScene, vUV - shift).r;
    c.b = texture(uScene, vUV + shift).b;
  }
  // A broken pixel (NaN or infinity) must not spread through the filters.
  if (any(isnan(c)) || any(isinf(c))) c = vec3(0.0);
  c = max(c, vec3(0.0));
  if (uHasAo != 0) c = mix(uAoColor, c, texture(uAo, vUV).r);
  if (uHasBloom != 0) c += texture(uBloom, vUV).rgb * uBloomColor;
  c *= uExposure;
  if (uLutParams.x > 0.0 && uLutParams.z > 0.5) {
    c = Lut(c);
  } else {
    c *= uColorFilter;
    if (uTonemapper == 1) c = Neutral(c);
    else if (uTonemapper == 2) c = Aces(c);
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, uSaturation);
    c = (c - 0.5) * uContrast + 0.5;
    if (uLutParams.x > 0.0) c = mix(c, Lut(c), uLutParams.y);
  }
  if (uVignette != 0) {
    vec2 d = (vUV - uVignetteCenter) * vec2(uAspect, 1.0) * uVignetteIntensity * 2.0;
    float v = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), max(uVignetteSmoothness * 5.0, 0.01));
    c = mix(uVignetteColor, c, v);
  }
  fragColor = vec4(clamp(c, 0.0, 1.0), scene.a);
}
)";

// Fast approximate anti-aliasing on display-range colour: blends along the edge direction found
// from the luma of the four diagonal neighbours, where the local contrast is high enough.
inline constexpr const char* kFxaaFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform int uFast;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec4 centre = texture(uSource, vUV);
  float lm = Luma(centre.rgb);
  float lnw = Luma(texture(uSource, vUV + vec2(-1.0, 1.0) * uTexel).rgb);
  float lne = Luma(texture(uSource, vUV + vec2(1.0, 1.0) * uTexel).rgb);
  float lsw = Luma(texture(uSource, vUV + vec2(-1.0, -1.0) * uTexel).rgb);
  float lse = Luma(texture(uSource, vUV + vec2(1.0, -1.0) * uTexel).rgb);
  float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
  if (hi - lo < max(0.0312, hi * (uFast != 0 ? 0.166 : 0.125))) { fragColor = centre; return; }
  vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float reduce = max((lnw + lne + lsw + lse) * 0.25 * 0.125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uSource, vUV + dir * (1.0 / 3.0 - 0.5)).rgb +
                  texture(uSource, vUV + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uSource, vUV - dir * 0.5).rgb + texture(uSource, vUV + dir * 0.5).rgb);
  float lb = Luma(b);
  fragColor = vec4((lb < lo || lb > hi) ? a : b, centre.a);
}
)";

}  // namespace engine::detail
