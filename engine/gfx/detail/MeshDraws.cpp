/*
 * Turns draw items and lists of coloured vertices into OpenGL calls, picking for an item a shader
 * variant that carries just the features it needs. For one camera the calls run BeginCamera,
 * RenderShadows, SetCamera, then the draws; Prepare selects the program first and sends state,
 * material, lights and probe after it. Uniforms belong to a program, so the camera's values are
 * kept in `cam` and replayed into a variant the first time that camera uses it. The light set and
 * probe last sent are remembered to skip repeated uploads, and those records are dropped whenever
 * the program or the camera's data changes.
 */
#include "engine/gfx/detail/MeshDraws.h"

#include <algorithm>

#include "engine/gfx/RenderSettings.h"
#include "engine/render/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

// `lights` and `probes` refer to the vectors inside the camera-light and probe objects, so those
// objects must outlive this one, and what BeginCamera assigns is seen by them too.
MeshDraws::MeshDraws(GpuResources& gpuResources, CameraLights& cameraLights, ProbeSet& probeSet,
                     ShadowPass& shadowPass, SkyLighting& sky, VertexStream& vertexStream)
    : gpu(gpuResources),
      sceneLights(cameraLights),
      lights(cameraLights.lights),
      probes(probeSet.probes),
      shadows(shadowPass),
      skyLighting(sky),
      stream(vertexStream) {
  meshFull.Build(kMeshFull);
  // A mesh program that failed to build draws with the error shader; its variants would not.
  variantsAllowed = meshFull.lit >= 0;
}

// The OpenGL context that holds the programs must still be current here.
MeshDraws::~MeshDraws() {
  glDeleteProgram(meshFull.id);
  for (auto& [features, variant] : meshVariants) glDeleteProgram(variant.id);
}

// Must come before the camera's other calls: it makes the full program the current choice and
// outdates what was remembered from the camera before.
void MeshDraws::BeginCamera(const std::vector<LightData>& cameraLights,
                            const std::vector<ProbeSet::ProbeUse>& cameraProbes) {
  mesh = &meshFull;
  // A new epoch makes the `epoch` stored in every program stale, which is how UseMesh knows that a
  // variant still holds an earlier camera's uniforms.
  ++cameraEpoch;
  lights = cameraLights;
  // The value ~0u stands for "nothing sent yet". The same bit set can name different lights under
  // the next camera, so a match with the old set would prove nothing.
  uploadedLights = ~0u;
  // Has to run before the cookies, shadow maps and probes are bound, since it overwrites the units
  // they use.
  ResetTextureUnits();
  if (sceneLights.BindCookies(gpu)) {
    glUseProgram(mesh->id);
    sceneLights.UploadCookies(mesh);
    uploadedLights = ~0u;
  }
  probes = cameraProbes;
  // The mark is -2 and not -1 because a negative index is a real request for no probe, and
  // UploadProbe(-1) must still write hasProbe = 0 into the program.
  uploadedProbe = -2;
}

// When the shadow pass reports that it did nothing, the program and the remembered lights stay as
// they were. Otherwise the mesh program is put back in use before its uniforms are written, as
// glUniform calls go to whichever program is current.
void MeshDraws::RenderShadows(const std::vector<Caster>& casters, const Matrix4x4& viewProjection,
                              const Camera& camera) {
  if (!shadows.Render(casters, lights, viewProjection, camera)) return;
  glUseProgram(mesh->id);
  shadows.Upload(mesh);
  shadows.BindMaps();
  // The light upload carries each light's shadow index, so it has to be sent again after the
  // shadow pass.
  uploadedLights = ~0u;
}

// Runs after RenderShadows, because it reads the lights' shadow indices to decide whether draws
// need shadow code. `frameStats` is kept by pointer and must live as long as the camera's draws.
void MeshDraws::SetCamera(const Matrix4x4& viewProjection, const Matrix4x4& view, const Vector3& eye,
                          const Camera& camera, const std::array<Plane, 6>& planes, bool depthTested, bool facingOn,
                          RenderSystem::DrawStats& frameStats) {
  glUseProgram(mesh->id);
  {
    // Values go both into the program and into `cam`; one that went only into the program would be
    // absent from the variants, which UploadCamera fills from `cam`.
    CameraUniforms& u = cam;
    u.viewProjection = viewProjection;
    u.eye = eye;
    const Vector3 forward = camera.GetTransform().GetForward();
    // The inverse of the far distance: 1000 gives 0.001. The lower bound keeps a zero or negative
    // far plane from dividing by zero or flipping the sign.
    const float invFar = 1.0f / std::max(camera.GetFarClipPlane(), 1e-4f);
    const float f[4] = {forward.x, forward.y, forward.z, invFar};
    std::copy_n(f, 4, u.forward);
    // Copies the upper-left 3x3 of the view matrix column by column, the layout glUniformMatrix3fv
    // reads when its transpose argument is GL_FALSE.
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) u.rotation[c * 3 + r] = view(r, c);
    glUniformMatrix4fv(mesh->viewProjection, 1, GL_FALSE, viewProjection.m);
    UploadEnvironment(eye);
    glUniform4fv(mesh->cameraForward, 1, u.forward);
    glUniformMatrix3fv(mesh->viewRotation, 1, GL_FALSE, u.rotation);
    // Marks the full program as up to date, so that returning to it from a variant does not replay
    // the camera.
    mesh->epoch = cameraEpoch;
  }
  // What the camera's lights and settings ask of each draw's program.
  shadowsLive = std::any_of(lights.begin(), lights.end(), [](const LightData& l) { return !l.vertex && l.shadow >= 0; });
  // Vertex lights are left out, as UploadLights sends shadow and cookie indices for pixel lights
  // only.
  cookiesLive = std::any_of(lights.begin(), lights.end(), [](const LightData& l) { return !l.vertex && l.cookie >= 0; });
  fog = RenderSettings::GetFog();
  depthOk = depthTested;
  stats = &frameStats;
  facing.SetCamera(eye, planes, facingOn && !camera.GetOrthographic());
  glVertexAttrib4f(3, 1, 1, 1, 1);
}

// SetCamera must have run first, since `stats` is null until then. The program is chosen before
// anything else because the uniform locations used below are those of `mesh`.
void MeshDraws::Prepare(const DrawItem& item, unsigned extra) {
  const MeshProgram* before = mesh;
  UseMesh(FeaturesOf(item, shadowsLive, cookiesLive, fog) | extra);
  if (mesh != before) ++stats->programSwitches;
  // A negative determinant means that the model matrix mirrors: a scale of (-1, 1, 1) has
  // determinant -1 and reverses the winding of the triangles.
  ApplyState(item.state, depthOk, item.model.Determinant() < 0);
  UploadMaterial(item.state);
  glUniform1i(mesh->receiveShadows, item.receiveShadows ? 1 : 0);
  UploadLights(item.lights);
  UploadProbe(item.probe);
}

void MeshDraws::Draw(const DrawItem& item) {

  Prepare(item, 0);
  glUniformMatrix4fv(mesh->model, 1, GL_FALSE, item.model.m);
  float normal[9];
  NormalMatrix(item.model, normal);
  glUniformMatrix3fv(mesh->normalMatrix, 1, GL_FALSE, normal);
  glBindVertexArray(item.mesh->vao);
  // The constant value of an attribute is context state and not part of the vertex array, so it is
  // set again here for meshes that supply no array for attribute 3.
  glVertexAttrib4f(3, 1, 1, 1, 1);
  const detail::GpuSubMesh& sub = item.mesh->subMeshes[item.subMesh];
  const detail::GpuRange range = sub.At(item.level);
  ++stats->draws;
  ++stats->items;
  // A true result means the draw is finished; otherwise the whole index range of the level is
  // drawn below.
  if (facing.Draw(item, sub, &item.model, 1, indexStreams, *stats)) return;
  glDrawElements(sub.mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.offset));
  // Three indices make a triangle, so 36 indices count as 12; line and point lists add none.
  if (sub.mode == GL_TRIANGLES) stats->triangles += range.count / 3;
}

// Does not choose a program or send lights or a probe: the caller must first call UseMesh with
// features that suit the list's state. The vertices are used with an identity model matrix.
void MeshDraws::DrawColorList(const ColorList& list, bool depth) {
  if (list.vertices.empty()) return;
  ApplyState(list.state, depth, false);
  UploadMaterial(list.state);
  glUniformMatrix4fv(mesh->model, 1, GL_FALSE, Matrix4x4::Identity().m);
  const float identity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  glUniformMatrix3fv(mesh->normalMatrix, 1, GL_FALSE, identity3);
  stream.Vertices(list.vertices.data(), static_cast<GLsizeiptr>(list.vertices.size() * sizeof(float)));
  // The list has no data for attributes 1 and 2, so they read as constant zeros.
  glVertexAttrib3f(1, 0, 0, 0);
  glVertexAttrib2f(2, 0, 0);
  // Seven floats make one vertex, so 21 floats draw 3 vertices.
  glDrawArrays(list.mode, 0, static_cast<GLsizei>(list.vertices.size() / 7));
}

// Builds a variant the first time its feature bits are asked for and keeps it until destruction.
// `mesh` may point into the map because an unordered_map does not move its elements when it grows.
void MeshDraws::UseMesh(unsigned features) {
  MeshProgram* program = &meshFull;
  if (variantsAllowed && variantsOn && features != kMeshFull) {
    auto [it, made] = meshVariants.try_emplace(features);
    if (made) it->second.Build(features);
    program = &it->second;
  }
  // Staying on the same program keeps the remembered light set and probe valid, which saves their
  // uploads between similar draws.
  if (program == mesh) return;
  mesh = program;
  glUseProgram(mesh->id);
  if (mesh->epoch != cameraEpoch) {
    UploadCamera();
    mesh->epoch = cameraEpoch;
  }
  // The records describe the program that was in use before. Without this, two items with the same
  // lights but different programs would leave the second program with old light values.
  uploadedLights = ~0u;
  uploadedProbe = -2;
}

// The three flags are parameters that hide the members of the same names. Some bits add a feature
// and others promise a limit, such as at most one shadow map, so a promise must hold for the draw
// that uses the variant.
unsigned MeshDraws::FeaturesOf(const DrawItem& item, bool shadowsLive, bool cookiesLive, bool fog) const {
  unsigned f = FeaturesOf(item.state, fog);
  if (shadowsLive && item.receiveShadows) {
    f |= kMeshShadows;
    if (shadows.Count() <= 1) f |= kMeshMapsAtMostOne;
    if (shadows.PointCount() == 0)
      f |= kMeshNoCubes;
    else if (shadows.PointCount() == 1)
      f |= kMeshCubesAtMostOne;
  }
  if (cookiesLive) f |= kMeshCookies;
  if (item.probe >= 0) f |= kMeshProbes;
  if (OfTwoKinds(item.lights)) {
    // The kinds' loops with fixed bounds: llvmpipe then reads each light's uniforms at a fixed
    // place instead of gathering them lane by lane at a counted index.
    unsigned directional = 0, point = 0, vertex = 0;
    // OfTwoKinds has ruled out spot lights, so a pixel light that is not directional is a point
    // light here.
    for (std::size_t i = 0; i < lights.size(); ++i) {
      if (!(item.lights & (1u << i))) continue;
      ++(lights[i].vertex ? vertex : lights[i].position[3] == 1.0f ? directional : point);
    }
    // Each count takes four bits: 1 directional, 3 point and 2 vertex lights pack as 1 + 48 + 512
    // = 561 before the shift. Different counts give different keys, and so separate variants.
    f |= kMeshLightKinds | kMeshLightCounts | directional << kMeshCountShift | point << (kMeshCountShift + 4) |
         vertex << (kMeshCountShift + 8);
  }
  return f;
}

// Walks the lights in index order: directional then point passes, point then directional fails,
// and so does a spot light or a directional vertex light. A vertex point light between pixel ones
// passes, because UploadLights gathers the two sorts into separate arrays.
bool MeshDraws::OfTwoKinds(std::uint32_t set) const {
  if (set == 0) return false;
  bool points = false;
  for (std::size_t i = 0; i < lights.size(); ++i) {
    if (!(set & (1u << i))) continue;
    const float type = lights[i].position[3];  // 0 spot, 1 directional, 2 point
    if (type == 0.0f || (type == 1.0f && (points || lights[i].vertex))) return false;
    if (type == 2.0f) points = true;
  }
  return true;
}

unsigned MeshDraws::FeaturesOf(const detail::MaterialState& s, bool fog) {
  unsigned f = 0;
  if (s.metallicGlossMap || s.bumpMap || s.occlusionMap || s.emissionMap || s.lightmap) f |= kMeshMaps;
  if (s.alphaTest || s.sectionNormal.x != 0 || s.sectionNormal.y != 0 || s.sectionNormal.z != 0) f |= kMeshDiscard;
  if (fog) f |= kMeshFog;
  if (s.vertexColor) f |= kMeshVertexColor;
  if (!s.mainTexture) f |= kMeshUntextured;
  // One is added so that Unlit, whose value is 0, packs as 1 and differs from a field left empty;
  // Standard packs as 3. The colour space below likewise uses 1 and 2.
  f |= (static_cast<unsigned>(s.lighting) + 1) << kMeshLitShift;
  f |= (LinearSpace() ? 2u : 1u) << kMeshSpaceShift;
  return f;
}

// Sets every piece of state it governs on both branches, so nothing carries over from the previous
// draw.
void MeshDraws::ApplyState(const detail::MaterialState& s, bool depth, bool mirrored) {
  if (s.blend) {
    // With these alpha factors, drawing 0.5 over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75, whatever
    // factors the colour uses.
    glEnable(GL_BLEND);
    // The alpha channel accumulates coverage, so captures keep a meaningful alpha.
    glBlendFuncSeparate(s.srcBlend, s.dstBlend, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  if (depth) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(s.zTest);
    glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
  } else {
    glDisable(GL_DEPTH_TEST);
    // The mask also governs glClear, so a later depth clear needs writing turned on again.
    glDepthMask(GL_FALSE);
  }
  if (s.cull == 0) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(s.cull == 1 ? GL_FRONT : GL_BACK);
  }
  // Front faces are clockwise; a mirroring matrix turns them around.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

// Writes to the program in use, so it follows UseMesh. Colours pass through SpaceColor, while
// plain factors such as metallic and cutoff go as they are.
void MeshDraws::UploadMaterial(const detail::MaterialState& s) {
  glUniform1i(mesh->lit, static_cast<int>(s.lighting));
  glUniform1i(mesh->vertexColor, s.vertexColor ? 1 : 0);
  const bool linear = LinearSpace();
  glUniform1i(mesh->linearSpace, linear ? 1 : 0);
  // A drawn target holds encoded colours; in the linear colour space it is decoded when sampled.
  glUniform1i(mesh->mainTexEncoded, linear && dynamic_cast<const RenderTexture*>(s.mainTexture) ? 1 : 0);
  SetColor(mesh->color, SpaceColor(s.color));
  glUniform4f(mesh->mainST, s.mainST.x, s.mainST.y, s.mainST.z, s.mainST.w);
  glUniform1f(mesh->metallic, s.metallic);
  glUniform1f(mesh->glossiness, s.glossiness);
  SetColor3(mesh->emission, SpaceColor(s.emission));
  glUniform1i(mesh->alphaTest, s.alphaTest ? 1 : 0);
  glUniform1f(mesh->cutoff, s.cutoff);
  glUniform1i(mesh->premultiply, s.premultiply ? 1 : 0);
  SetColor3(mesh->specColor, SpaceColor(s.specColor));
  glUniform1i(mesh->hasMetallicGlossMap, s.metallicGlossMap ? 1 : 0);
  glUniform1f(mesh->glossMapScale, s.glossMapScale);
  glUniform1i(mesh->hasBumpMap, s.bumpMap ? 1 : 0);
  glUniform1f(mesh->bumpScale, s.bumpScale);
  glUniform1i(mesh->hasOcclusionMap, s.occlusionMap ? 1 : 0);
  glUniform1f(mesh->occlusionStrength, s.occlusionStrength);
  glUniform1i(mesh->hasEmissionMap, s.emissionMap ? 1 : 0);
  glUniform1i(mesh->hasLightmap, s.lightmap ? 1 : 0);
  glUniform4f(mesh->lightmapST, s.lightmapST.x, s.lightmapST.y, s.lightmapST.z, s.lightmapST.w);
  glUniform1f(mesh->lightmapScale, s.lightmapScale);
  if (s.lightmap) {
    glActiveTexture(GL_TEXTURE0 + kLightmapUnit);
    glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(s.lightmap, linear));
  }
  // The order fixes the units: metallic-gloss on 1, bump on 2, occlusion on 3, emission on 4.
  // Reordering the array would also break the `i == 3` test below.
  const Texture* maps[] = {s.metallicGlossMap, s.bumpMap, s.occlusionMap, s.emissionMap};
  for (int i = 0; i < 4; ++i) {
    // The unit of an absent map keeps its earlier texture; the has... uniforms sent above tell the
    // program that the map is absent.
    if (!maps[i]) continue;
    glActiveTexture(GL_TEXTURE1 + i);
    // The emission map holds colours; the other maps hold data.
    glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(maps[i], linear && i == 3));
  }
  glUniform3f(mesh->sectionNormal, s.sectionNormal.x, s.sectionNormal.y, s.sectionNormal.z);
  glUniform3f(mesh->sectionPoint, s.sectionPoint.x, s.sectionPoint.y, s.sectionPoint.z);
  glUniform1f(mesh->clipOffset, s.clipOffset);
  // The main texture comes last so that unit 0 is left active, as UploadProbe and
  // ResetTextureUnits also leave it.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(s.mainTexture, linear));
}

// Packs the chosen lights into one group for pixel lights and one for vertex lights. For a
// directional pixel, a point vertex and a point pixel light, set 0b111 gives n = 2, v = 1 and
// directional = 1. The set may hold at most kMaxLights of the first and kMaxVertexLights of the
// second, the sizes of the arrays.
void MeshDraws::UploadLights(std::uint32_t set) {
  if (set == uploadedLights) return;
  uploadedLights = set;
  float position[4 * detail::kMaxLights], direction[4 * detail::kMaxLights], color[4 * detail::kMaxLights],
      params[4 * detail::kMaxLights];
  int shadow[detail::kMaxLights], cookie[detail::kMaxLights];
  float vertexPosition[4 * detail::kMaxVertexLights], vertexDirection[4 * detail::kMaxVertexLights],
      vertexColor[4 * detail::kMaxVertexLights], vertexParams[4 * detail::kMaxVertexLights];
  int n = 0, v = 0, directional = 0;
  for (std::size_t i = 0; i < lights.size(); ++i) {
    if (!(set & (1u << i))) continue;
    // Counts only the directional lights that lead the pixel group: `directional == n` stops being
    // true once another type has been packed.
    if (!lights[i].vertex && directional == n && lights[i].position[3] == 1.0f) ++directional;
    if (lights[i].vertex) {
      std::copy_n(lights[i].position, 4, vertexPosition + 4 * v);
      std::copy_n(lights[i].direction, 4, vertexDirection + 4 * v);
      std::copy_n(lights[i].color, 4, vertexColor + 4 * v);
      std::copy_n(lights[i].params, 4, vertexParams + 4 * v);
      ++v;
      continue;
    }
    std::copy_n(lights[i].position, 4, position + 4 * n);
    std::copy_n(lights[i].direction, 4, direction + 4 * n);
    std::copy_n(lights[i].color, 4, color + 4 * n);
    std::copy_n(lights[i].params, 4, params + 4 * n);
    shadow[n] = lights[i].shadow;
    cookie[n] = lights[i].cookie;
    ++n;
  }
  glUniform1i(mesh->vertexLightCount, v);
  if (v > 0) {
    glUniform4fv(mesh->vertexLightPosition, v, vertexPosition);
    glUniform4fv(mesh->vertexLightDirection, v, vertexDirection);
    glUniform4fv(mesh->vertexLightColor, v, vertexColor);
    glUniform4fv(mesh->vertexLightParams, v, vertexParams);
  }
  glUniform1i(mesh->lightCount, n);
  if (mesh->directionalLights >= 0) glUniform1i(mesh->directionalLights, directional);
  // The zero count has already been sent, and the array calls would have nothing to copy.
  if (n == 0) return;
  glUniform4fv(mesh->lightPosition, n, position);
  glUniform4fv(mesh->lightDirection, n, direction);
  glUniform4fv(mesh->lightColor, n, color);
  glUniform4fv(mesh->lightParams, n, params);
  glUniform1iv(mesh->lightShadow, n, shadow);
  glUniform1iv(mesh->lightCookie, n, cookie);
}

// Called once per program and camera, from SetCamera for the full program and from UploadCamera
// for the others. The ambient mode sent is 0 for a single colour, 1 for trilight and 2 for the
// sky; skybox mode without a sky material falls back to 0.
void MeshDraws::UploadEnvironment(const Vector3& eye) {
  const float k = RenderSettings::GetAmbientIntensity();
  const bool trilight = RenderSettings::GetAmbientMode() == AmbientMode::Trilight;
  SetColor3(mesh->ambientSky, SpaceColor(RenderSettings::GetAmbientSkyColor()), k);
  SetColor3(mesh->ambientEquator, SpaceColor(RenderSettings::GetAmbientEquatorColor()), k);
  SetColor3(mesh->ambientGround, SpaceColor(RenderSettings::GetAmbientGroundColor()), k);
  int mode = trilight ? 1 : 0;
  Material* sky = RenderSettings::GetSkybox();
  if (RenderSettings::GetAmbientMode() == AmbientMode::Skybox && sky) {
    // The sky's light in spherical harmonics, measured again each camera (a few hundred samples)
    // but once for all the program variants that camera's draws use.
    if (cam.ambientEpoch != cameraEpoch) {
      const auto sh = detail::SkyLighting::Ambient(skyLighting.Read(*sky));
      for (int i = 0; i < 9; ++i) {
        cam.ambientSH[3 * i] = sh[i].x * k;
        cam.ambientSH[3 * i + 1] = sh[i].y * k;
        cam.ambientSH[3 * i + 2] = sh[i].z * k;
      }
      // Recorded only after the coefficients are stored. The field starts at ~0, which no early
      // epoch equals, so the first camera with a sky always measures it.
      cam.ambientEpoch = cameraEpoch;
    }
    glUniform3fv(mesh->ambientSH, 9, cam.ambientSH);
    mode = 2;
  }
  glUniform1i(mesh->ambientMode, mode);
  glUniform3f(mesh->cameraPosition, eye.x, eye.y, eye.z);
  // Zero means no fog; otherwise the number of the fog mode is sent.
  glUniform1i(mesh->fog, RenderSettings::GetFog() ? static_cast<int>(RenderSettings::GetFogMode()) : 0);
  SetColor(mesh->fogColor, SpaceColor(RenderSettings::GetFogColor()));
  glUniform3f(mesh->fogParams, RenderSettings::GetFogDensity(), RenderSettings::GetFogStartDistance(),
              RenderSettings::GetFogEndDistance());
  glUniform1i(mesh->mainTex, 0);
}

// The index points into the current camera's probes, and a negative one turns the probe off. In
// that case the other probe uniforms keep their old values.
void MeshDraws::UploadProbe(int index) {
  if (index == uploadedProbe) return;
  uploadedProbe = index;
  glUniform1i(mesh->hasProbe, index >= 0 ? 1 : 0);
  if (index < 0) return;
  const ProbeSet::ProbeUse& p = probes[static_cast<std::size_t>(index)];
  glUniform4f(mesh->probePosition, p.position.x, p.position.y, p.position.z, p.boxProjection ? 1.0f : 0.0f);
  const Vector3 lo = p.box.min(), hi = p.box.max();
  glUniform3f(mesh->probeBoxMin, lo.x, lo.y, lo.z);
  glUniform3f(mesh->probeBoxMax, hi.x, hi.y, hi.z);
  glUniform2f(mesh->probeParams, p.intensity, p.mips);
  glActiveTexture(GL_TEXTURE0 + kProbeUnit);
  glBindTexture(GL_TEXTURE_CUBE_MAP, p.texture);
  glActiveTexture(GL_TEXTURE0);
}

// Relies on SetCamera having filled `cam` and on the target program being in use. Shadow and
// cookie uniforms are sent too, since BeginCamera and RenderShadows wrote them into the full
// program only; the textures themselves are bound per context and need no repeat.
void MeshDraws::UploadCamera() {
  glUniformMatrix4fv(mesh->viewProjection, 1, GL_FALSE, cam.viewProjection.m);
  UploadEnvironment(cam.eye);
  glUniform4fv(mesh->cameraForward, 1, cam.forward);
  glUniformMatrix3fv(mesh->viewRotation, 1, GL_FALSE, cam.rotation);
  shadows.Upload(mesh);
  sceneLights.UploadCookies(mesh);
}

void MeshDraws::ResetTextureUnits() {
  // Unit 0 is skipped because UploadMaterial binds it for each material. The loop ends at
  // kLightmapUnit, so a sampler given a higher unit would not be reset.
  for (int unit = 1; unit <= kLightmapUnit; ++unit) {
    const bool shadow = unit >= kShadowUnit && unit < kShadowUnit + detail::kMaxShadows;
    // Point shadow units follow directly after the kMaxShadows flat ones and end before
    // kCookieUnit, so the order of these constants matters.
    const bool pointShadow = unit >= kShadowUnit + detail::kMaxShadows && unit < kCookieUnit;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, shadow ? shadows.NoShadow() : gpu.White());
    glBindTexture(GL_TEXTURE_CUBE_MAP, pointShadow ? shadows.NoPointShadow() : 0);
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::detail
