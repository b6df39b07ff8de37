/*
 * Runs the toolkit's cursor code in a live World with simulated input and reads the resulting
 * cursor back from the engine's input state. The fixture sets up a canvas with one small panel, so
 * a pointer position decides between scene and UI. One test takes MouseController through button
 * presses, moves between scene and panel, and the pointer helpers; the other takes CursorManager
 * through its pointer images and its modes. Textures carry names so that the checks can compare
 * text. Input given to the driver counts only after the next world.Step.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/CursorManager.h"
#include "ui/toolkit/MouseController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::SceneObject;

class Cursors : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    SceneObject& panel = engine::ui::CreateUIObject("panel", &canvas->GetTransform());
    auto* rt = panel.GetComponent<engine::ui::RectTransform>();
    // With anchors and pivot at zero the panel covers 0 to 100 on both axes from the canvas
    // origin, so {50, 50} is on it and {500, 500} is over the scene.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({100, 100});
    panel.AddComponent<engine::ui::Image>();
  }
  static engine::Texture2D* Tex(const char* name) {
    // The uneven size matters to the hot spot check: half of 32 by 16 is (16, 8), which would show
    // swapped axes.
    engine::Texture2D* t = engine::Texture2D::Create(32, 16);
    t->SetName(name);
    return t;
  }
  // With no cursor texture set this gives "none", so a missing cursor shows up as a readable
  // mismatch and not as a null dereference.
  std::string CursorName() const {
    const engine::Object* o = engine::Input::State().CursorTexture().Get();
    return o ? o->GetName() : "none";
  }

  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(Cursors, MouseButtonsOverTheSceneAndLeavingOntoAPanel) {
  auto* mouse = SceneObject::Create("mouse")->AddComponent<MouseManager::MouseController>();
  mouse->leftCursorTexture = Tex("left");
  mouse->rightCursorTexture = Tex("right");
  mouse->defaultCursorTexture = Tex("default");
  mouse->targetCursorTexture = Tex("target");
  mouse->inputCursorTexture = Tex("input");
  mouse->hotSpot = {3, 4};
  drive.MoveMouse({500, 500});
  world.Step(0.02f);

  // Both buttons go down in the same frame, so the check shows which one wins.
  drive.MouseDown(0);
  drive.MouseDown(1);
  world.Step(0.02f);
  EXPECT_EQ(CursorName(), "right");  // the right button is tested last
  EXPECT_EQ(engine::Input::State().CursorHotSpot(), engine::Vector2(3, 4));
  // Letting go of the left button gives the default cursor for one frame although the right one is
  // still held; the frame after that brings "right" back.
  drive.MouseUp(0);
  world.Step(0.02f);
  EXPECT_EQ(CursorName(), "default");

  // Still holding the right button, the pointer moves onto the panel: the default cursor once.
  world.Step(0.02f);
  EXPECT_EQ(CursorName(), "right");
  drive.MoveMouse({50, 50});
  world.Step(0.02f);
  EXPECT_EQ(CursorName(), "default");
  // UIEnter is false while the pointer is on the panel and true after a frame over the scene, as
  // the checks further down show.
  EXPECT_FALSE(mouse->UIEnter);

  auto* button = SceneObject::Create("b")->AddComponent<MouseManager::ButtonPointerHelper>();
  auto* input = SceneObject::Create("i")->AddComponent<MouseManager::InputPointerHelper>();
  world.Step(0.02f);
  // The handlers are called directly with an empty event, so these cursor changes need neither a
  // raycast nor a frame.
  engine::ui::PointerEventData data;
  button->OnPointerEnter(data);
  EXPECT_EQ(CursorName(), "target");
  button->OnPointerExit(data);
  EXPECT_EQ(CursorName(), "default");
  input->OnPointerEnter(data);
  EXPECT_EQ(CursorName(), "input");

  // From the scene with no button held straight onto a button: the button's cursor stays.
  input->OnPointerExit(data);
  drive.MoveMouse({500, 500});
  drive.MouseUp(1);
  world.Step(0.02f);
  EXPECT_EQ(CursorName(), "default");
  EXPECT_TRUE(mouse->UIEnter);
  // The enter call comes before the frame in which the pointer reaches the panel. That frame must
  // not put the default cursor over "target", unlike the earlier move with the right button held.
  button->OnPointerEnter(data);
  drive.MoveMouse({50, 50});
  world.Step(0.02f);
  EXPECT_EQ(CursorName(), "target");
  EXPECT_FALSE(mouse->UIEnter);
}

TEST_F(Cursors, PointerImagesAndVisualStates) {
  SceneObject& imageObject = engine::ui::CreateUIObject("cursor", &canvas->GetTransform());
  auto* image = imageObject.AddComponent<engine::ui::Image>();
  SceneObject* managerObject = SceneObject::Create("cursors");
  // The object stays inactive while its fields are filled, so the manager is activated with its
  // image, canvas and states already in place.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<CursorManager>();
  manager->cursorImage = image;
  manager->canvas = canvas;
  manager->pointerImages = {std::make_shared<engine::ui::Sprite>(), std::make_shared<engine::ui::Sprite>()};
  manager->cross.stateType = CursorVisualType::Cross;
  manager->hand.stateType = CursorVisualType::Hand;
  manager->hand.cursorTexture = Tex("hand");
  manager->eye.stateType = CursorVisualType::Eye;
  managerObject->SetActive(true);
  EXPECT_EQ(CursorManager::Inst(), manager);
  // The setter checks below rely on this starting mode, since nothing changes cursorMode before
  // them.
  EXPECT_EQ(manager->cursorMode, CursorManager::kModeNone);

  // Two sprites make 0 and 1 the valid indices. Index 2 is one past the end and follows a shown
  // case, so it proves that the image is switched off again.
  struct Case {
    int index;
    bool shown;
  } cases[] = {{0, true}, {1, true}, {2, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    manager->DrawCursorIcon(c.index);
    EXPECT_EQ(image->IsEnabled(), c.shown);
    if (c.shown) {
      // The cast runs only for shown cases, so -1 is never turned into a huge index.
      EXPECT_EQ(image->GetSprite(), manager->pointerImages[static_cast<std::size_t>(c.index)]);
    }
  }

  // Mode 2 records the state and a reset keeps it.
  auto* setter = SceneObject::Create("setter")->AddComponent<CursorSetter>();
  setter->type = CursorVisualType::Eye;
  engine::ui::PointerEventData data;
  setter->OnPointerEnter(data);
  // An assertion and not an expectation, because the next lines dereference the optional.
  ASSERT_TRUE(manager->currentState.has_value());
  EXPECT_EQ(manager->currentState->stateType, CursorVisualType::Eye);
  setter->OnPointerExit(data);
  EXPECT_EQ(manager->currentState->stateType, CursorVisualType::Eye);

  // Mode 1 sets the state's texture as the system cursor, hot spot at its centre, then falls back.
  manager->cursorMode = CursorManager::kModeSystemCursor;
  CursorManager::SetVisualType(CursorVisualType::Hand);
  EXPECT_EQ(CursorName(), "hand");
  EXPECT_EQ(engine::Input::State().CursorHotSpot(), engine::Vector2(16, 8));
  // Only the recorded state falls back to Default; the input state still holds the hand texture.
  EXPECT_EQ(manager->currentState->stateType, CursorVisualType::Default);

  // Mode 0 hides the system cursor while a state other than the default is current.
  manager->cursorMode = CursorManager::kModeCanvas;
  CursorManager::SetVisualType(CursorVisualType::Cross);
  world.Step(0.02f);
  EXPECT_FALSE(engine::Cursor::IsVisible());
  EXPECT_TRUE(image->IsEnabled());
  manager->SetEnabled(false);  // disabling resets
  EXPECT_TRUE(engine::Cursor::IsVisible());
  EXPECT_FALSE(image->IsEnabled());
  EXPECT_EQ(manager->currentState->stateType, CursorVisualType::Default);
}

}  // namespace
