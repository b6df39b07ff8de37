/*
 * Draws a submesh without the runs of triangles that no copy can show. The eye and the six view
 * planes are first brought into each copy's mesh units, so the mesh's one set of clusters serves
 * all copies. The runs that stay are gathered into one index list, uploaded and drawn once, plain
 * or instanced. Each false return comes before the stats are touched, so the caller can draw and
 * count the submesh itself.
 */
#include "engine/gfx/detail/FacingRuns.h"

#include <cmath>

#include "engine/gfx/detail/FacingClusters.h"

namespace engine::detail {

bool FacingRuns::Draw(const DrawItem& item, const GpuSubMesh& sub, const Matrix4x4* models, GLsizei copies,
                      StreamBuffers& indexStreams, RenderSystem::DrawStats& stats) {
  const std::vector<detail::FacingCluster>* facing =
      on && item.state.cull == 2 && sub.mode == GL_TRIANGLES ? sub.FacingAt(item.level) : nullptr;
  if (!facing || copies <= 0) return false;
  eyesInMesh.clear();
  planesInMesh.clear();
  for (GLsizei k = 0; k < copies; ++k) {
    const Matrix4x4& model = models[k];
    const float det = model.Determinant();
    // A flat or non-finite matrix has no usable inverse, so there is no eye position to judge the
    // runs from.
    if (!std::isfinite(det) || std::abs(det) <= 1e-12f) return false;
    eyesInMesh.push_back(model.Inverse().MultiplyPoint3x4(eye));
    // The view's planes in the mesh's units: n.(M p) + d = (M^T n).p + n.t + d.
    const Matrix4x4 turned = model.Transpose();
    const Vector3 origin = model.MultiplyPoint3x4(Vector3::Zero());
    for (const Plane& plane : *planes) {
      const Vector3 n = turned.MultiplyVector(plane.normal);
      planesInMesh.push_back({n, plane.GetDistanceToPoint(origin), std::sqrt(Vector3::Dot(n, n))});
    }
  }
  // A run is left out when every copy sees it only from behind or has it wholly outside its view.
  auto hiddenInCopy = [&](const detail::FacingCluster& c, std::size_t k) {
    if (detail::FacesAway(c, eyesInMesh[k])) return true;
    for (std::size_t p = 6 * k; p < 6 * k + 6; ++p) {
      const MeshPlane& plane = planesInMesh[p];
      // The normal carries the model's scale, so the radius is scaled by its length: at scale 2 a
      // sphere of radius 1 is outside below about -2.
      if (Vector3::Dot(plane.normal, c.center) + plane.distance < -(c.radius * 1.001f + 1e-5f) * plane.length)
        return true;
    }
    return false;
  };
  const std::uint32_t* all = item.mesh->indices.data();
  keptIndices.clear();
  std::size_t away = 0;
  for (const detail::FacingCluster& c : *facing) {
    bool hidden = true;
    for (std::size_t k = 0; hidden && k < eyesInMesh.size(); ++k) hidden = hiddenInCopy(c, k);
    if (hidden)
      away += c.count;
    else
      keptIndices.insert(keptIndices.end(), all + c.first, all + c.first + c.count);
  }
  // At least a tenth must go: of 3000 indices, leaving out 297 returns false and 300 goes on.
  if (away * 10 < static_cast<std::size_t>(sub.At(item.level).count)) return false;
  stats.facingAway += static_cast<std::int64_t>(away / 3) * copies;
  stats.triangles += static_cast<std::int64_t>(keptIndices.size() / 3) * copies;
  if (keptIndices.empty()) return true;
  ++stats.facingRuns;
  const GLuint buffer =
      indexStreams.Upload(keptIndices.data(), static_cast<GLsizeiptr>(keptIndices.size() * sizeof(std::uint32_t)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  if (copies == 1)
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(keptIndices.size()), GL_UNSIGNED_INT, nullptr);
  else
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(keptIndices.size()), GL_UNSIGNED_INT, nullptr, copies);
  // The bound vertex array records the element buffer, so without this the mesh's next draw would
  // read the streamed indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, item.mesh->ebo);
  return true;
}

}  // namespace engine::detail
