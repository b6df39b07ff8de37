/*
 * Draws the sky as one full-screen triangle with one of three programs built in the constructor.
 * Draw has SkyLighting read the material, chooses the program by the kind of look, sets its
 * uniforms and the inverse view-projection, then the blend, depth and cull state. That state is
 * not put back: depth writes, blending and culling are off when Draw returns, so later draws must
 * set what they need. Construction, drawing and destruction need a current GL context.
 */
#include "engine/gfx/detail/SkyPass.h"

#include "engine/gfx/detail/PassShaderSources.h"

#include "engine/render/Material.h"

namespace engine::detail {

SkyPass::SkyPass() {
  proceduralSky = detail::BuildProgram("Skybox/Procedural", "", detail::kSkyVertex, detail::kProceduralSkyFragment);
  cubeSky = detail::BuildProgram("Skybox/Cubemap", "", detail::kSkyVertex, detail::kCubeSkyFragment);
  sky = detail::BuildProgram("Skybox/Gradient", "", detail::kSkyVertex, detail::kSkyFragment);
  skyInverse = glGetUniformLocation(sky, "uInverseViewProjection");
  skyColor = glGetUniformLocation(sky, "uSkyColor");
  skyHorizon = glGetUniformLocation(sky, "uHorizonColor");
  skyGround = glGetUniformLocation(sky, "uGroundColor");
  skyExposure = glGetUniformLocation(sky, "uExposure");
}

SkyPass::~SkyPass() {
  glDeleteProgram(sky);
  glDeleteProgram(proceduralSky);
  glDeleteProgram(cubeSky);
}

void SkyPass::Draw(const Matrix4x4& viewProjection, const Material& skybox, bool behind,
                   const std::vector<LightData>& lights, SkyLighting& skyLighting, GpuResources& gpu,
                   VertexStream& stream) {
  const detail::SkyLook look = skyLighting.Read(skybox);
  const Matrix4x4 inverse = viewProjection.Inverse();
  // Must name the program in use, because the matrix location below is looked up in it.
  GLuint program = sky;
  if (look.kind == detail::SkyLook::Kind::Procedural) {
    program = proceduralSky;
    glUseProgram(program);
    auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
    SetColor3(u("uSkyTint"), look.top);
    SetColor3(u("uGround"), look.ground);
    glUniform1f(u("uThickness"), look.thickness);
    glUniform1f(u("uExposure"), look.exposure);
    glUniform1f(u("uSunSize"), look.sunSize);
    // The sun disc follows the first directional light.
    Vector3 toSun;
    Color sun = Color::Black();
    // Here a position[3] of 1 marks a directional light. Its direction is negated to point towards
    // the sun; with no such light the sun colour stays black.
    for (const LightData& l : lights)
      if (l.position[3] == 1.0f) {
        toSun = Vector3(-l.direction[0], -l.direction[1], -l.direction[2]).Normalized();
        sun = Color(l.color[0], l.color[1], l.color[2], 1);
        break;
      }
    glUniform3f(u("uSunDirection"), toSun.x, toSun.y, toSun.z);
    SetColor3(u("uSunColor"), sun);
  } else if (look.kind == detail::SkyLook::Kind::Cube) {
    program = cubeSky;
    glUseProgram(program);
    auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, look.cube ? gpu.GetCubemap(*look.cube) : 0);
    glUniform1i(u("uCube"), 0);
    // Without a cube map the tint is black, matching the black that Radiance returns.
    SetColor3(u("uTint"), look.cube ? look.tint : Color::Black());
    glUniform1f(u("uExposure"), look.exposure);
    glUniform1f(u("uRotation"), look.rotation * 0.017453292f);
  } else {
    glUseProgram(sky);
    SetColor(skyColor, look.top);
    SetColor(skyHorizon, look.horizon);
    SetColor(skyGround, look.ground);
    glUniform1f(skyExposure, look.exposure);
  }
  glUniformMatrix4fv(glGetUniformLocation(program, "uInverseViewProjection"), 1, GL_FALSE, inverse.m);
  glDisable(GL_BLEND);
  if (behind) {
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky pass where the depth still equals the far plane; a strict less
    // would reject it there.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // A full-screen triangle from positions given as constant attributes is not possible in
  // core GL, so the stream buffer carries it.
  const float tri[] = {-1, -1, 0, 0, 0, 0, 0, 3, -1, 0, 0, 0, 0, 0, -1, 3, 0, 0, 0, 0, 0};
  // Three vertices of seven floats, position first. The corners (-1, -1), (3, -1) and (-1, 3)
  // reach past the view, so one triangle covers it all.
  stream.Vertices(tri, sizeof tri);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
}

}  // namespace engine::detail
