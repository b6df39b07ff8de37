// World-space canvases: placed by their transform, measured and hit through their camera's rays,
// nearer canvases above farther ones, nothing behind the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

constexpr float kWorldCanvasDt = 1.0f / 60.0f;

// Writes the name of the clicked object to a log owned by the fixture. The pointer has to be set
// before a click arrives, which Badge does as it adds the component.
struct WorldClickRecorder : Component, IPointerClickHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerClick(PointerEventData&) override { log->push_back(GetSceneObject().GetName()); }
};

struct WorldCanvasFixture : ::testing::Test {
  World world;
  InputDriver drive;
  Camera* camera = nullptr;
  std::vector<std::string> log;

  // The camera stays at its starting pose, and the tests rely on it looking along +z: z = 5 is in
  // front and z = -5 behind. Badges are not handed a camera, so the one tagged as main serves
  // them.
  void SetUp() override {
    drive.SetScreen(800, 600);
    world.Step(kWorldCanvasDt);
    SceneObject* eye = SceneObject::Create("Eye");
    eye->SetTag(kMainCameraTag);
    camera = eye->AddComponent<Camera>();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // A 100 × 100 unit badge (1 × 1 world units) centred at `at`, facing the camera on -z.
  Canvas& Badge(const std::string& name, Vector3 at) {
    SceneObject& o = CreateUIObject(name, nullptr);
    auto* canvas = o.AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    auto* rt = o.GetComponent<RectTransform>();
    rt->SetSizeDelta({100, 100});
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    // The image gives the pointer something to hit; the canvas alone draws nothing.
    o.AddComponent<Image>();
    o.AddComponent<WorldClickRecorder>()->log = &log;
    return *canvas;
  }
  // Press and release happen at the same point but in separate frames, so the event system sees
  // both states and can pair them into one click.
  void Click(Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseDown(0);
    world.Step(kWorldCanvasDt);
    drive.MouseUp(0);
    world.Step(kWorldCanvasDt);
  }
};

TEST_F(WorldCanvasFixture, TheTransformPlacesTheCanvasAndTheCameraMeasuresIt) {
  Canvas& badge = Badge("badge", {0, 0, 5});
  world.Step(kWorldCanvasDt);
  auto* rt = badge.GetSceneObject().GetComponent<RectTransform>();
  // The anchored position would shift a child rectangle, but here the world position must remain
  // (0, 0, 5) even after a sync.
  rt->SetAnchoredPosition({30, 40});  // the rectangle only sizes a world-space root
  rt->SyncTransforms();
  EXPECT_EQ(badge.GetTransform().GetPosition(), Vector3(0, 0, 5));
  const Rect screen = rt->GetScreenRect();
  const Vector3 centre = camera->WorldToScreenPoint({0, 0, 5});
  EXPECT_NEAR(screen.center().x, centre.x, 0.5f);
  EXPECT_NEAR(screen.center().y, centre.y, 0.5f);
  // The badge is one world unit wide, so this point is on its right edge and twice its distance
  // from the centre is the full width on screen.
  const Vector3 edge = camera->WorldToScreenPoint({0.5f, 0, 5});
  EXPECT_NEAR(screen.width, 2 * (edge.x - centre.x), 0.5f);
  EXPECT_TRUE(rt->ContainsScreenPoint({centre.x, centre.y}));
  // A full width from the centre is half a width beyond the edge, clearly outside.
  EXPECT_FALSE(rt->ContainsScreenPoint({centre.x + screen.width, centre.y}));
}

TEST_F(WorldCanvasFixture, PointerRaysHitTheNearerBadgeAndNothingBehindTheCamera) {
  // The far badge is created first, so the expected order must come from distance and not from
  // creation.
  Badge("far", {0, 0, 8});
  Badge("near", {0, 0, 4});
  Canvas& behind = Badge("behind", {0, 0, -5});
  world.Step(kWorldCanvasDt);
  const Vector3 centre = camera->WorldToScreenPoint({0, 0, 4});
  const std::vector<RaycastResult> hits = EventSystem::RaycastAll({centre.x, centre.y});
  // Stops here on a wrong count, because the lines below index the hits.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->GetName(), "near");
  EXPECT_EQ(hits[1].gameObject->GetName(), "far");
  Click({centre.x, centre.y});
  // Both front badges lie under the pointer, yet only the nearer one receives the click.
  EXPECT_EQ(log, std::vector<std::string>{"near"});
  EXPECT_EQ(behind.GetSceneObject().GetComponent<RectTransform>()->GetScreenRect().width, 0);
}

TEST_F(WorldCanvasFixture, BadgesFollowTheCameraAndOverlaysStayOnTop) {
  Badge("badge", {0, 0, 5});
  world.Step(kWorldCanvasDt);
  // No frame runs between moving the camera and the raycast, so the hit has to be found with the
  // camera's new position.
  camera->GetTransform().SetPosition({3, 0, 0});  // the badge now lies left of the centre
  const Vector3 centre = camera->WorldToScreenPoint({0, 0, 5});
  EXPECT_LT(centre.x, 400);
  std::vector<RaycastResult> hits = EventSystem::RaycastAll({centre.x, centre.y});
  ASSERT_EQ(hits.size(), 1u);
  SceneObject& overlay = CreateUIObject("overlay", nullptr);
  overlay.AddComponent<Canvas>();
  SceneObject& panel = CreateUIObject("panel", &overlay.GetTransform());
  auto* rt = panel.GetComponent<RectTransform>();
  // The panel stretches over the whole overlay and therefore covers the badge wherever it appears.
  // The badge remains in the hit list, only behind the panel.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  panel.AddComponent<Image>();
  world.Step(kWorldCanvasDt);
  hits = EventSystem::RaycastAll({centre.x, centre.y});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->GetName(), "panel");
  EXPECT_EQ(hits[1].gameObject->GetName(), "badge");
}

}  // namespace
}  // namespace engine::ui
