// The catalog drag: the object is made on the first frame over the scene, stays hidden until a
// placement ray in front of the camera meets a surface, then follows the pointer; drop-only kinds
// are made at the drop.
#include "plan/PlanArea.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

class CatalogDragTest : public InputTest {
 protected:
  CatalogDragTest() {
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
  }
  // The item's card dragged in, its model delivered and let go: `piece` is the piece set down.
  void SetDownAPiece(RoomObject*& piece) {
    drive.MoveMouse({500, 100});
    Frame();
    editor->OnDraggingObjectToCreate(&item);
    piece = editor->CurrentRoomObject.Get();
    ASSERT_NE(piece, nullptr);
    DeliverModel(item.GetUrl());
    Frame();
    Frame();
    editor->OnDraggingObjectToCreate(&item);
    editor->OnSetObjectToScene(&item);
    editor->OnCancelDraggingObject(&item);
  }

  PlanArea* area = nullptr;
  Furniture item{"Стул", Size()};
};

TEST_F(CatalogDragTest, TheObjectStaysHiddenUntilASurfaceIsInFrontOfTheCamera) {
  engine::Object::DestroyImmediate(wall);  // the camera looks along +z at nothing
  engine::Object::DestroyImmediate(ceiling);
  drive.MoveMouse({500, 100});
  Frame();
  editor->OnDraggingObjectToCreate(&item);
  editor->OnDraggingObjectToCreate(&item);  // still one object
  Frame();
  RoomObject* ro = editor->CurrentRoomObject.Get();
  ASSERT_NE(ro, nullptr);
  EXPECT_EQ(area->GetSceneObject().GetComponentsInChildren<RoomObject>(true).size(), 1u);
  editor->OnDraggingObjectToCreate(&item);
  EXPECT_FALSE(ro->GetSceneObject().ActiveSelf());
  wall = Surface("wall", RoomManager::WallTag, {0, 1.5f, 5}, {40, 6, 0.1f});
  editor->OnDraggingObjectToCreate(&item);
  EXPECT_FALSE(ro->GetSceneObject().ActiveSelf());  // its model has not come yet
  DeliverModel(item.GetUrl());
  Frame();
  Frame();
  EXPECT_FALSE(ro->GetSceneObject().ActiveSelf());
  editor->OnDraggingObjectToCreate(&item);
  EXPECT_TRUE(ro->GetSceneObject().ActiveSelf());
  const Vector3 before = ro->GetTransform().GetPosition();
  drive.MoveMouse({700, 100});
  Frame();
  editor->OnDraggingObjectToCreate(&item);
  EXPECT_GT((ro->GetTransform().GetPosition() - before).SqrMagnitude(), 0.01f);  // follows the pointer
  editor->OnSetObjectToScene(&item);
  editor->OnCancelDraggingObject(&item);
  EXPECT_TRUE(ro->GetSceneObject().ActiveSelf());
}

// How a card's drag ends: where the piece made for it stands, or that it is gone.
TEST_F(CatalogDragTest, TheDropSetsThePieceWhereThePointerIsLetGoOrTakesItAway) {
  struct Case {
    const char* name;
    bool modelBeforeTheDrop;  // delivered and followed the pointer before the drop
    bool dropped;          // let go over the scene (else over a panel, or called off)
    bool surfaceUnder;     // a surface under the release point
    bool stays;
  };
  const Case cases[] = {
      {"let go on the floor, model in", true, true, true, true},
      {"let go over no surface", true, true, false, false},
      {"let go over a panel or called off", true, false, true, false},
      {"called off before the model came", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->OnChangeCurrentSelection(nullptr, false);
    Furniture piece("Стол", Size());
    piece.linkModelName = std::string("table-") + c.name;
    drive.MoveMouse({300, 100});
    Frame();
    editor->OnDraggingObjectToCreate(&piece);
    const engine::Handle<RoomObject> made(editor->CurrentRoomObject.Get());
    ASSERT_TRUE(made.Exists());
    if (c.modelBeforeTheDrop) {
      DeliverModel(piece.GetUrl());
      Frame();
      Frame();
      editor->OnDraggingObjectToCreate(&piece);  // it follows the pointer on the left
      ASSERT_LT(made->GetTransform().GetPosition().x, -0.5f);
    }
    // Let go on the right, with no drag frame between: the drop reads the release point.
    drive.MoveMouse({700, 100});
    Frame();
    if (!c.surfaceUnder) engine::Object::DestroyImmediate(floorSlab);
    if (c.dropped) editor->OnSetObjectToScene(&piece);
    editor->OnCancelDraggingObject(&piece);
    if (!c.modelBeforeTheDrop) {
      drive.MoveMouse({100, 400});  // the pointer has gone elsewhere when the model comes
      Frame();
      DeliverModel(piece.GetUrl());
      Frame();
      Frame();
    }
    EXPECT_EQ(made.Exists(), c.stays);
    if (c.stays && made.Exists()) {
      EXPECT_TRUE(made->GetSceneObject().ActiveSelf());
      EXPECT_GT(made->GetTransform().GetPosition().x, 0.5f) << "where it was let go";
      EXPECT_NEAR(made->GetTransform().GetPosition().y, 0.5f, 0.05f) << "standing on the floor";
    }
    if (!c.surfaceUnder) floorSlab = Surface("floor", RoomManager::FloorTag, {0, -0.05f, 0}, {40, 0.1f, 40});
  }
}

// A kitchen set's card: its kit is made on the first frame over the scene and set up once, where
// it is let go, whether its model comes while it is dragged or after the drop.
TEST_F(CatalogDragTest, AKitchenSetIsSetUpOnceWhereItIsLetGoHoweverSoonItsModelComes) {
  for (const bool modelBeforeTheDrop : {true, false}) {
    SCOPED_TRACE(modelBeforeTheDrop ? "model while dragged" : "model after the drop");
    editor->OnChangeCurrentSelection(nullptr, false);
    Furniture set("Кухонный гарнитур", Size());
    set.type = FurnitureType::ModularKitchen;
    set.linkModelName = modelBeforeTheDrop ? "set-early" : "set-late";
    drive.MoveMouse({300, 100});
    Frame();
    editor->OnDraggingObjectToCreate(&set);
    const engine::Handle<RoomObject> made(editor->CurrentRoomObject.Get());
    ASSERT_NE(dynamic_cast<ComplexObject*>(made.Get()), nullptr);
    if (modelBeforeTheDrop) {
      DeliverModel(set.GetUrl());
      Frame();
      Frame();
      editor->OnDraggingObjectToCreate(&set);
      Frame();
    }
    drive.MoveMouse({700, 100});
    Frame();
    editor->OnSetObjectToScene(&set);
    editor->OnCancelDraggingObject(&set);
    if (!modelBeforeTheDrop) DeliverModel(set.GetUrl());
    for (int i = 0; i < 4; ++i) Frame();

    std::size_t kits = 0;
    for (ComplexObject* co : area->GetSceneObject().GetComponentsInChildren<ComplexObject>(true))
      kits += co->furnitureController.Exists() && co->furnitureController->furnitureModel == &set;
    EXPECT_EQ(kits, 1u) << "one set, not a second one made at the drop";
    ASSERT_TRUE(made.Exists());
    EXPECT_TRUE(made->GetSceneObject().ActiveSelf());
    EXPECT_EQ(editor->CurrentRoomObject.Get(), made.Get()) << "the set stands selected";
    EXPECT_GT(made->GetTransform().GetPosition().x, 0.5f) << "where it was let go";
    editor->OnChangeCurrentSelection(nullptr, false);
    for (ComplexObject* co : area->GetSceneObject().GetComponentsInChildren<ComplexObject>(true))
      engine::Object::DestroyImmediate(&co->GetSceneObject());
  }
}

// A simple piece's card: its piece is set up once (one creation recorded, one row in the room's
// list), where it is let go, whether its model comes while the card is dragged or after the drop;
// set up, it stays selected, and a click on it selects it again once it has been let go.
TEST_F(CatalogDragTest, ASimplePieceIsSetUpOnceWhereItIsLetGoAndIsSelectableAfter) {
  RecordingObjectCommands commands;
  Provider<IObjectCommands>::Set([&commands]() -> IObjectCommands* { return &commands; });
  int listed = 0;
  editor->onAddRoomObject.Add([&listed](FurnitureController*) { ++listed; });
  for (const bool modelBeforeTheDrop : {true, false}) {
    SCOPED_TRACE(modelBeforeTheDrop ? "model while dragged" : "model after the drop");
    editor->OnChangeCurrentSelection(nullptr, false);
    commands.created.clear();
    listed = 0;
    const std::string name = modelBeforeTheDrop ? "Тумба" : "Полка";
    Furniture piece(name, Size());
    piece.linkModelName = modelBeforeTheDrop ? "stand-early" : "shelf-late";
    drive.MoveMouse({300, 100});
    Frame();
    editor->OnDraggingObjectToCreate(&piece);
    const engine::Handle<RoomObject> made(editor->CurrentRoomObject.Get());
    ASSERT_TRUE(made.Exists());
    if (modelBeforeTheDrop) {
      DeliverModel(piece.GetUrl());
      for (int i = 0; i < 3; ++i) {
        Frame();
        editor->OnDraggingObjectToCreate(&piece);  // it shows and follows the pointer on the left
      }
      ASSERT_TRUE(made->GetSceneObject().ActiveSelf());
      EXPECT_LT(made->GetTransform().GetPosition().x, -0.5f);
      EXPECT_TRUE(commands.created.empty()) << "not set up while its card is still dragged";
      EXPECT_EQ(listed, 0);
    }
    drive.MoveMouse({700, 100});
    Frame();
    editor->OnSetObjectToScene(&piece);
    editor->OnCancelDraggingObject(&piece);
    if (!modelBeforeTheDrop) {
      drive.MoveMouse({100, 400});  // the pointer has gone elsewhere when the model comes
      Frame();
      DeliverModel(piece.GetUrl());
    }
    for (int i = 0; i < 4; ++i) Frame();

    ASSERT_TRUE(made.Exists());
    EXPECT_EQ(commands.created, std::vector<std::string>{name}) << "one creation";
    EXPECT_EQ(listed, 1) << "one entry in the room's list";
    EXPECT_EQ(area->GetSceneObject().GetComponentsInChildren<RoomObject>(true).size(), 1u);
    EXPECT_TRUE(made->GetSceneObject().ActiveSelf());
    EXPECT_EQ(editor->CurrentRoomObject.Get(), made.Get()) << "it stands selected";
    const Vector3 at = made->GetTransform().GetPosition();
    EXPECT_GT(at.x, 0.5f) << "where it was let go";
    EXPECT_NEAR(at.y, 0.5f, 0.05f) << "standing on the floor";

    // Let go of (a click on the floor beside it), then a click on it selects it.
    const Vector3 onIt = cam->WorldToScreenPoint(at);
    const Vector3 beside = cam->WorldToScreenPoint(at + Vector3(-2.5f, -0.5f, 0));
    const auto click = [this](const Vector3& point) {
      drive.MoveMouse({point.x, point.y});
      drive.MouseDown(0);
      Frame();
      drive.MouseUp(0);
      Frame();
    };
    click(beside);
    EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr) << "a click beside it lets it go";
    click(onIt);
    EXPECT_EQ(editor->CurrentRoomObject.Get(), made.Get()) << "a click on it selects it";
    EXPECT_EQ(made->GetTransform().GetPosition(), at);
    editor->OnChangeCurrentSelection(nullptr, false);
    engine::Object::DestroyImmediate(&made->GetSceneObject());
    for (int i = 0; i < 2; ++i) Frame();
  }
  Provider<IObjectCommands>::Set(nullptr);
}

TEST_F(CatalogDragTest, DropOnlyKindsAreMadeAtTheDrop) {
  item.type = FurnitureType::Complex;  // with nothing selected
  editor->OnDraggingObjectToCreate(&item);
  Frame();
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  EXPECT_TRUE(area->GetSceneObject().GetComponentsInChildren<RoomObject>(true).empty());
  editor->OnSetObjectToScene(&item);
  Frame();
  EXPECT_NE(editor->CurrentRoomObject.Get(), nullptr);
}

TEST_F(CatalogDragTest, AFailedModelEndsTheDrag) {
  editor->OnDraggingObjectToCreate(&item);
  ASSERT_NE(editor->CurrentRoomObject.Get(), nullptr);
  editor->CurrentRoomObject->BundleError = true;
  int resets = 0;
  struct Host : RecordingHost {
    int* resets;
    void ResetCatalogDragging() override { ++*resets; }
  } dragHost;
  dragHost.resets = &resets;
  Provider<IRoomEditorHost>::Set([&dragHost]() -> IRoomEditorHost* { return &dragHost; });
  editor->OnDraggingObjectToCreate(&item);
  EXPECT_EQ(resets, 1);
  Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &host; });
}

TEST_F(CatalogDragTest, ANewCardDraggedInLeavesThePieceSelectedBeforeWhereItIs) {
  RoomObject* first = nullptr;
  ASSERT_NO_FATAL_FAILURE(SetDownAPiece(first));
  ASSERT_EQ(editor->CurrentRoomObject.Get(), first) << "the set-down piece stays selected";
  const Vector3 at = first->GetTransform().GetPosition();

  // The next card's drag: a second piece follows the pointer; the first stays put.
  Furniture table("Стол", Size());
  drive.MoveMouse({700, 100});
  Frame();
  editor->OnDraggingObjectToCreate(&table);
  RoomObject* second = editor->CurrentRoomObject.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(first->GetTransform().GetPosition(), at);
  EXPECT_EQ(area->GetSceneObject().GetComponentsInChildren<RoomObject>(true).size(), 2u);
}

// A card made only at the drop (a wardrobe) dragged while a piece is selected: the selection goes,
// the card's drag does not (resetting it left the drop without an item, and nothing was made).
TEST_F(CatalogDragTest, ADropOnlyCardDraggedWhileAPieceIsSelectedKeepsItsDrag) {
  RoomObject* first = nullptr;
  ASSERT_NO_FATAL_FAILURE(SetDownAPiece(first));
  ASSERT_EQ(editor->CurrentRoomObject.Get(), first);
  const Vector3 at = first->GetTransform().GetPosition();

  int resets = 0;
  struct Host : RecordingHost {
    int* resets;
    void ResetCatalogDragging() override { ++*resets; }
    void ResetDraggedItem() override { ++*resets; }
  } dragHost;
  dragHost.resets = &resets;
  Provider<IRoomEditorHost>::Set([&dragHost]() -> IRoomEditorHost* { return &dragHost; });
  Furniture wardrobe("Шкаф-купе", Size());
  wardrobe.type = FurnitureType::ModularCupboard;
  drive.MoveMouse({700, 100});
  Frame();
  editor->OnDraggingObjectToCreate(&wardrobe);
  editor->OnDraggingObjectToCreate(&wardrobe);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr) << "the piece selected before is let go";
  EXPECT_EQ(resets, 0) << "the wardrobe's card stays the drag's";
  EXPECT_EQ(first->GetTransform().GetPosition(), at);
  EXPECT_EQ(area->GetSceneObject().GetComponentsInChildren<RoomObject>(true).size(), 1u) << "nothing made before the drop";
  // Letting the selection go otherwise still ends a drag.
  editor->OnChangeCurrentSelection(first, false);
  editor->OnChangeCurrentSelection(nullptr, false);
  EXPECT_EQ(resets, 1);
  Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &host; });
}

}  // namespace
}  // namespace editor_test
