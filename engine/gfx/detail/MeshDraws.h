#pragma once
// MeshDraws: the mesh program's state through a camera's draws (which variant is in use, and the
// camera's, lights', probe's and material's uniforms already in it), and the draw of one item;
// what the opaque, transparent and lines passes draw through.
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/detail/CameraLights.h"
#include "engine/gfx/detail/FacingRuns.h"
#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/gfx/detail/MeshProgram.h"
#include "engine/gfx/detail/ProbePass.h"
#include "engine/gfx/detail/ShadowPass.h"
#include "engine/gfx/detail/SkyLighting.h"
#include "engine/gfx/detail/StreamBuffers.h"
#include "engine/gfx/detail/VertexStream.h"

namespace engine::detail {

struct MeshDraws {
  MeshDraws(GpuResources& gpuResources, CameraLights& cameraLights, ProbeSet& probeSet, ShadowPass& shadowPass,
            SkyLighting& sky, VertexStream& vertexStream);
  ~MeshDraws();
  MeshDraws(const MeshDraws&) = delete;
  MeshDraws& operator=(const MeshDraws&) = delete;

  /* A CAMERA'S DRAWS */
  // Each camera draws from the full mesh program first; the variants take its uniforms when used.
  // The lights and probes are those its gathering kept; the cookies are bound here.
  void BeginCamera(const std::vector<LightData>& cameraLights, const std::vector<ProbeSet::ProbeUse>& cameraProbes);
  // The shadow pass for the camera, and what it drew into the program in use.
  void RenderShadows(const std::vector<Caster>& casters, const Matrix4x4& viewProjection, const Camera& camera);
  // The camera's uniforms into the full program, and what its lights and settings ask of each
  // draw's program; its draws then count into `frameStats`.
  void SetCamera(const Matrix4x4& viewProjection, const Matrix4x4& view, const Vector3& eye, const Camera& camera,
                 const std::array<Plane, 6>& planes, bool depthTested, bool facingOn,
                 RenderSystem::DrawStats& frameStats);
  // The program of an item's features (and `extra` ones), its state, material, lights and probe.
  void Prepare(const DrawItem& item, unsigned extra);
  // One item on its own.
  void Draw(const DrawItem& item);
  // A list of coloured vertices with the program in use.
  void DrawColorList(const ColorList& list, bool depth);

  /* THE PROGRAM */
  // The mesh program of these features in use, with this camera's uniforms.
  void UseMesh(unsigned features);
  // The features a draw needs: a variant without the others draws it exactly as the full program.
  unsigned FeaturesOf(const DrawItem& item, bool shadowsLive, bool cookiesLive, bool fog) const;
  // Whether the lights of `set` are directional pixel lights, then point pixel lights, then point
  // vertex lights (the order UploadLights gives them in), and there is one at least.
  bool OfTwoKinds(std::uint32_t set) const;
  // What a material asks for whatever lights and probes there are (lists of coloured vertices).
  static unsigned FeaturesOf(const detail::MaterialState& s, bool fog);
  void ApplyState(const detail::MaterialState& s, bool depth, bool mirrored);
  void UploadMaterial(const detail::MaterialState& s);
  void UploadLights(std::uint32_t set);
  void UploadEnvironment(const Vector3& eye);
  void UploadProbe(int index);
  // The camera's uniforms (as SetCamera set them into the full program) into the program in use.
  void UploadCamera();
  // Every texture unit the mesh program reads past the main texture's, both targets, bound to a
  // texture no pass draws into; the shadow pass, the cookies, the probes and the materials' maps
  // bind theirs after. A unit still holding an image drawn into (the screen, a post-processing
  // image, a probe's cube, a target) would make a software rasteriser finish everything binned
  // before each draw whose program reads that unit, and the main thread wait for it.
  void ResetTextureUnits();

  GpuResources& gpu;
  CameraLights& sceneLights;
  std::vector<LightData>& lights;
  std::vector<ProbeSet::ProbeUse>& probes;
  ShadowPass& shadows;
  SkyLighting& skyLighting;
  VertexStream& stream;
  // The mesh program with every feature, its variants built as draws ask for them, and the one
  // in use (the camera's uniforms are uploaded into each variant once per camera).
  MeshProgram meshFull;
  std::unordered_map<unsigned, MeshProgram> meshVariants;
  MeshProgram* mesh = &meshFull;
  bool variantsAllowed = false;
  bool variantsOn = true;
  std::uint64_t cameraEpoch = 0;
  struct CameraUniforms {
    Matrix4x4 viewProjection;
    Vector3 eye;
    float forward[4] = {0, 0, 1, 1};
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The sky's light in spherical harmonics, scaled by the ambient intensity: measured once per
    // camera (`ambientEpoch`) and handed to every program variant the camera's draws use.
    float ambientSH[27] = {};
    std::uint64_t ambientEpoch = ~std::uint64_t{0};
  } cam;
  std::uint32_t uploadedLights = ~0u;
  int uploadedProbe = -2;
  // What the camera's lights and settings ask of each draw's program, and where its draws count.
  bool shadowsLive = false, cookiesLive = false, fog = false, depthOk = true;
  RenderSystem::DrawStats* stats = nullptr;
  // The index lists of the triangle runs kept by a draw, apart from the vertex uploads: a merged
  // draw's copies read their matrices from a stream buffer while its index list is uploaded, and
  // with every upload refilling one buffer the list would take the matrices' place.
  detail::StreamBuffers indexStreams;
  FacingRuns facing;
};

}  // namespace engine::detail
