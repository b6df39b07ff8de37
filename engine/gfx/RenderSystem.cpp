#include "engine/gfx/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/gfx/CameraTarget.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/gfx/detail/MaterialState.h"
#include "engine/gfx/detail/ShaderSources.h"
#include "engine/gfx/detail/UiPass.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

RenderSystem* gCurrent = nullptr;

struct Surface {
  GLuint framebuffer = 0;
  int width = 0, height = 0;
  bool depth = true;
};

struct MeshProgram {
  GLuint id = 0;
  GLint model, viewProjection, normalMatrix, mainST, color, mainTex, lit, vertexColor, metallic, glossiness,
      emission, alphaTest, cutoff, premultiply, ambientSky, ambientEquator, ambientGround, ambientTrilight,
      cameraPosition, lightCount, lightPosition, lightDirection, lightColor, lightParams, fog, fogColor, fogParams,
      sectionNormal, sectionPoint, clipOffset;
  void Build() {
    id = detail::BuildProgram(detail::kMeshVertex, detail::kMeshFragment);
    auto u = [this](const char* name) { return glGetUniformLocation(id, name); };
    model = u("uModel");
    viewProjection = u("uViewProjection");
    normalMatrix = u("uNormalMatrix");
    mainST = u("uMainST");
    color = u("uColor");
    mainTex = u("uMainTex");
    lit = u("uLit");
    vertexColor = u("uVertexColor");
    metallic = u("uMetallic");
    glossiness = u("uGlossiness");
    emission = u("uEmission");
    alphaTest = u("uAlphaTest");
    cutoff = u("uCutoff");
    premultiply = u("uPremultiply");
    ambientSky = u("uAmbientSky");
    ambientEquator = u("uAmbientEquator");
    ambientGround = u("uAmbientGround");
    ambientTrilight = u("uAmbientTrilight");
    cameraPosition = u("uCameraPosition");
    lightCount = u("uLightCount");
    lightPosition = u("uLightPosition");
    lightDirection = u("uLightDirection");
    lightColor = u("uLightColor");
    lightParams = u("uLightParams");
    fog = u("uFog");
    fogColor = u("uFogColor");
    fogParams = u("uFogParams");
    sectionNormal = u("uSectionNormal");
    sectionPoint = u("uSectionPoint");
    clipOffset = u("uClipOffset");
  }
};

struct LightData {
  float position[4];
  float direction[4];
  float color[4];
  float params[4];
  int cullingMask;
};

// One submesh of one renderer with its material.
struct DrawItem {
  const detail::GpuMesh* mesh = nullptr;
  int subMesh = 0;
  Matrix4x4 model;
  detail::MaterialState state;
  float distance = 0;
  int layer = 0;
  std::size_t order = 0;
};

// A list of positions and colours drawn with the vertex-colour path.
struct ColorList {
  GLenum mode = GL_TRIANGLES;
  std::vector<float> vertices;  // x y z r g b a
  detail::MaterialState state;
};

void SetColor(GLint location, const Color& c) { glUniform4f(location, c.r, c.g, c.b, c.a); }
void SetColor3(GLint location, const Color& c, float scale = 1.0f) {
  glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

Matrix4x4 Projection(const Camera& camera, float viewportAspect) {
  const Rect pixels = camera.GetPixelRect();
  const float screenAspect = pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
  // A camera whose aspect follows its pixel rect takes the aspect of the viewport it draws to.
  const bool follows = std::fabs(camera.GetAspect() - screenAspect) < 1e-6f;
  const float aspect = follows ? viewportAspect : camera.GetAspect();
  if (camera.GetOrthographic()) {
    const float s = camera.GetOrthographicSize();
    return Matrix4x4::Ortho(-s * aspect, s * aspect, -s, s, camera.GetNearClipPlane(), camera.GetFarClipPlane());
  }
  return Matrix4x4::Perspective(camera.GetFieldOfView(), aspect, camera.GetNearClipPlane(), camera.GetFarClipPlane());
}

void NormalMatrix(const Matrix4x4& model, float out[9]) {
  const Matrix4x4 inv = model.Inverse();
  // Transpose of the inverse, upper 3 × 3, column-major.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv(c, r);
}

}  // namespace

struct RenderSystem::Impl {
  detail::GpuResources gpu;
  MeshProgram mesh;
  GLuint sky = 0;
  GLint skyInverse = -1, skyColor = -1, skyHorizon = -1, skyGround = -1, skyExposure = -1;
  GLuint emptyVao = 0;
  GLuint streamVao = 0, streamVbo = 0;
  detail::UiPass ui;
  // The screen image.
  GLuint screenFbo = 0, screenColor = 0, screenDepth = 0;
  int screenWidth = 0, screenHeight = 0;
  // Baked poses of skinned renderers, remade once per frame.
  struct Skinned {
    std::unique_ptr<Mesh> mesh;
    std::uint64_t frame = 0;
  };
  std::unordered_map<ObjectId, Skinned> skinned;
  std::vector<LightData> lights;
  std::uint32_t uploadedLights = ~0u;

  Impl() {
    mesh.Build();
    sky = detail::BuildProgram(detail::kSkyVertex, detail::kSkyFragment);
    skyInverse = glGetUniformLocation(sky, "uInverseViewProjection");
    skyColor = glGetUniformLocation(sky, "uSkyColor");
    skyHorizon = glGetUniformLocation(sky, "uHorizonColor");
    skyGround = glGetUniformLocation(sky, "uGroundColor");
    skyExposure = glGetUniformLocation(sky, "uExposure");
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &streamVao);
    glGenBuffers(1, &streamVbo);
    glBindVertexArray(streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
  }
  ~Impl() {
    glDeleteProgram(mesh.id);
    glDeleteProgram(sky);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &streamVao);
    glDeleteBuffers(1, &streamVbo);
    DeleteScreen();
  }

  void DeleteScreen() {
    if (screenFbo) glDeleteFramebuffers(1, &screenFbo);
    if (screenColor) glDeleteTextures(1, &screenColor);
    if (screenDepth) glDeleteRenderbuffers(1, &screenDepth);
    screenFbo = screenColor = screenDepth = 0;
  }

  Surface Screen() {
    const int w = std::max(1, Camera::GetScreenWidth());
    const int h = std::max(1, Camera::GetScreenHeight());
    if (w != screenWidth || h != screenHeight || !screenFbo) {
      DeleteScreen();
      screenWidth = w;
      screenHeight = h;
      glGenTextures(1, &screenColor);
      glBindTexture(GL_TEXTURE_2D, screenColor);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glGenRenderbuffers(1, &screenDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, screenDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
      glGenFramebuffers(1, &screenFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenColor, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, screenDepth);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    return {screenFbo, w, h, true};
  }

  Surface Of(RenderTexture* target) {
    if (!target) return Screen();
    detail::GpuTarget& t = gpu.GetTarget(*target);
    return {t.framebuffer, t.width, t.height, t.depthBits > 0};
  }

  void ApplyState(const detail::MaterialState& s, bool depth, bool mirrored) {
    if (s.blend) {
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

  void UploadMaterial(const detail::MaterialState& s) {
    glUniform1i(mesh.lit, static_cast<int>(s.lighting));
    glUniform1i(mesh.vertexColor, s.vertexColor ? 1 : 0);
    SetColor(mesh.color, s.color);
    glUniform4f(mesh.mainST, s.mainST.x, s.mainST.y, s.mainST.z, s.mainST.w);
    glUniform1f(mesh.metallic, s.metallic);
    glUniform1f(mesh.glossiness, s.glossiness);
    SetColor3(mesh.emission, s.emission);
    glUniform1i(mesh.alphaTest, s.alphaTest ? 1 : 0);
    glUniform1f(mesh.cutoff, s.cutoff);
    glUniform1i(mesh.premultiply, s.premultiply ? 1 : 0);
    glUniform3f(mesh.sectionNormal, s.sectionNormal.x, s.sectionNormal.y, s.sectionNormal.z);
    glUniform3f(mesh.sectionPoint, s.sectionPoint.x, s.sectionPoint.y, s.sectionPoint.z);
    glUniform1f(mesh.clipOffset, s.clipOffset);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(s.mainTexture));
  }

  void UploadLights(int layer) {
    std::uint32_t set = 0;
    for (std::size_t i = 0; i < lights.size(); ++i)
      if (lights[i].cullingMask & (1 << layer)) set |= 1u << i;
    if (set == uploadedLights) return;
    uploadedLights = set;
    float position[4 * detail::kMaxLights], direction[4 * detail::kMaxLights], color[4 * detail::kMaxLights],
        params[4 * detail::kMaxLights];
    int n = 0;
    for (std::size_t i = 0; i < lights.size(); ++i) {
      if (!(set & (1u << i))) continue;
      std::copy_n(lights[i].position, 4, position + 4 * n);
      std::copy_n(lights[i].direction, 4, direction + 4 * n);
      std::copy_n(lights[i].color, 4, color + 4 * n);
      std::copy_n(lights[i].params, 4, params + 4 * n);
      ++n;
    }
    glUniform1i(mesh.lightCount, n);
    if (n == 0) return;
    glUniform4fv(mesh.lightPosition, n, position);
    glUniform4fv(mesh.lightDirection, n, direction);
    glUniform4fv(mesh.lightColor, n, color);
    glUniform4fv(mesh.lightParams, n, params);
  }

  void GatherLights(World& world, const Vector3& eye, int cameraMask) {
    lights.clear();
    uploadedLights = ~0u;
    std::vector<std::pair<float, LightData>> found;
    for (Light* light : world.FindObjectsOfType<Light>()) {
      if (!light->IsEnabled() || light->GetIntensity() <= 0 || !(light->GetCullingMask() & cameraMask)) continue;
      if (light->GetType() == LightType::Area) continue;
      const Transform& t = light->GetTransform();
      const Vector3 p = t.GetPosition();
      const Vector3 d = t.GetForward();
      const Color c = light->GetColor();
      const float intensity = light->GetIntensity();
      const float type = light->GetType() == LightType::Spot ? 0.0f : light->GetType() == LightType::Directional ? 1.0f : 2.0f;
      const float half = light->GetSpotAngle() * 0.5f * 0.017453292f;
      LightData data{{p.x, p.y, p.z, type},
                     {d.x, d.y, d.z, 0},
                     {c.r * intensity, c.g * intensity, c.b * intensity, 1},
                     {light->GetRange(), std::cos(half), std::cos(half * 0.8f), 0},
                     light->GetCullingMask()};
      // Directional lights first, then the brightest nearest ones.
      const float score = type == 1.0f ? -1e30f * intensity
                                       : -intensity / (1.0f + (p - eye).SqrMagnitude());
      found.push_back({score, data});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < found.size() && i < static_cast<std::size_t>(detail::kMaxLights); ++i)
      lights.push_back(found[i].second);
  }

  void UploadEnvironment(const Vector3& eye) {
    const float k = RenderSettings::GetAmbientIntensity();
    const bool trilight = RenderSettings::GetAmbientMode() == AmbientMode::Trilight;
    SetColor3(mesh.ambientSky, RenderSettings::GetAmbientSkyColor(), k);
    SetColor3(mesh.ambientEquator, RenderSettings::GetAmbientEquatorColor(), k);
    SetColor3(mesh.ambientGround, RenderSettings::GetAmbientGroundColor(), k);
    glUniform1i(mesh.ambientTrilight, trilight ? 1 : 0);
    glUniform3f(mesh.cameraPosition, eye.x, eye.y, eye.z);
    glUniform1i(mesh.fog, RenderSettings::GetFog() ? static_cast<int>(RenderSettings::GetFogMode()) : 0);
    SetColor(mesh.fogColor, RenderSettings::GetFogColor());
    glUniform3f(mesh.fogParams, RenderSettings::GetFogDensity(), RenderSettings::GetFogStartDistance(),
                RenderSettings::GetFogEndDistance());
    glUniform1i(mesh.mainTex, 0);
  }

  void DrawSky(const Matrix4x4& viewProjection, const Material& skybox) {
    auto pick = [&](std::initializer_list<const char*> names, const Color& fallback) {
      for (const char* n : names)
        if (skybox.HasProperty(n)) return skybox.GetColor(n);
      return fallback;
    };
    const Color top = pick({"_SkyTint", "_Tint", "_Color"}, Color(0.5f, 0.6f, 0.8f, 1));
    const Color ground = pick({"_GroundColor"}, Color(top.r * 0.4f, top.g * 0.4f, top.b * 0.4f, 1));
    const Color horizon((top.r + ground.r) * 0.5f + 0.2f, (top.g + ground.g) * 0.5f + 0.2f,
                        (top.b + ground.b) * 0.5f + 0.2f, 1);
    const float exposure = skybox.HasProperty("_Exposure") ? skybox.GetFloat("_Exposure") : 1.0f;
    glUseProgram(sky);
    const Matrix4x4 inverse = viewProjection.Inverse();
    glUniformMatrix4fv(skyInverse, 1, GL_FALSE, inverse.m);
    SetColor(skyColor, top);
    SetColor(skyHorizon, horizon);
    SetColor(skyGround, ground);
    glUniform1f(skyExposure, exposure);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // A full-screen triangle from positions given as constant attributes is not possible in
    // core GL, so the stream buffer carries it.
    const float tri[] = {-1, -1, 0, 0, 0, 0, 0, 3, -1, 0, 0, 0, 0, 0, -1, 3, 0, 0, 0, 0, 0};
    glBindVertexArray(streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof tri, tri, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  void DrawColorList(const ColorList& list, bool depth) {
    if (list.vertices.empty()) return;
    ApplyState(list.state, depth, false);
    UploadMaterial(list.state);
    glUniformMatrix4fv(mesh.model, 1, GL_FALSE, Matrix4x4::Identity().m);
    const float identity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix3fv(mesh.normalMatrix, 1, GL_FALSE, identity3);
    glBindVertexArray(streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(float)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glVertexAttrib3f(1, 0, 0, 0);
    glVertexAttrib2f(2, 0, 0);
    glDrawArrays(list.mode, 0, static_cast<GLsizei>(list.vertices.size() / 7));
  }
};

RenderSystem::RenderSystem(World& world, GraphicsContext& context) : world_(world), context_(context) {
  if (!context_.MakeCurrent()) throw std::runtime_error("the OpenGL context could not be made current");
  impl_ = std::make_unique<Impl>();
  previous_ = gCurrent;
  gCurrent = this;
  hook_ = world_.AddPhaseHook(FramePhase::Rendering, [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
  hook_ = Subscription();
  context_.MakeCurrent();
  impl_.reset();
  if (gCurrent == this) gCurrent = previous_;
}

RenderSystem* RenderSystem::Current() { return gCurrent; }

void RenderSystem::SetScreenSize(int width, int height) {
  Camera::SetScreenSize(width, height);
  InputSystem::Instance().State().QueueScreenSize(width, height, InputSystem::Instance().State().Dpi());
}

void RenderSystem::RenderFrame() {
  context_.MakeCurrent();
  ++frames_;
  const Surface screen = impl_->Screen();
  glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  std::vector<Camera*> cameras = Camera::GetAllCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->GetDepth() < b->GetDepth(); });
  std::vector<Handle<Camera>> handles(cameras.begin(), cameras.end());
  for (const Handle<Camera>& h : handles) {
    Camera* camera = h.Get();
    if (!camera) continue;
    auto* target = camera->GetComponent<CameraTarget>();
    RenderTexture* texture = target && target->IsEnabled() ? target->GetTargetTexture() : nullptr;
    RenderCamera(*camera, texture);
  }
  RenderCanvases(nullptr);
  GL::ClearFrame();

  if (!context_.IsHeadless()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, screen.width, screen.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    context_.Present();
  }
  if (frames_ % 120 == 0) impl_->gpu.Sweep();
}

void RenderSystem::RenderCamera(Camera& camera, RenderTexture* target) {
  context_.MakeCurrent();
  Impl& im = *impl_;
  const Surface surface = im.Of(target);
  const Rect r = camera.GetRect();
  const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
  const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
  const int vx = static_cast<int>(std::lround(x0 * surface.width));
  const int vy = static_cast<int>(std::lround(y0 * surface.height));
  const int vw = static_cast<int>(std::lround(x1 * surface.width)) - vx;
  const int vh = static_cast<int>(std::lround(y1 * surface.height)) - vy;
  if (vw <= 0 || vh <= 0) return;

  Handle<Camera> self(&camera);
  preRender_.Invoke(&camera);
  if (!self.Exists()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(vx, vy, vw, vh);
  glScissor(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);

  const Matrix4x4 projection = Projection(camera, static_cast<float>(vw) / static_cast<float>(vh));
  const Matrix4x4 view = camera.GetWorldToCameraMatrix();
  const Matrix4x4 viewProjection = projection * view;
  const Vector3 eye = camera.GetTransform().GetPosition();

  // Clear.
  const CameraClearFlags flags = camera.GetClearFlags();
  Material* skybox = RenderSettings::GetSkybox();
  glDepthMask(GL_TRUE);
  if (flags == CameraClearFlags::SolidColor || (flags == CameraClearFlags::Skybox && !skybox)) {
    const Color bg = camera.GetBackgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (flags == CameraClearFlags::Skybox) {
    glClear(GL_DEPTH_BUFFER_BIT);
    im.DrawSky(viewProjection, *skybox);
  } else if (flags == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  // Collect what this camera sees.
  const auto planes = GeometryUtility::CalculateFrustumPlanes(viewProjection);
  const int mask = camera.GetCullingMask();
  std::vector<DrawItem> opaque, transparent;
  std::vector<ColorList> lines;
  std::size_t order = 0;
  for (Renderer* renderer : world_.FindObjectsOfType<Renderer>()) {
    if (!renderer->IsEnabled()) continue;
    const int layer = renderer->GetSceneObject().GetLayer();
    if (!(mask & (1 << layer))) continue;
    if (!GeometryUtility::TestPlanesAABB(planes, renderer->GetBounds())) continue;
    const std::vector<Material*> materials = renderer->GetSharedMaterials();

    if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
      const auto& points = line->GetPositions();
      if (points.size() < 2) continue;
      ColorList list;
      list.state = detail::ReadMaterial(materials.empty() ? nullptr : materials[0]);
      list.state.lighting = detail::Lighting::Unlit;
      list.state.vertexColor = true;
      list.state.cull = 0;
      const Matrix4x4 toWorld = line->GetUseWorldSpace() ? Matrix4x4::Identity() : renderer->GetLocalToWorldMatrix();
      std::vector<Vector3> p;
      for (const Vector3& v : points) p.push_back(toWorld.MultiplyPoint3x4(v));
      if (line->GetLoop() && !line->GetSegments()) p.push_back(p.front());
      const float segments = static_cast<float>(p.size() - 1);
      const std::size_t step = line->GetSegments() ? 2 : 1;
      for (std::size_t i = 0; i + 1 < p.size(); i += step) {
        const float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
        const Vector3 dir = (p[i + 1] - p[i]).Normalized();
        const Vector3 toEye = (eye - (p[i] + p[i + 1]) * 0.5f).Normalized();
        Vector3 side = Vector3::Cross(dir, toEye).Normalized();
        if (side.SqrMagnitude() == 0) side = Vector3::Cross(dir, Vector3::Up()).Normalized();
        auto width = [&](float t) { return line->GetStartWidth() + (line->GetEndWidth() - line->GetStartWidth()) * t; };
        auto color = [&](float t) { return Color::Lerp(line->GetStartColor(), line->GetEndColor(), t); };
        const Vector3 a0 = p[i] - side * (width(t0) * 0.5f), a1 = p[i] + side * (width(t0) * 0.5f);
        const Vector3 b0 = p[i + 1] - side * (width(t1) * 0.5f), b1 = p[i + 1] + side * (width(t1) * 0.5f);
        const Color c0 = color(t0), c1 = color(t1);
        auto put = [&](const Vector3& v, const Color& c) {
          list.vertices.insert(list.vertices.end(), {v.x, v.y, v.z, c.r, c.g, c.b, c.a});
        };
        put(a0, c0), put(b0, c1), put(b1, c1), put(a0, c0), put(b1, c1), put(a1, c0);
      }
      list.state.blend = true;
      list.state.srcBlend = GL_SRC_ALPHA;
      list.state.dstBlend = GL_ONE_MINUS_SRC_ALPHA;
      lines.push_back(std::move(list));
      continue;
    }

    Mesh* mesh = nullptr;
    Matrix4x4 model = renderer->GetLocalToWorldMatrix();
    if (dynamic_cast<MeshRenderer*>(renderer)) {
      if (auto* filter = renderer->GetComponent<MeshFilter>()) mesh = filter->GetSharedMesh();
    } else if (auto* skin = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
      auto& baked = im.skinned[skin->GetId()];
      if (!baked.mesh) baked.mesh = std::make_unique<Mesh>("Skinned pose");
      if (baked.frame != frames_) {
        baked.frame = frames_;
        if (!skin->GetSharedMesh() || !skin->BakeMesh(baked.mesh.get())) baked.mesh->Clear(false);
      }
      mesh = baked.mesh.get();
    }
    if (!mesh) continue;
    const detail::GpuMesh* gpuMesh = im.gpu.GetMesh(*mesh);
    if (!gpuMesh) continue;
    const float distance = (renderer->GetBounds().center - eye).SqrMagnitude();
    const int count = std::min<int>(static_cast<int>(gpuMesh->subMeshes.size()), static_cast<int>(materials.size()));
    for (int s = 0; s < count; ++s) {
      if (!materials[s] || gpuMesh->subMeshes[s].count == 0) continue;
      DrawItem item{gpuMesh, s, model, detail::ReadMaterial(materials[s]), distance, layer, order++};
      (item.state.queue > 2500 ? transparent : opaque).push_back(std::move(item));
    }
  }
  std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
    return a.distance < b.distance;
  });
  std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
    return a.distance > b.distance;
  });

  glUseProgram(im.mesh.id);
  glUniformMatrix4fv(im.mesh.viewProjection, 1, GL_FALSE, viewProjection.m);
  im.GatherLights(world_, eye, mask);
  im.UploadEnvironment(eye);
  glVertexAttrib4f(3, 1, 1, 1, 1);
  auto draw = [&](const DrawItem& item) {
    im.ApplyState(item.state, surface.depth, item.model.Determinant() < 0);
    im.UploadMaterial(item.state);
    im.UploadLights(item.layer);
    glUniformMatrix4fv(im.mesh.model, 1, GL_FALSE, item.model.m);
    float normal[9];
    NormalMatrix(item.model, normal);
    glUniformMatrix3fv(im.mesh.normalMatrix, 1, GL_FALSE, normal);
    glBindVertexArray(item.mesh->vao);
    glVertexAttrib4f(3, 1, 1, 1, 1);
    const detail::GpuSubMesh& sub = item.mesh->subMeshes[item.subMesh];
    glDrawElements(sub.mode, sub.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(sub.offset));
  };
  for (const DrawItem& item : opaque) draw(item);
  for (const DrawItem& item : transparent) draw(item);

  // Line renderers and immediate lists in world space.
  glUniform1i(im.mesh.lightCount, 0);
  im.uploadedLights = ~0u;
  for (const ColorList& list : lines) im.DrawColorList(list, surface.depth);

  auto drawBatches = [&](const std::vector<GL::Batch>& batches) {
    for (const GL::Batch& b : batches) {
      ColorList list;
      list.state = detail::ReadMaterial(b.material.Get());
      list.state.lighting = detail::Lighting::Unlit;
      list.state.vertexColor = true;
      list.state.mainTexture = nullptr;
      if (!b.material.Get()) list.state.cull = 0;
      std::vector<Vector3> pts;
      if (b.mode == GL::QUADS) {
        list.mode = GL_TRIANGLES;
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
      Matrix4x4 vp = viewProjection;
      if (b.space == GL::Space::Ortho) vp = Matrix4x4::Ortho(0, 1, 0, 1, -1, 100);
      if (b.space == GL::Space::Pixels)
        vp = Matrix4x4::Ortho(0, static_cast<float>(vw), 0, static_cast<float>(vh), -1, 100);
      glUniformMatrix4fv(im.mesh.viewProjection, 1, GL_FALSE, vp.m);
      im.DrawColorList(list, surface.depth && b.space == GL::Space::World);
    }
    glUniformMatrix4fv(im.mesh.viewProjection, 1, GL_FALSE, viewProjection.m);
  };
  drawBatches(GL::TakeBatches(false));
  GL::SetCameraScope(true);
  renderObject_.Invoke(&camera);
  postRender_.Invoke(&camera);
  GL::SetCameraScope(false);
  context_.MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(vx, vy, vw, vh);
  glScissor(vx, vy, vw, vh);
  glUseProgram(im.mesh.id);
  drawBatches(GL::TakeBatches(true));

  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

void RenderSystem::RenderCanvases(RenderTexture* target) {
  context_.MakeCurrent();
  const Surface surface = impl_->Of(target);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.width, surface.height);
  impl_->ui.Draw(world_, impl_->gpu, surface.width, surface.height, std::max(1, Camera::GetScreenWidth()),
                 std::max(1, Camera::GetScreenHeight()));
}

std::vector<Color32> RenderSystem::ReadScreen() {
  return ReadPixels(nullptr, 0, 0, std::max(1, Camera::GetScreenWidth()), std::max(1, Camera::GetScreenHeight()));
}

std::vector<Color32> RenderSystem::ReadPixels(RenderTexture* target, int x, int y, int width, int height) {
  context_.MakeCurrent();
  const Surface surface = impl_->Of(target);
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > surface.width || y + height > surface.height)
    return {};
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

bool RenderSystem::ReadPixels(RenderTexture* source, int x, int y, int width, int height, Texture2D& destination,
                              int destX, int destY) {
  const std::vector<Color32> block = ReadPixels(source, x, y, width, height);
  if (block.empty() || destX < 0 || destY < 0 || destX + width > destination.GetWidth() ||
      destY + height > destination.GetHeight()) {
    Log::Error("ReadPixels: the block " + std::to_string(width) + " x " + std::to_string(height) + " at " +
               std::to_string(x) + ", " + std::to_string(y) + " does not fit the source or the texture");
    return false;
  }
  std::vector<Color> colors;
  colors.reserve(block.size());
  for (const Color32& c : block) colors.push_back(c.ToColor());
  return destination.SetPixels(destX, destY, width, height, colors);
}

void RenderSystem::Blit(Texture* source, RenderTexture* destination) {
  context_.MakeCurrent();
  Impl& im = *impl_;
  const Surface to = im.Of(destination);
  auto* sourceTarget = dynamic_cast<RenderTexture*>(source);
  if (!source || sourceTarget) {
    const Surface from = im.Of(sourceTarget);
    if (from.framebuffer == to.framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    return;
  }
  const GLuint texture = im.gpu.GetTexture(source);
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
  glViewport(0, 0, to.width, to.height);
  im.ui.DrawFullScreen(texture);
}

Texture2D* RenderSystem::CaptureScreenshotAsTexture(TextureFormat format) {
  const int w = std::max(1, Camera::GetScreenWidth()), h = std::max(1, Camera::GetScreenHeight());
  const std::vector<Color32> pixels = ReadScreen();
  Texture2D* texture = Texture2D::Create(w, h, format, false);
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return texture;
}

std::vector<std::uint8_t> RenderSystem::Screenshot(Camera& camera, int width, int height, bool withUi) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    Log::Error("Screenshot: bad size " + std::to_string(width) + " x " + std::to_string(height));
    return {};
  }
  RenderTexture* target = RenderTexture::GetTemporary(width, height, 24);
  {
    context_.MakeCurrent();
    const Surface surface = impl_->Of(target);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  RenderCamera(camera, target);
  if (withUi) RenderCanvases(target);
  const std::vector<Color32> pixels = ReadPixels(target, 0, 0, width, height);
  RenderTexture::ReleaseTemporary(target);
  Texture2D image(width, height, TextureFormat::RGB24, false);
  if (!image.SetPixels32(pixels)) return {};
  return image.EncodeToPNG();
}

}  // namespace engine
