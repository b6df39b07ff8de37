/*
 * Turns the world's lights into one camera's ordered list, picks from it per draw, and binds the
 * lights' cookie textures. Gather rebuilds `lights`; LightsFor answers with a bit per position in
 * that list, so its masks hold only until the next Gather. BindCookies walks the same list,
 * writing each light's slot and the matrices that UploadCookies later sends to a shader program.
 * Gather must therefore run first, and BindCookies before UploadCookies. The entries keep raw
 * Light pointers, so the lights must outlive the list's use.
 */
#include "engine/gfx/detail/CameraLights.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gfx/QualitySettings.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::detail {

void CameraLights::Gather(World& world, const Vector3& eye, int cameraMask) {
  lights.clear();
  std::vector<std::pair<float, LightData>> found;
  for (Light* light : world.FindObjectsOfType<Light>()) {
    if (!light->IsEnabled() || light->GetIntensity() <= 0 || !(light->GetCullingMask() & cameraMask)) continue;
    if (light->GetType() == LightType::Area) continue;
    const Transform& t = light->GetTransform();
    const Vector3 p = t.GetPosition();
    const Vector3 d = t.GetForward();
    const Color c = SpaceColor(light->GetColor());
    const float intensity = light->GetIntensity();
    // Stored as position[3]: 0 spot, 1 directional, 2 point. LightsFor reads it to exempt
    // directional lights from the range test.
    const float type = light->GetType() == LightType::Spot ? 0.0f : light->GetType() == LightType::Directional ? 1.0f : 2.0f;
    // Half the cone in radians. A 60 degree spot gives 30 degrees, cosine 0.866, for the outer
    // edge, and 80% of that, 24 degrees, cosine 0.914, for the inner one.
    const float half = light->GetSpotAngle() * 0.5f * 0.017453292f;
    LightData data{{p.x, p.y, p.z, type},
                   {d.x, d.y, d.z, 0},
                   {c.r * intensity, c.g * intensity, c.b * intensity, 1},
                   {light->GetRange(), std::cos(half), std::cos(half * 0.8f), 0},
                   light->GetCullingMask(), light};
    // Directional lights first, then the brightest nearest ones; forced pixel lights ahead of
    // all and forced vertex lights after all.
    const float score = type == 1.0f ? -1e30f * intensity
                                     : -intensity / (1.0f + (p - eye).SqrMagnitude());
    // Lower scores sort first: intensity 2 at distance 3 scores -2/10 = -0.2 and comes after
    // intensity 1 at distance 1, which scores -0.5.
    found.push_back({score, data});
  }
  auto group = [](const LightData& l) {
    const LightRenderMode mode = l.light->GetRenderMode();
    return mode == LightRenderMode::ForcePixel ? 0 : mode == LightRenderMode::ForceVertex ? 2 : 1;
  };
  // The group outranks the score, so a directional light forced to vertex still follows an
  // automatic point light. Stability keeps equal lights in the order they were found.
  std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
    const int ga = group(a.second), gb = group(b.second);
    return ga != gb ? ga < gb : a.first < b.first;
  });
  // Pixel lights: the forced ones, then automatic ones up to the quality's pixel light count;
  // automatic lights beyond it and forced vertex lights are lit per vertex.
  int forced = 0;
  for (const auto& f : found) forced += group(f.second) == 0 ? 1 : 0;
  // Forced lights use up the budget: a quality count of 4 with 1 forced leaves 3 for automatic
  // lights, while a count of 2 with 3 forced leaves none.
  const int pixelBudget = std::max(forced, std::clamp(QualitySettings::GetPixelLightCount(), 0, detail::kMaxLights));
  int pixel = 0, vertex = 0;
  for (auto& [score, data] : found) {
    const int g = group(data);
    const bool perPixel = g == 0 || (g == 1 && pixel < pixelBudget);
    // A light whose kind is full is dropped, but the walk goes on because vertex lights may still
    // follow.
    if (perPixel ? pixel >= detail::kMaxLights : vertex >= detail::kMaxVertexLights) continue;
    data.vertex = !perPixel;
    ++(perPixel ? pixel : vertex);
    // Pixel lights end up ahead of vertex ones. The two limits together must not exceed 32, the
    // bits in a LightsFor mask.
    lights.push_back(data);
  }
}

std::uint32_t CameraLights::LightsFor(int layer, const Bounds& box) const {
  std::uint32_t set = 0;
  const Vector3 lo = box.min(), hi = box.max();
  for (std::size_t i = 0; i < lights.size(); ++i) {
    const LightData& l = lights[i];
    if (!(l.cullingMask & (1 << layer))) continue;
    if (l.position[3] != 1.0f) {
      const Vector3 p(l.position[0], l.position[1], l.position[2]);
      // Clamping gives the box's point nearest the light, or the light itself when inside. With
      // the light at x = 5 and a box from -1 to 1 the distance is 4, so a range of 4 keeps it.
      // Spots are tested as full spheres, ignoring their cone.
      const Vector3 nearest(std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z));
      const float range = std::max(l.params[0], 1e-4f);
      if ((nearest - p).SqrMagnitude() > range * range) continue;
    }
    set |= 1u << i;
  }
  return set;
}

bool CameraLights::BindCookies(GpuResources& gpu) {
  float* matrices = cookieMatrices;
  int* tiled = cookieTiled;
  // UploadCookies sends all three matrices whichever slots are filled, so leftovers from an
  // earlier bind are cleared.
  std::fill_n(matrices, 16 * 3, 0.0f);
  std::fill_n(tiled, 2, 0);
  cookiesBound = false;
  int projected = 0;
  bool cube = false;
  for (LightData& l : lights) {
    l.cookie = -1;
    Texture* cookie = l.light && !l.vertex ? l.light->GetCookie() : nullptr;
    if (!cookie) continue;
    const Transform& t = l.light->GetTransform();
    // Unit scale keeps the object's own scale from stretching the cookie.
    const Matrix4x4 worldToLight = Matrix4x4::TRS(t.GetPosition(), t.GetRotation(), Vector3::One()).Inverse();
    auto* cubemap = dynamic_cast<Cubemap*>(cookie);
    const LightType type = l.light->GetType();
    if (type == LightType::Point) {
      if (!cubemap || cube) continue;
      cube = true;
      std::copy_n(worldToLight.m, 16, matrices + 16 * 2);
      glActiveTexture(GL_TEXTURE0 + kCookieUnit + 2);
      glBindTexture(GL_TEXTURE_CUBE_MAP, gpu.GetCubemap(*cubemap));
      l.cookie = 2;
      continue;
    }
    // Projected cookies take slots from 0 up, and slot 2 belongs to the cube, so kMaxCookies
    // cannot exceed 2 without overlapping it and overrunning cookieTiled.
    if (cubemap || projected >= detail::kMaxCookies) continue;
    Matrix4x4 m;
    if (type == LightType::Spot) {
      const float range = std::max(l.light->GetRange(), 0.1f);
      const float angle = std::clamp(l.light->GetSpotAngle(), 1.0f, 170.0f);
      // Maps clip space x and y from -1..1 to texture coordinates 0..1 after the divide by w.
      Matrix4x4 bias = Matrix4x4::Identity();
      for (int i = 0; i < 2; ++i) {
        bias(i, i) = 0.5f;
        bias(i, 3) = 0.5f;
      }
      m = bias * Matrix4x4::Perspective(angle, 1, std::max(range * 0.002f, 0.02f), range) * worldToLight;
    } else {
      // Repeats every cookie size across the light, centred on its position.
      const float size = std::max(l.light->GetCookieSize(), 1e-3f);
      m = Matrix4x4::Identity();
      for (int i = 0; i < 2; ++i) {
        // With size 4, x = -2 maps to 0 and x = 2 to 1; coordinates beyond that rely on the tiled
        // flag to repeat.
        m(i, i) = 1 / size;
        m(i, 3) = 0.5f;
      }
      m = m * worldToLight;
      tiled[projected] = 1;
    }
    std::copy_n(m.m, 16, matrices + 16 * projected);
    glActiveTexture(GL_TEXTURE0 + kCookieUnit + projected);
    glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(cookie, LinearSpace()));
    l.cookie = projected++;
  }
  glActiveTexture(GL_TEXTURE0);
  if (projected == 0 && !cube) return false;
  cookiesBound = true;
  return true;
}

void CameraLights::UploadCookies(const MeshProgram* mesh) const {
  if (!cookiesBound) return;
  glUniformMatrix4fv(mesh->cookieMatrix, 3, GL_FALSE, cookieMatrices);
  glUniform1iv(mesh->cookieTiled, 2, cookieTiled);
}

}  // namespace engine::detail
