// The pointer's shape through the program's own start scene (headless): over a button it is the
// desktop's hand, over an input field its text beam, back on the room's view the arrow, and while
// the left button drags over the view the move shape until it is let go.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/toolkit/CursorManager.h"
#include "ui/toolkit/MouseController.h"

namespace app_pointer_shapes_road_test_file {
namespace {

using namespace DuduverudIzeriv;
using engine::SystemCursor;
using testing_support::StartSceneFixture;

TEST(PointerShapesRoad, ButtonsShowTheHandFieldsTheBeamAndTheViewTheArrow) {
  ASSERT_FALSE(testing_support::DemoContentPack::Folder().empty()) << testing_support::DemoContentPack::Error();
  testing_support::ContentRootScope root(testing_support::DemoContentPack::Folder().string());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  engine::World& world = engine::World::Current();
  // The catalog column and its search field are shown once the catalogs are in.
  auto searchField = [&world]() -> engine::SceneObject* {
    for (engine::ui::InputField* f : world.FindObjectsOfType<engine::ui::InputField>(false))
      if (f->GetSceneObject().GetName() == "SearchInput") return &f->GetSceneObject();
    return nullptr;
  };
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return searchField() != nullptr; }, 300))
      << "the catalog's search field never showed";
  program.Frames(5);
  ASSERT_NE(world.FindObjectOfType<MouseManager::MouseController>(true), nullptr);
  // Every button and field of the built screens carries its helper.
  for (engine::ui::Button* button : world.FindObjectsOfType<engine::ui::Button>(true))
    ASSERT_NE(button->GetSceneObject().GetComponent<MouseManager::ButtonPointerHelper>(), nullptr)
        << button->GetSceneObject().GetName();
  for (engine::ui::InputField* field : world.FindObjectsOfType<engine::ui::InputField>(true))
    ASSERT_NE(field->GetSceneObject().GetComponent<MouseManager::InputPointerHelper>(), nullptr)
        << field->GetSceneObject().GetName();

  engine::SceneObject* button = engine::SceneObject::Find("ScreenShot");
  engine::SceneObject* field = searchField();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(field, nullptr);
  const engine::Vector2 view(760, 360);  // the room's view, clear of the panels
  program.Play(testing_support::Move(testing_support::Centre(*button)) + "wait 2\n", 4);
  EXPECT_EQ(engine::Cursor::GetSystemCursor(), SystemCursor::Hand) << "over the toolbar's button";
  program.Play(testing_support::Move(testing_support::Centre(*field)) + "wait 2\n", 4);
  EXPECT_EQ(engine::Cursor::GetSystemCursor(), SystemCursor::IBeam) << "over the search field";
  program.Play(testing_support::Move(view) + "wait 2\n", 4);
  EXPECT_EQ(engine::Cursor::GetSystemCursor(), SystemCursor::Arrow) << "back over the view";
  program.Play(testing_support::Move(view) + "wait 1\ndown 0\nwait 1\n" + testing_support::Move(view + engine::Vector2(30, 0)) +
                   "wait 1\n",
               2);
  EXPECT_EQ(engine::Cursor::GetSystemCursor(), SystemCursor::SizeAll) << "while the left button drags over the view";
  program.Play("up 0\nwait 2\n", 3);
  EXPECT_EQ(engine::Cursor::GetSystemCursor(), SystemCursor::Arrow) << "let go";
}

TEST(PointerShapesRoad, ACatalogCardSetsTheHandAsThePointersVisualState) {
  ASSERT_FALSE(testing_support::DemoContentPack::Folder().empty()) << testing_support::DemoContentPack::Error();
  testing_support::ContentRootScope root(testing_support::DemoContentPack::Folder().string());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  CursorManager* cursors = CursorManager::Inst();
  ASSERT_NE(cursors, nullptr);
  FurnitureItem* card = testing_support::OpenCatalogCard(program, "Спальня", "Разное", "Кровать");
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->GetComponent<CursorSetter>(), nullptr);
  program.Play(testing_support::Move(testing_support::Centre(card->GetSceneObject())) + "wait 2\n", 4);
  ASSERT_TRUE(cursors->currentState.has_value());
  EXPECT_EQ(cursors->currentState->stateType, CursorVisualType::Hand) << "over a card";
  // The manager draws nothing of its states (its mode none): the system's own hand shows.
  EXPECT_EQ(cursors->cursorMode, CursorManager::kModeNone);
}

}  // namespace
}  // namespace app_pointer_shapes_road_test_file
