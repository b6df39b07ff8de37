/*
 * Checks the smaller shell components in a world with a single camera at the origin, looking along
 * +z. The panel and mark tests place an object, step one frame of a chosen length and compare
 * where it ended up with a position worked out from the camera. The last test needs no frames: it
 * calls the components directly and reads back what they set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/model/registry/FurnitureData.h"
#include "core/shell/AboutProgramController.h"
#include "core/shell/LoadingView.h"
#include "core/shell/UIObjectMark3D.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

class ShellViews : public ::testing::Test {
 protected:
  ShellViews() {
    // The size fixes where the centre of the screen lies: (960, 540), the point whose ray is used
    // as the target further down.
    engine::Camera::SetScreenSize(1920, 1080);
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    cam = camObject->AddComponent<engine::Camera>();
  }
  // Positions come out of rotations and ray arithmetic, so they are compared within a thousandth
  // and not exactly.
  static bool Near(const Vector3& a, const Vector3& b) { return (a - b).Magnitude() < 1e-3f; }

  engine::World world;
  engine::Camera* cam = nullptr;
};

TEST_F(ShellViews, ThePanelStaysWithinItsAngleAndGlidesBackOtherwise) {
  struct Case {
    float degrees;
    float distance;
    // The rows sit on both sides of the two limits: the angle limit lies between 14 and 16
    // degrees, and the slack in distance between 0.05 and 0.2 beyond 10.
    bool moves;
  } cases[] = {{14, 10, false}, {16, 10, true}, {0, 10.05f, false}, {0, 10.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees at " << c.distance);
    SceneObject* panel = SceneObject::Create("panel");
    panel->AddComponent<UICameraFollow3D>();
    // Sine over cosine is the tangent, so the depth stays at `distance` and the sideways shift
    // alone makes the angle. At 16 degrees and 10 the panel starts at x of about 2.87.
    const float rad = c.degrees * engine::Mathf::kDeg2Rad;
    // The centre ray of the camera looks along +z from the origin; the panel lies off it sideways.
    const Vector3 start(std::sin(rad) * c.distance / std::cos(rad), 0, c.distance);
    panel->GetTransform().SetPosition(start);
    world.Step(0.1f);
    EXPECT_EQ(!Near(panel->GetTransform().GetPosition(), start), c.moves);
    // The panel turns to the camera's direction in each case, also when it keeps its place.
    EXPECT_TRUE(Near(panel->GetTransform().GetForward(), cam->GetTransform().GetForward()));
    // Destroyed at once, so the next case again has a single panel in the world.
    engine::Object::DestroyImmediate(panel);
  }
}

TEST_F(ShellViews, ALongFrameJumpsOntoTheTarget) {
  SceneObject* panel = SceneObject::Create("panel");
  auto* follow = panel->AddComponent<UICameraFollow3D>();
  follow->m_cameraOffset = 4;
  panel->GetTransform().SetPosition({30, 5, -2});
  world.Step(0.1f);
  const Vector3 afterShort = panel->GetTransform().GetPosition();
  // A frame of 0.1 s covers part of the way, whereas the 0.5 s frame below must land on the target
  // in one step.
  EXPECT_FALSE(Near(afterShort, {0, 0, 4}));
  world.Step(0.5f);
  const engine::Ray ray = cam->ScreenPointToRay({960, 540, 0});
  EXPECT_TRUE(Near(panel->GetTransform().GetPosition(), ray.origin + ray.direction * 4));
}

TEST_F(ShellViews, AMarkFollowsItsObjectAtAScreenAlignedOffset) {
  cam->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  SceneObject* target = SceneObject::Create("target");
  target->GetTransform().SetPosition({1, 2, 3});
  SceneObject* markObject = SceneObject::Create("mark");
  auto* mark = markObject->AddComponent<UIObjectMark3D>();
  // Far from the target, so a mark that moved too early would be noticed.
  markObject->GetTransform().SetPosition({9, 9, 9});
  world.Step(0.02f);
  EXPECT_TRUE(Near(markObject->GetTransform().GetPosition(), {9, 9, 9}));  // nothing attached

  mark->m_attachedObj = &target->GetTransform();
  // The offset is measured along the camera's right and up: (1, 2, 3) plus 1 along (0, 0, -1) plus
  // 0.5 along (0, 1, 0) gives (1, 2.5, 2).
  mark->m_offset = {1, 0.5f};
  world.Step(0.02f);
  // The camera's right is -z after turning 90 degrees about y.
  EXPECT_TRUE(Near(markObject->GetTransform().GetPosition(), {1, 2.5f, 2}));
  EXPECT_TRUE(Near(markObject->GetTransform().GetForward(), cam->GetTransform().GetForward()));
}

TEST_F(ShellViews, AboutDialogLoadingBackgroundAndUnwrapDefaults) {
  SceneObject* viewObject = SceneObject::Create("about");
  auto* view = viewObject->AddComponent<AboutProgramView>();
  view->panel = SceneObject::Create("aboutPanel");
  view->panel->SetActive(false);
  view->buildVersion = SceneObject::Create("label")->AddComponent<engine::ui::Text>();
  auto* controller = SceneObject::Create("aboutButton")->AddComponent<AboutProgramController>();
  controller->aboutProgramView = view;
  controller->Show();
  EXPECT_TRUE(view->IsShowen());
  EXPECT_EQ(view->buildVersion->GetText(), FurnitureData::BuildVersion);

  auto* background = SceneObject::Create("bg")->AddComponent<engine::ui::Image>();
  auto* loading = SceneObject::Create("loading")->AddComponent<LoadingView>();
  loading->background = background;
  // The first argument becomes the alpha of the background, the second decides whether it catches
  // clicks meant for what lies behind it.
  loading->InitBackground(0.25f, false);
  EXPECT_FLOAT_EQ(background->GetColor().a, 0.25f);
  EXPECT_FALSE(background->GetRaycastTarget());
  loading->InitBackground(1, true);
  EXPECT_TRUE(background->GetRaycastTarget());

  UnwrapParamRuntime unwrap;
  UnwrapParamRuntime::SetDefaults(unwrap);
  EXPECT_FLOAT_EQ(unwrap.angleError, 0.08f);
  EXPECT_FLOAT_EQ(unwrap.areaError, 0.15f);
  EXPECT_FLOAT_EQ(unwrap.hardAngle, 88);
  // 0.00390625 is 1/256, which a float holds exactly, so plain equality is enough here.
  EXPECT_EQ(unwrap.packMargin, 0.00390625f);
}

}  // namespace
