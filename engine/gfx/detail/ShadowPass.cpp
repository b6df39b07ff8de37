/*
 * Draws depth maps from the lights' points of view and hands them to the mesh program. Render
 * gives each shadowed light a slot in list order: directional and spot lights share one group of
 * flat maps, point lights have cube maps of their own, and all of them draw through DrawCasters.
 * The results stay in member arrays indexed by slot, and the light's shadow field holds that slot,
 * or -1 for none. Upload and BindMaps then read those arrays and counts, so they must follow
 * Render.
 */
#include "engine/gfx/detail/ShadowPass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

ShadowPass::ShadowPass() {
  depth = detail::BuildProgram("Internal/Depth", "", detail::kDepthVertex, detail::kDepthFragment);
  depthModel = glGetUniformLocation(depth, "uModel");
  depthViewProjection = glGetUniformLocation(depth, "uViewProjection");
  glGenTextures(1, &noShadow);
  glBindTexture(GL_TEXTURE_2D, noShadow);
  // One texel at the far depth: every comparison against it passes, so a light without a map reads
  // as lit.
  const float one = 1.0f;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT, &one);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  noPointShadow = MakeCube(1);
}

ShadowPass::~ShadowPass() {
  glDeleteProgram(depth);
  glDeleteTextures(1, &noShadow);
  glDeleteTextures(detail::kMaxPointShadows, pointMaps);
  glDeleteTextures(1, &noPointShadow);
  if (pointFbo) glDeleteFramebuffers(1, &pointFbo);
  for (ShadowMap& m : shadowMaps) m.Free();
}

// The caller binds the framebuffer and sets the viewport first; this sets the program, matrices
// and raster state. Casters outside the light's volume are skipped by their bounds.
void ShadowPass::DrawCasters(const std::vector<Caster>& casters, const Matrix4x4& lightViewProjection,
                             int cullingMask) {
  glUseProgram(depth);
  glUniformMatrix4fv(depthViewProjection, 1, GL_FALSE, lightViewProjection.m);
  const auto planes = GeometryUtility::CalculateFrustumPlanes(lightViewProjection);
  // Both faces: thin one-sided walls and quads still cast. The slope-scaled offset keeps
  // surfaces at a grazing angle to the light from shadowing themselves in stripes.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  for (const Caster& c : casters) {
    // Each layer is one bit: a caster on layer 3 is drawn when the mask has bit 8 set.
    if (!(cullingMask & (1 << c.layer))) continue;
    if (!GeometryUtility::TestPlanesAABB(planes, c.bounds)) continue;
    glUniformMatrix4fv(depthModel, 1, GL_FALSE, c.model.m);
    glBindVertexArray(c.mesh->vao);
    for (int s : c.subMeshes) {
      const detail::GpuSubMesh& sub = c.mesh->subMeshes[s];
      // Lines and points cast no shadow.
      if (sub.mode != GL_TRIANGLES) continue;
      const detail::GpuRange range = sub.At(c.level);
      glDrawElements(sub.mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.offset));
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Fills cube map k with six views from the light, one a face. The map is made at first use and
// kept for later frames, while one framebuffer serves all the cubes.
void ShadowPass::RenderPointShadow(const std::vector<Caster>& casters, LightData& l, int k, bool soft,
                                   ShadowQuality quality) {
  constexpr int kSize = 512;
  if (!pointMaps[k]) pointMaps[k] = MakeCube(kSize);
  if (!pointFbo) glGenFramebuffers(1, &pointFbo);
  const Vector3 p(l.position[0], l.position[1], l.position[2]);
  const float range = std::max(l.light->GetRange(), 0.1f);
  // The smallest range, 0.1, still lies beyond the smallest near distance, 0.02, so f - n never
  // reaches zero. A range of 50 gives n = 0.1.
  const float n = std::max(range * 0.002f, 0.02f), f = range;
  // Depth at distance d along a face's axis is a + b / d, which is -1 at n and 1 at f. For n =
  // 0.02 and f = 10, a is about 1.004 and b about -0.0401.
  const float a = (f + n) / (f - n), b = -2 * f * n / (f - n);
  // Per face: the axes of the lookup's s and t coordinates, and its major axis.
  const Vector3 axes[6][3] = {{{0, 0, -1}, {0, -1, 0}, {1, 0, 0}},  {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
                              {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
                              {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},   {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
  glBindFramebuffer(GL_FRAMEBUFFER, pointFbo);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glViewport(0, 0, kSize, kSize);
  for (int face = 0; face < 6; ++face) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, pointMaps[k],
                           0);
    glClear(GL_DEPTH_BUFFER_BIT);
    // View and projection in one matrix. Rows 0 and 1 measure along the face's s and t axes, row 3
    // gives the distance along its major axis as w, and row 2 is a * w + b. Dividing by w leaves s
    // and t within -1..1 exactly where this face is the one looked up, a view of 90 degrees.
    Matrix4x4 m = Matrix4x4::Zero();
    const Vector3* ax = axes[face];
    for (int c = 0; c < 3; ++c) {
      m(0, c) = ax[0][c];
      m(1, c) = ax[1][c];
      m(3, c) = ax[2][c];
      m(2, c) = a * ax[2][c];
    }
    m(0, 3) = -Vector3::Dot(ax[0], p);
    m(1, 3) = -Vector3::Dot(ax[1], p);
    m(3, 3) = -Vector3::Dot(ax[2], p);
    m(2, 3) = a * m(3, 3) + b;
    DrawCasters(casters, m, l.cullingMask);
  }
  // Point lights take the slots after those of the flat maps, so both kinds share shadowParams and
  // shadowTexel.
  const int s = detail::kMaxShadows + k;
  const float texelWorld = range / kSize;
  // Strength, depth bias, offset along the normal, and the soft switch. A light bias of 0.05 gives
  // 0.0005 + 0.0005 = 0.001; the constant part remains when the light's own bias is zero.
  const float params[4] = {std::clamp(l.light->GetShadowStrength(), 0.0f, 1.0f),
                           0.0005f + std::max(0.0f, l.light->GetShadowBias()) * 0.01f,
                           std::max(0.0f, l.light->GetShadowNormalBias()) * texelWorld * 0.5f,
                           soft && quality == ShadowQuality::All ? 1.0f : 0.0f};
  std::copy_n(params, 4, shadowParams + 4 * s);
  const float texel[4] = {1.0f / kSize, 1.0f / kSize, 0, 0};
  std::copy_n(texel, 4, shadowTexel + 4 * s);
  // The shader needs the same a and b to turn a distance into a depth comparable with the map's.
  pointDepth[2 * k] = a;
  pointDepth[2 * k + 1] = b;
  l.shadow = s;
}

// Returns false, before touching any GL state, when shadows are disabled or nothing casts. True
// means that the pass ran, even if no light got a map; framebuffer and viewport may then be the
// last map's, so the caller must set its own again.
bool ShadowPass::Render(const std::vector<Caster>& casters, std::vector<LightData>& lights,
                        const Matrix4x4& viewProjection, const Camera& camera) {
  int count = 0, points = 0;
  // Slots from an earlier call are dropped first, so the early return leaves no light pointing at
  // an old map.
  for (LightData& l : lights) l.shadow = -1;
  shadowCount = pointCount = 0;
  const ShadowQuality quality = QualitySettings::GetShadows();
  if (quality == ShadowQuality::Disable || casters.empty()) return false;
  Bounds all = casters.front().bounds;
  for (const Caster& c : casters) all.Encapsulate(c.bounds);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  for (LightData& l : lights) {
    if (!l.light || l.light->GetShadows() == LightShadows::None) continue;
    if (l.vertex) continue;
    const LightType type = l.light->GetType();
    if (type == LightType::Point) {
      // Lights past the limit keep shadow = -1 and are lit without shadows, so the order of the
      // list decides which ones cast.
      if (points < detail::kMaxPointShadows)
        RenderPointShadow(casters, l, points++, l.light->GetShadows() == LightShadows::Soft, quality);
      continue;
    }
    // Goes on instead of stopping, since a point light further down the list may still find a free
    // cube map.
    if (count >= detail::kMaxShadows) continue;
    if (type != LightType::Directional && type != LightType::Spot) continue;
    const Vector3 dir = Vector3(l.direction[0], l.direction[1], l.direction[2]).Normalized();
    // A light pointing almost straight up or down would be parallel to the usual up vector and
    // leave LookAt without a sideways axis.
    const Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    const bool soft = l.light->GetShadows() == LightShadows::Soft && quality == ShadowQuality::All;
    // One view per cascade: its light matrix, world size of a texel and depth range.
    struct View {
      Matrix4x4 lightViewProjection;
      float texelWorld = 0, depthRange = 1;
    };
    std::vector<View> views;
    std::vector<float> cascadeEnds;
    int size = 1024;
    if (type == LightType::Directional) {
      size = 2048;
      const int cascades = camera.GetOrthographic() ? 1 : QualitySettings::GetShadowCascades();
      const int side = cascades > 1 ? size / 2 : size;  // cascades share the map in quarters
      const float near = camera.GetNearClipPlane(), cameraFar = camera.GetFarClipPlane();
      // Shadows end at the shadow distance or the camera's far plane, whichever is nearer, but
      // never closer than 0.01 past the near plane, so the slices keep some depth.
      const float far = std::min(cameraFar, std::max(near + 0.01f, QualitySettings::GetShadowDistance()));
      // Uses the camera's own far plane, not the shadow distance, because the result goes through
      // the inverse of the camera's matrix. The near plane maps to -1 and cameraFar to 1.
      auto ndcOf = [&](float d) {
        if (camera.GetOrthographic()) return 2 * (d - near) / (cameraFar - near) - 1;
        return ((cameraFar + near) * d - 2 * cameraFar * near) / ((cameraFar - near) * d);
      };
      const std::vector<float> splits = QualitySettings::CascadeSplits(cascades);
      const Matrix4x4 inverse = viewProjection.Inverse();
      const Matrix4x4 lightToWorld = Matrix4x4::LookAt(Vector3::Zero(), dir, up);
      const Matrix4x4 worldToLight = lightToWorld.Inverse();
      float sliceNear = near;
      for (float split : splits) {
        // Splits are fractions of the shadowed range: with near 0.3, far 100.3 and a split of 0.25
        // the slice ends at 25.3, where the next one begins.
        const float sliceFar = near + (far - near) * split;
        // The view's slice, as a sphere so that the map keeps its size while the camera turns.
        Vector3 corners[8];
        Vector3 centre;
        // The three bits of i choose left or right, bottom or top, near or far, which covers the
        // slice's eight corners. Dividing by w undoes the perspective.
        for (int i = 0; i < 8; ++i) {
          const Vector4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, ndcOf((i & 4) ? sliceFar : sliceNear),
                            1.0f);
          const Vector4 w = inverse * ndc;
          corners[i] = Vector3(w.x / w.w, w.y / w.w, w.z / w.w);
          centre = centre + corners[i] * 0.125f;
        }
        float radius = 0;
        for (const Vector3& c : corners) radius = std::max(radius, (c - centre).Magnitude());
        radius = std::max(radius, 0.01f);
        View v;
        // The sphere's diameter spread over the map's side: a radius of 10 on 1024 texels gives
        // about 0.0195 world units each.
        v.texelWorld = 2 * radius / static_cast<float>(side);
        // Casters between the light and the slice count too: the box reaches back to them.
        float back = radius;
        const Vector3 ext = all.extents;
        for (int i = 0; i < 8; ++i) {
          const Vector3 c = all.center + Vector3((i & 1) ? ext.x : -ext.x, (i & 2) ? ext.y : -ext.y,
                                                 (i & 4) ? ext.z : -ext.z);
          // Measures how far a corner of the casters' common box lies from the centre against the
          // light's direction. With light straight down and a corner 50 above the centre, back
          // becomes at least 50.
          back = std::max(back, -Vector3::Dot(c - centre, dir));
        }
        // Whole texels only, so that edges do not crawl when the camera moves.
        Vector3 c = worldToLight.MultiplyPoint3x4(centre);
        // With texels of 0.5, an x of 7.3 becomes floor(14.6) * 0.5 = 7, and it stays there until
        // the centre passes 7.5.
        c.x = std::floor(c.x / v.texelWorld) * v.texelWorld;
        c.y = std::floor(c.y / v.texelWorld) * v.texelWorld;
        v.depthRange = back + radius;
        v.lightViewProjection = Matrix4x4::Ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                                 c.z - back, c.z + radius) * worldToLight;
        views.push_back(v);
        cascadeEnds.push_back(sliceFar);
        sliceNear = sliceFar;
      }
    } else {
      const Vector3 p(l.position[0], l.position[1], l.position[2]);
      const float range = std::max(l.light->GetRange(), 0.1f);
      // The tangent of the half angle grows without bound towards 180 degrees, so the angle stops
      // at 170.
      const float angle = std::clamp(l.light->GetSpotAngle(), 1.0f, 170.0f);
      const float near = std::max(range * 0.002f, 0.02f);
      View v;
      v.lightViewProjection = Matrix4x4::Perspective(angle, 1, near, range) * Matrix4x4::LookAt(p, p + dir, up).Inverse();
      // A spot's texels widen with distance, so the size at half the range stands for all of them:
      // 90 degrees, range 10 and 1024 texels give about 0.0098.
      v.texelWorld = 2 * std::tan(angle * 0.5f * 0.017453292f) * range * 0.5f / static_cast<float>(size);
      v.depthRange = range;
      views.push_back(v);
    }
    ShadowMap& map = shadowMaps[count];
    map.Make(size);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, size, size);
    // Cleared once, before the cascades: glClear ignores the viewport, so clearing for each
    // cascade would wipe the quarters already drawn.
    glClear(GL_DEPTH_BUFFER_BIT);
    const int cascadeCount = static_cast<int>(views.size());
    const int side = cascadeCount > 1 ? size / 2 : size;
    const float strength = std::clamp(l.light->GetShadowStrength(), 0.0f, 1.0f);
    for (int k = 0; k < cascadeCount; ++k) {
      const View& v = views[k];
      // Cascades fill the quarters row by row: with a side of 1024, cascade 1 starts at (1024, 0)
      // and cascade 2 at (0, 1024).
      glViewport(cascadeCount > 1 ? (k % 2) * side : 0, cascadeCount > 1 ? (k / 2) * side : 0, side, side);
      DrawCasters(casters, v.lightViewProjection, l.cullingMask);
      // Texture space of the cascade: x, y and depth from −1..1 to 0..1.
      Matrix4x4 bias = Matrix4x4::Identity();
      for (int i = 0; i < 3; ++i) {
        bias(i, i) = 0.5f;
        bias(i, 3) = 0.5f;
      }
      // This maps to 0..1 of the cascade, not of its quarter in the shared map; the cascade count
      // goes along in shadowTexel.
      const Matrix4x4 toTexture = bias * v.lightViewProjection;
      const int slot = count * detail::kMaxCascades + k;
      std::copy_n(toTexture.m, 16, shadowMatrices + 16 * slot);
      // Dividing by the depth range turns a world distance into the map's 0..1 depth, so a cascade
      // with a deep box is not pushed further than one with a shallow box.
      cascadeBias[4 * slot] = std::max(0.0f, l.light->GetShadowBias()) * v.texelWorld * 4 /
                                  std::max(v.depthRange, 1e-3f) + (type == LightType::Spot ? 0.0005f : 0.0f);
      cascadeBias[4 * slot + 1] = std::max(0.0f, l.light->GetShadowNormalBias()) * v.texelWorld * (soft ? 2.5f : 1.5f);
    }
    // Unused cascades end at 1e30. Spots leave cascadeEnds empty, so their first and only view
    // reaches that far.
    for (int k = 0; k < detail::kMaxCascades; ++k)
      cascadeFar[4 * count + k] = k < static_cast<int>(cascadeEnds.size()) ? cascadeEnds[k] : 1e30f;
    // The two middle values stay zero because these lights keep their biases in cascadeBias, one
    // pair for each cascade.
    const float params[4] = {strength, 0, 0, soft ? 1.0f : 0.0f};
    std::copy_n(params, 4, shadowParams + 4 * count);
    const float texel[4] = {1.0f / size, 1.0f / size, static_cast<float>(cascadeCount), 0};
    std::copy_n(texel, 4, shadowTexel + 4 * count);
    l.shadow = count++;
  }
  shadowCount = count;
  pointCount = points;
  return true;
}

// The mesh program must be in use, as glUniform writes to the current one. Without any shadow
// nothing is sent, and the uniforms keep their former values.
void ShadowPass::Upload(const MeshProgram* mesh) const {
  if (shadowCount > 0) {
    glUniformMatrix4fv(mesh->shadowMatrix, shadowCount * detail::kMaxCascades, GL_FALSE, shadowMatrices);
    glUniform4fv(mesh->cascadeBias, shadowCount * detail::kMaxCascades, cascadeBias);
    glUniform4fv(mesh->cascadeFar, shadowCount, cascadeFar);
  }
  if (shadowCount > 0 || pointCount > 0) {
    // Sent whole, because point lights sit after kMaxShadows even when no flat map is used.
    glUniform4fv(mesh->shadowParams, detail::kMaxShadows + detail::kMaxPointShadows, shadowParams);
    glUniform4fv(mesh->shadowTexel, detail::kMaxShadows + detail::kMaxPointShadows, shadowTexel);
    glUniform2fv(mesh->pointShadowDepth, detail::kMaxPointShadows, pointDepth);
  }
}

// Gives every shadow unit a texture of the right kind, with the placeholders filling the units
// past the counts. Flat maps come first from kShadowUnit, then the cubes.
void ShadowPass::BindMaps() const {
  for (int i = 0; i < detail::kMaxShadows; ++i) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit + i);
    glBindTexture(GL_TEXTURE_2D, i < shadowCount ? shadowMaps[i].texture : noShadow);
  }
  for (int k = 0; k < detail::kMaxPointShadows; ++k) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit + detail::kMaxShadows + k);
    glBindTexture(GL_TEXTURE_CUBE_MAP, k < pointCount ? pointMaps[k] : noPointShadow);
  }
  // Unit 0 is made active again for code that binds a texture without choosing a unit.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::detail
