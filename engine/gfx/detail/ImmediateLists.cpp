/*
 * Turns each immediate batch into one ListDraw, in the order given: a material state, a flat
 * vertex array of seven floats per vertex (position, then colour) and the matrix for the batch's
 * space.
 */
#include "engine/gfx/detail/ImmediateLists.h"

namespace engine::detail {

std::vector<ListDraw> ListsOf(const std::vector<GL::Batch>& batches, const Matrix4x4& viewProjection, int vw, int vh,
                              bool depthOk) {
  std::vector<ListDraw> out;
  out.reserve(batches.size());
  for (const GL::Batch& b : batches) {
    ListDraw d;
    ColorList& list = d.list;
    list.state = detail::ReadMaterial(b.material.Get());
    // These overrides must follow the read, which sets the same fields; a batch whose shader reads
    // as Error is thus still drawn unlit with its vertex colours.
    list.state.lighting = detail::Lighting::Unlit;
    list.state.vertexColor = true;
    list.state.mainTexture = nullptr;
    if (!b.material.Get()) list.state.cull = 0;
    if (b.mode == GL::QUADS) {
      list.mode = GL_TRIANGLES;
      // Corners 0 1 2 3 become triangles 0 1 2 and 0 2 3. An incomplete last quad is dropped: 6
      // positions give one quad.
      for (std::size_t i = 0; i + 3 < b.positions.size(); i += 4)
        for (std::size_t k : {i, i + 1, i + 2, i, i + 2, i + 3}) {
          const Vector3& v = b.positions[k];
          const Color& c = b.colors[k];
          list.vertices.insert(list.vertices.end(), {v.x, v.y, v.z, c.r, c.g, c.b, c.a});
        }
    } else {
      list.mode = b.mode == GL::LINES ? GL_LINES : b.mode == GL::LINE_STRIP ? GL_LINE_STRIP : GL_TRIANGLES;
      for (std::size_t k = 0; k < b.positions.size(); ++k) {
        const Vector3& v = b.positions[k];
        const Color& c = b.colors[k];
        list.vertices.insert(list.vertices.end(), {v.x, v.y, v.z, c.r, c.g, c.b, c.a});
      }
    }
    d.viewProjection = viewProjection;
    if (b.space == GL::Space::Ortho) d.viewProjection = Matrix4x4::Ortho(0, 1, 0, 1, -1, 100);
    if (b.space == GL::Space::Pixels)
      d.viewProjection = Matrix4x4::Ortho(0, static_cast<float>(vw), 0, static_cast<float>(vh), -1, 100);
    // Ortho and Pixels lists use matrices unrelated to the camera's, so their depths can't be
    // compared with the scene's.
    d.depth = depthOk && b.space == GL::Space::World;
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace engine::detail
