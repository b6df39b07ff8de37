#pragma once
// GfxFixture: a fresh world drawn by a render system on the shared headless OpenGL context, with
// a small screen. Fails (does not skip) when no context can be made.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::gfxtest {

inline constexpr int kWidth = 64;
inline constexpr int kHeight = 48;
inline const Color kBackground{0.0f, 0.0f, 1.0f, 1.0f};

struct GfxFixture : ::testing::Test {
  std::unique_ptr<World> world;
  std::unique_ptr<RenderSystem> render;

  void SetUp() override {
    std::string error;
    GraphicsContext* context = GraphicsContext::SharedHeadless(&error);
    ASSERT_NE(context, nullptr) << "no headless OpenGL context could be made: " << error;
    RenderSettings::Reset();
    world = std::make_unique<World>();
    RenderSystem::SetScreenSize(kWidth, kHeight);
    render = std::make_unique<RenderSystem>(*world, *context);
    world->Step(1.0f / 60);
  }
  void TearDown() override {
    render.reset();
    world.reset();
    Camera::SetScreenSize(1920, 1080);
    RenderSettings::Reset();
  }

  // A camera at the origin looking down +z, clearing to kBackground.
  Camera* MakeCamera(const char* name = "Main Camera") {
    SceneObject* o = SceneObject::Create(name);
    o->SetTag(kMainCameraTag);
    Camera* c = o->AddComponent<Camera>();
    c->SetClearFlags(CameraClearFlags::SolidColor);
    c->SetBackgroundColor(kBackground);
    return c;
  }
  static Material* MakeMaterial(const char* shader, const Color& color) {
    Material* m = Material::Create(Shader::Find(shader));
    m->SetColor(color);
    return m;
  }
  static SceneObject* MakeShape(PrimitiveType type, const Vector3& position, Material* material) {
    SceneObject* o = SceneObject::Create(PrimitiveMesh::Name(type));
    o->GetTransform().SetPosition(position);
    o->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh::Get(type));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return o;
  }
  // Lighting that shows a lit surface facing the light at exactly its albedo.
  static void HeadOnLightOnly() {
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight(Color::Black());
  }

  std::vector<Color32> Frame() {
    world->Step(1.0f / 60);
    return render->ReadScreen();
  }
  static Color32 At(const std::vector<Color32>& pixels, int x, int y, int width = kWidth) {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

// Channels within a tolerance of a colour (alpha not compared).
inline ::testing::AssertionResult Near(const Color32& got, const Color& want, int tolerance = 3) {
  const Color32 w(want);
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(got.r, w.r) || off(got.g, w.g) || off(got.b, w.b))
    return ::testing::AssertionFailure() << "pixel (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << ") is not near (" << int(w.r) << ", " << int(w.g) << ", " << int(w.b) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace engine::gfxtest
