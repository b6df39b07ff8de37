#include "engine/gfx/detail/LinesPass.h"

namespace engine::detail {

void DrawLines(MeshDraws& draws, const std::vector<ColorList>& lines, bool merging) {
  // Line renderers in world space, each list with the program variant its material needs (the
  // full program reads every sampler unit, so a draw from it waits for whatever was drawn into a
  // texture still bound to one); immediate lists and the camera's callbacks with the full program.
  for (const ColorList& list : lines) {
    draws.UseMesh(merging ? MeshDraws::FeaturesOf(list.state, draws.fog) : kMeshFull);
    glUniform1i(draws.mesh->lightCount, 0);
    glUniform1i(draws.mesh->vertexLightCount, 0);
    draws.uploadedLights = ~0u;
    draws.DrawColorList(list, draws.depthOk);
    ++draws.stats->lineDraws;
  }
  draws.UseMesh(kMeshFull);
  glUniform1i(draws.mesh->lightCount, 0);
  glUniform1i(draws.mesh->vertexLightCount, 0);
  draws.uploadedLights = ~0u;
}

void DrawLists(MeshDraws& draws, const std::vector<ListDraw>& lists, const Matrix4x4& viewProjection) {
  for (const ListDraw& d : lists) {
    glUniformMatrix4fv(draws.mesh->viewProjection, 1, GL_FALSE, d.viewProjection.m);
    draws.DrawColorList(d.list, d.depth);
  }
  glUniformMatrix4fv(draws.mesh->viewProjection, 1, GL_FALSE, viewProjection.m);
}

}  // namespace engine::detail
