#pragma once
// GLSL 3.30 core sources of the renderer's programs: the mesh program (lit and unlit), the
// vertex-colour program (lines, immediate lists), the UI program and the sky.

namespace engine::detail {

inline constexpr int kMaxLights = 8;

inline constexpr const char* kMeshVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUV;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUV = aUV * uMainST.xy + uMainST.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uLit;        // 0 unlit, 1 diffuse, 2 diffuse and specular
uniform int uVertexColor;
uniform float uMetallic;
uniform float uGlossiness;
uniform vec3 uEmission;
uniform int uAlphaTest;
uniform float uCutoff;
uniform int uPremultiply;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uAmbientTrilight;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec4 uLightPosition[8];   // xyz, w: type (0 spot, 1 directional, 2 point)
uniform vec4 uLightDirection[8];  // direction the light travels
uniform vec4 uLightColor[8];      // colour × intensity
uniform vec4 uLightParams[8];     // range, cos of the outer half angle, cos of the inner
uniform int uFog;                 // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFogColor;
uniform vec3 uFogParams;          // density, start, end
uniform vec3 uSectionNormal;      // zero: no section cut
uniform vec3 uSectionPoint;
uniform float uClipOffset;
out vec4 fragColor;

vec3 Ambient(vec3 n) {
  if (uAmbientTrilight == 0) return uAmbientSky;
  float up = n.y;
  return up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
}

void main() {
  if (dot(uSectionNormal, uSectionNormal) > 0.0 && dot(vWorld - uSectionPoint, uSectionNormal) > uClipOffset) discard;
  vec4 albedo = uColor * texture(uMainTex, vUV);
  if (uVertexColor != 0) albedo *= vColor;
  if (uAlphaTest != 0 && albedo.a < uCutoff) discard;
  vec3 rgb = albedo.rgb;
  if (uLit != 0) {
    vec3 n = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 diffuseColor = albedo.rgb * (1.0 - (uLit == 2 ? uMetallic : 0.0));
    vec3 specColor = mix(vec3(0.04), albedo.rgb, uMetallic);
    float power = exp2(10.0 * uGlossiness + 1.0);
    vec3 sum = Ambient(n) * diffuseColor;
    for (int i = 0; i < uLightCount; ++i) {
      vec3 l;
      float attenuation = 1.0;
      int type = int(uLightPosition[i].w + 0.5);
      if (type == 1) {
        l = -normalize(uLightDirection[i].xyz);
      } else {
        vec3 d = uLightPosition[i].xyz - vWorld;
        float dist = length(d);
        float range = max(uLightParams[i].x, 1e-4);
        if (dist > range) continue;
        l = d / max(dist, 1e-6);
        float r = dist / range;
        attenuation = 1.0 / (1.0 + 25.0 * r * r) * clamp((1.0 - r) * 5.0, 0.0, 1.0);
        if (type == 0) {
          float c = dot(-l, normalize(uLightDirection[i].xyz));
          attenuation *= smoothstep(uLightParams[i].y, uLightParams[i].z, c);
        }
      }
      float nl = max(dot(n, l), 0.0);
      vec3 light = uLightColor[i].rgb * attenuation;
      sum += diffuseColor * light * nl;
      if (uLit == 2 && nl > 0.0) {
        vec3 h = normalize(l + toEye);
        float s = pow(max(dot(n, h), 0.0), power) * (power + 8.0) / 25.0;
        sum += specColor * light * s * nl * uGlossiness;
      }
    }
    rgb = sum;
  }
  rgb += uEmission;
  if (uFog != 0) {
    float dist = length(uCameraPosition - vWorld);
    float f = 1.0;
    if (uFog == 1) f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    else if (uFog == 2) f = exp(-uFogParams.x * dist);
    else f = exp(-(uFogParams.x * dist) * (uFogParams.x * dist));
    rgb = mix(uFogColor.rgb, rgb, f);
  }
  float a = albedo.a;
  if (uPremultiply != 0) rgb *= a;
  fragColor = vec4(rgb, a);
}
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

}  // namespace engine::detail
