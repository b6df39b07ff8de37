/*
 * Draws the opaque items in sorted order and folds the items that MergeRuns links into one
 * instanced call. The lists follows and merged run parallel to the sorted items: one gives the
 * index of the next copy in a chain, the other marks items the loop skips. Both hold positions, so
 * sorting has to come before merging, and the item list must not change until the loop ends.
 */
#include "engine/gfx/detail/OpaquePass.h"

#include <algorithm>
#include <cstdint>

#include "engine/gfx/detail/DrawMerging.h"

namespace engine::detail {

void OpaquePass::Draw(MeshDraws& draws, std::vector<DrawItem>& opaque, bool merging,
                      const std::function<void()>& beforeUnwritten) {
  // Queue outranks distance: queue 2000 at distance 9 goes before queue 2450 at distance 1. Full
  // ties keep their gathered order, so equal items don't swap between frames.
  std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
    return a.distance < b.distance;
  });
  // Opaque draws that differ only in their model matrix go out as one instanced draw, at the
  // place of the nearest of them in the front-to-back order (so early depth still rejects most
  // of what lies behind).
  follows.assign(opaque.size(), kNoFollower);
  merged.assign(opaque.size(), 0);
  if (merging) MergeRuns(opaque, follows, merged);
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    if (merged[i]) continue;
    if (!opaque[i].state.zWrite || opaque[i].state.blend) beforeUnwritten();
    DrawRun(draws, opaque, i);
  }
}

void OpaquePass::DrawRun(MeshDraws& draws, const std::vector<DrawItem>& opaque, std::size_t head) {
  constexpr std::size_t kNone = kNoFollower;
  if (follows[head] == kNone) return draws.Draw(opaque[head]);
  const DrawItem& item = opaque[head];
  draws.Prepare(item, kMeshInstanced);
  std::vector<float>& data = instanceData;
  data.clear();
  std::vector<Matrix4x4>& models = instanceModels;
  models.clear();
  GLsizei copies = 0;
  for (std::size_t i = head; i != kNone; i = follows[i], ++copies) {
    const Matrix4x4& model = opaque[i].model;
    models.push_back(model);
    // Each copy takes 25 floats, 100 bytes: copy 2 has its model matrix at byte 200 and its normal
    // matrix at 264.
    data.insert(data.end(), model.m, model.m + 16);
    float normal[9];
    NormalMatrix(model, normal);
    data.insert(data.end(), normal, normal + 9);
  }
  glBindVertexArray(item.mesh->vao);
  // The attribute pointers below record the buffer bound when they are set, so the upload must
  // precede them.
  draws.stream.buffers.Upload(data.data(), static_cast<GLsizeiptr>(data.size() * sizeof(float)));
  constexpr GLsizei stride = 25 * sizeof(float);
  for (GLuint c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(detail::kModelAttribute + c);
    glVertexAttribPointer(detail::kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(c * 4 * sizeof(float)));
    glVertexAttribDivisor(detail::kModelAttribute + c, 1);
  }
  for (GLuint c = 0; c < 3; ++c) {
    glEnableVertexAttribArray(detail::kNormalMatrixAttribute + c);
    glVertexAttribPointer(detail::kNormalMatrixAttribute + c, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>((16 + c * 3) * sizeof(float)));
    glVertexAttribDivisor(detail::kNormalMatrixAttribute + c, 1);
  }
  glVertexAttrib4f(3, 1, 1, 1, 1);
  const detail::GpuSubMesh& sub = item.mesh->subMeshes[item.subMesh];
  const detail::GpuRange range = sub.At(item.level);
  ++draws.stats->draws;
  draws.stats->items += copies;
  // True means the copies are already dealt with, so the full-range draw is skipped.
  if (draws.facing.Draw(item, sub, models.data(), copies, draws.indexStreams, *draws.stats)) return;
  glDrawElementsInstanced(sub.mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.offset), copies);
  if (sub.mode == GL_TRIANGLES) draws.stats->triangles += static_cast<std::int64_t>(range.count / 3) * copies;
}

}  // namespace engine::detail
