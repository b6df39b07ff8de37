/*
 * Turns a skybox material into a plain description of its look, and that look into light. Read
 * picks the kind from the shader's name and fills in defaults for absent properties; Radiance
 * evaluates the look along one direction; Ambient sums Radiance over a fixed set of directions
 * into nine coefficients. Only Read uses member state, the joined cube map and its key. The look
 * it returns for six images borrows that cube, which a later Read with a changed key destroys.
 */
#include "engine/gfx/detail/SkyLighting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine::detail {

namespace {

// The order of the names is their priority: the first one the material has wins.
Color Pick(const Material& m, std::initializer_list<const char*> names, const Color& fallback) {
  for (const char* n : names)
    if (m.HasProperty(n)) return m.GetColor(n);
  return fallback;
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(const Color& a, const Color& b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), 1};
}

// Evenly spread unit directions (a spherical Fibonacci set).
const std::vector<Vector3>& Directions() {
  // Built on the first call and shared from then on.
  static const std::vector<Vector3> dirs = [] {
    constexpr int kCount = 384;
    std::vector<Vector3> d;
    for (int i = 0; i < kCount; ++i) {
      // Equal steps in y cut the sphere into bands of equal area, which is why Ambient can give
      // every direction the same weight. The half step keeps clear of the poles: y runs from 1 -
      // 1/384 to -1 + 1/384.
      const float y = 1 - (i + 0.5f) * 2.0f / kCount;
      const float r = std::sqrt(std::max(0.0f, 1 - y * y));
      const float phi = i * 2.3999632f;
      d.push_back({std::cos(phi) * r, y, std::sin(phi) * r});
    }
    return d;
  }();
  return dirs;
}

}  // namespace

SkyLook SkyLighting::Read(const Material& sky) {
  SkyLook look;
  const Shader* shader = sky.GetShader();
  const std::string name = shader ? shader->GetName() : std::string();
  look.exposure = sky.HasProperty("_Exposure") ? sky.GetFloat("_Exposure") : 1.0f;
  if (name == "Skybox/Procedural") {
    look.kind = SkyLook::Kind::Procedural;
    look.top = Pick(sky, {"_SkyTint"}, Color(0.5f, 0.5f, 0.5f, 1));
    look.ground = Pick(sky, {"_GroundColor"}, Color(0.369f, 0.349f, 0.341f, 1));
    look.thickness = sky.HasProperty("_AtmosphereThickness") ? sky.GetFloat("_AtmosphereThickness") : 1.0f;
    look.sunSize = sky.HasProperty("_SunSize") ? sky.GetFloat("_SunSize") : 0.04f;
    return look;
  }
  if (name == "Skybox/Cubemap" || name == "Skybox/6 Sided") {
    look.kind = SkyLook::Kind::Cube;
    look.tint = Pick(sky, {"_Tint"}, Color(0.5f, 0.5f, 0.5f, 1));
    look.rotation = sky.HasProperty("_Rotation") ? sky.GetFloat("_Rotation") : 0.0f;
    if (name == "Skybox/Cubemap") {
      look.cube = dynamic_cast<const Cubemap*>(sky.GetTexture("_Tex"));
      return look;
    }
    // Face order +x, −x, +y, −y, +z, −z: "left" is +x and "front" is +z.
    const char* faces[6] = {"_LeftTex", "_RightTex", "_UpTex", "_DownTex", "_FrontTex", "_BackTex"};
    Texture2D* images[6];
    auto id = [](const Object& o) { return (std::uint64_t{o.GetId().index} << 32) | o.GetId().generation; };
    std::uint64_t key = id(sky) * 1000003ull;
    for (int i = 0; i < 6; ++i) {
      images[i] = dynamic_cast<Texture2D*>(sky.GetTexture(faces[i]));
      // Multiplying by 31 before each face makes the order count, so two swapped images change the
      // key, as does a new version of one image. A face without an image adds 7.
      key = key * 31 + (images[i] ? id(*images[i]) * 131 + images[i]->GetVersion() : 7);
    }
    if (key != joinedKey_) {
      // Stored before the join, so images that are refused are not tried again until the key
      // changes.
      joinedKey_ = key;
      if (Cubemap* old = joined_.Get()) Object::Destroy(old);
      joined_ = Cubemap::FromFaces(images);
    }
    look.cube = joined_.Get();
    return look;
  }
  // Every other shader name, or no shader, gives a gradient. With no colours set, top (0.5, 0.6,
  // 0.8) gives ground (0.2, 0.24, 0.32) and horizon (0.55, 0.62, 0.76).
  look.top = Pick(sky, {"_SkyTint", "_Tint", "_Color"}, Color(0.5f, 0.6f, 0.8f, 1));
  look.ground = Pick(sky, {"_GroundColor"}, Color(look.top.r * 0.4f, look.top.g * 0.4f, look.top.b * 0.4f, 1));
  look.horizon = Color((look.top.r + look.ground.r) * 0.5f + 0.2f, (look.top.g + look.ground.g) * 0.5f + 0.2f,
                       (look.top.b + look.ground.b) * 0.5f + 0.2f, 1);
  return look;
}

Color SkyLighting::Radiance(const SkyLook& look, const Vector3& d) {
  Color c;
  switch (look.kind) {
    case SkyLook::Kind::Gradient:
      // The square root moves the colour quickly away from the horizon: at d.y = 0.25 it is
      // already halfway to the top.
      c = d.y >= 0 ? Mix(look.horizon, look.top, std::sqrt(d.y)) : Mix(look.horizon, look.ground, std::sqrt(-d.y));
      break;
    case SkyLook::Kind::Procedural: {
      // The same function as the procedural sky program, without the sun.
      const float t = std::clamp(look.thickness, 0.0f, 5.0f), k = std::min(t, 2.0f);
      // Doubled so that the default grey of 0.5 becomes a neutral 1.
      const Color tint(look.top.r * 2, look.top.g * 2, look.top.b * 2, 1);
      const float z = 0.55f + 0.45f * k, h = 0.45f + 0.3f * k;
      const Color zenith(tint.r * 0.16f * z, tint.g * 0.33f * z, tint.b * 0.78f * z, 1);
      const Color horizon(tint.r * 0.72f * h, tint.g * 0.78f * h, tint.b * 0.86f * h, 1);
      // Below the horizon the blend reaches the full ground colour at d.y = -1/6 and stays there.
      c = d.y >= 0 ? Mix(horizon, zenith, std::pow(d.y, 0.45f))
                   : Mix(horizon, look.ground, std::sqrt(std::min(-d.y * 6.0f, 1.0f)));
      break;
    }
    case SkyLook::Kind::Cube: {
      if (!look.cube) return Color::Black();
      const float a = look.rotation * 0.017453292f, cs = std::cos(a), sn = std::sin(a);
      // A turn about the y axis: at 90 degrees the direction +x samples the cube at +z.
      const Color t = look.cube->Sample(cs * d.x - sn * d.z, d.y, sn * d.x + cs * d.z);
      c = Color(t.r * look.tint.r * 2, t.g * look.tint.g * 2, t.b * look.tint.b * 2, 1);
      break;
    }
  }
  return {c.r * look.exposure, c.g * look.exposure, c.b * look.exposure, 1};
}

std::array<Vector3, 9> SkyLighting::Ambient(const SkyLook& look) {
  std::array<Vector3, 9> sh{};
  const auto& dirs = Directions();
  // The share of the sphere's 4π that each direction stands for.
  const float weight = 4.0f * 3.14159265f / static_cast<float>(dirs.size());
  for (const Vector3& d : dirs) {
    const Color c = Radiance(look, d);
    const Vector3 L(c.r, c.g, c.b);
    // Real spherical-harmonic basis up to the second band.
    const float basis[9] = {0.282095f,           0.488603f * d.y,        0.488603f * d.z,
                            0.488603f * d.x,     1.092548f * d.x * d.y,  1.092548f * d.y * d.z,
                            0.315392f * (3 * d.z * d.z - 1), 1.092548f * d.x * d.z,
                            0.546274f * (d.x * d.x - d.y * d.y)};
    for (int i = 0; i < 9; ++i) sh[i] = sh[i] + L * (basis[i] * weight);
  }
  // Cosine-lobe convolution per band (π, 2π/3, π/4), over π, folded with the basis constants the
  // program leaves out.
  const float band[9] = {1.0f, 2.0f / 3, 2.0f / 3, 2.0f / 3, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
  const float basis[9] = {0.282095f, 0.488603f, 0.488603f, 0.488603f, 1.092548f,
                          1.092548f, 0.315392f, 1.092548f, 0.546274f};
  // A uniform sky of colour c checks the scale: sh[0] sums to c × 0.282095 × 4π ≈ 3.545c, and
  // times 0.282095 again gives c.
  for (int i = 0; i < 9; ++i) sh[i] = sh[i] * (band[i] * basis[i]);
  return sh;
}

}  // namespace engine::detail
