// Tests of sizes, typed moves and turns, the widths of a composite's children, binding children
// to catalog elements, the facade hinge side with its mirroring, and the renderer cache of the
// visibility test.

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/furniture/FurnitureTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using testing::FakeCalculator;
using testing::FakeFacade;
using testing::FakeRoomObject;

// Drives a furniture component through its public setters and compares the result with what the
// fake room object recorded as calls and undo commands. Sizes of a composite are measured over
// children attached in the test, and catalog elements are bound to children by name.
// FacadeSideTest extends this fixture with a tween and doors built in code, so that the hinge side
// can be found from positions and mirrored. The last test destroys and adds models between
// visibility checks. The catalog item is a fixture member, because the controller reads it through
// a pointer after Init.
class FurnitureCompositionTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture item;

  // Adds the room object before the controller and on the same scene object, so that the
  // controller has it to find. A parent only sets the place in the hierarchy: the piece does not
  // enter the parent's list of children until AttachChild or SetChilds is called. A null roOut is
  // skipped.
  FurnitureController* Placed(const std::string& name, FakeRoomObject** roOut = nullptr, engine::Transform* parent = nullptr) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    if (parent) o->GetTransform().SetParent(parent, false);
    auto* ro = o->AddComponent<FakeRoomObject>();
    if (roOut) *roOut = ro;
    return o->AddComponent<FurnitureController>();
  }
};

TEST_F(FurnitureCompositionTest, SetSizeAddsTheCatalogOffsetOrTheRoomObjectsScaleOffset) {
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = Placed("Шкаф", &ro);
  // The offset is ordered width, height, length. It is set before Init, and the expected sizes
  // below are the requested ones plus these values.
  item.size.offset = {0.01f, 0.02f, 0.03f};
  fc->Init(&item);
  int sizeChanged = 0, priced = 0;
  fc->onSizeChanged = [&] { ++sizeChanged; };
  fc->onUpdatePrice.Add([&](FurnitureController*) { ++priced; });
  // BaseSize takes height first, then width and length. The width becomes 0.6 + 0.01 = 0.61, the
  // height 0.7 + 0.02 = 0.72 and the length 0.5 + 0.03 = 0.53.
  fc->SetSize(BaseSize(0.7f, 0.6f, 0.5f));
  EXPECT_FLOAT_EQ(fc->currentSize.width, 0.61f);
  EXPECT_FLOAT_EQ(fc->currentSize.height, 0.72f);
  EXPECT_FLOAT_EQ(fc->currentSize.length, 0.53f);
  EXPECT_EQ(ro->calls, (std::vector<std::string>{"SetScale"}));
  // A room object's own scale offset replaces the catalog offset and is not added to it. The width
  // is now 0.6 + 0.1 = 0.7, and the height stays 0.7 where the catalog offset would give 0.72.
  ro->scaleOffset = {0.1f, 0, 0};
  fc->SetSize(BaseSize(0.7f, 0.6f, 0.5f));
  EXPECT_FLOAT_EQ(fc->currentSize.width, 0.7f);
  EXPECT_FLOAT_EQ(fc->currentSize.height, 0.7f);
  // Each SetSize raises both callbacks once, also the second one, which asks for the same base
  // size as the first.
  EXPECT_EQ(sizeChanged, 2);
  EXPECT_EQ(priced, 2);
}

TEST_F(FurnitureCompositionTest, TypedCoordinatesAndAnglesAreUndoableAndOnlyXLeavesTheBounds) {
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = Placed("Стол", &ro);
  fc->SetPositionX(2.0f);
  fc->SetPositionY(0.5f);
  fc->SetRotationY(90.0f);
  // Three edits leave two entries here: the X edit moves without the stick flag, the Y edit moves
  // with it, and the turn shows up among the commands instead.
  EXPECT_EQ(ro->calls, (std::vector<std::string>{"Move", "Move+Stick"}));
  ASSERT_EQ(ro->commands.size(), 3u);
  EXPECT_EQ(ro->commands[0].kind, "Move");
  EXPECT_EQ(ro->commands[0].to, engine::Vector3(2, 0, 0));
  // The second move starts where the first one ended, so undoing the commands one by one goes back
  // through each typed value.
  EXPECT_EQ(ro->commands[1].from, engine::Vector3(2, 0, 0));
  EXPECT_EQ(ro->commands[1].to, engine::Vector3(2, 0.5f, 0));
  EXPECT_EQ(ro->commands[2].kind, "Rotate");
  EXPECT_EQ(ro->rotation, engine::Vector3(0, 90, 0));
  // The box of the room object (the scene's room object is one) gives the size typed into.
  struct Box : engine::Component, IFurnitureBox {
    // Filled in after AddComponent, which default-constructs the box. It must be set before
    // BoxLocalSize is called, because the size is read through it.
    FakeRoomObject* ro = nullptr;
    engine::Component& BoxComponent() override { return *this; }
    engine::Vector3 BoxLocalSize() const override { return ro->size; }
    void SetBoxScale(float, float, float) override {}
  };
  engine::SceneObject* model = engine::SceneObject::Create("Модель");
  model->GetTransform().SetParent(&fc->GetTransform(), false);
  model->AddComponent<Box>()->ro = ro;
  // The box is handed to the controller directly, and SetSizeX needs a current size to start from.
  fc->boxObject = model->GetComponent<Box>();
  fc->SetSizeX(1.5f);
  ASSERT_EQ(ro->commands.size(), 4u);
  EXPECT_EQ(ro->commands[3].kind, "Scale");
  EXPECT_EQ(ro->commands[3].from, engine::Vector3(1, 1, 1));
  // Only the typed axis changes, from 1 to 1.5. The other two sizes are carried over into the
  // command.
  EXPECT_EQ(ro->commands[3].to, engine::Vector3(1.5f, 1, 1));

  SCOPED_TRACE("without a room object nothing moves");
  engine::SceneObject* loose = engine::SceneObject::Create("Без объекта");
  auto* alone = loose->AddComponent<FurnitureController>();
  // The setters work through the room object and do not fall back on writing the transform, so the
  // position stays at the origin.
  alone->SetPositionX(3.0f);
  alone->SetRotationX(10.0f);
  EXPECT_EQ(loose->GetTransform().GetPosition(), engine::Vector3());
}

// The four children have summed floor widths of 0.6 + 0.8 + 1.4 = 2.8, the tabletop included, and
// one wall module of 2.5. The composite itself is 2.0 wide, which matters for the largest size
// further down.
TEST_F(FurnitureCompositionTest, ChildWidthsFollowTheLayerAndTheExcludedName) {
  FakeRoomObject* rootRo = nullptr;
  FurnitureController* root = Placed("Кухня", &rootRo);
  rootRo->size = {2.0f, 2.2f, 0.6f};
  Furniture floorItem, wallItem, tabletop;
  floorItem.name = "Напольный";
  wallItem.name = "Навесной";
  wallItem.layer = FurniturePlacementLayer::Wall;
  // Upper case on purpose: the queries below pass the name in lower case and still have to exclude
  // this piece.
  tabletop.name = "СТОЛЕШНИЦА 38";
  struct Child {
    Furniture* item;
    float width;
  };
  for (Child c : {Child{&floorItem, 0.6f}, Child{&floorItem, 0.8f}, Child{&wallItem, 2.5f}, Child{&tabletop, 1.4f}}) {
    FakeRoomObject* ro = nullptr;
    FurnitureController* fc = Placed("Модуль", &ro, &root->GetTransform());
    ro->size = {c.width, 0.7f, 0.5f};
    fc->Init(c.item);
    // Size takes height first, while the room object's vector above starts with the width. It is
    // assigned after Init, so that a size worked out there does not replace the width of the case.
    fc->currentSize = Size(0.7f, c.width, 0.5f);
    root->AttachChild(fc, false);
  }
  EXPECT_FLOAT_EQ(root->GetSizeByChilds(FurniturePlacementLayer::Floor, "").width, 2.8f);
  // Leaving out the tabletop gives 0.6 + 0.8 = 1.4. With the wall layer included the next sum is
  // 1.4 + 2.5 = 3.9.
  EXPECT_FLOAT_EQ(root->GetSizeByChilds(FurniturePlacementLayer::Floor, "столешница").width, 1.4f);
  EXPECT_FLOAT_EQ(root->GetSizeByChilds(FurniturePlacementLayer::FloorWallObjects, "столешница").width, 3.9f);
  // Only the width is summed over the children. The height is the composite's own 2.2, not the 0.7
  // of its modules.
  EXPECT_FLOAT_EQ(root->GetSizeByChilds(FurniturePlacementLayer::Floor, "").height, 2.2f);
  // The wall modules (2.5) are wider than the whole item (2.0): the floor width stands for both.
  const Size& widest = root->GetMaxSizeByChilds("столешница");
  EXPECT_FLOAT_EQ(widest.width, 1.4f);
  // The length also comes from the composite's room object, 0.6, although each child is 0.5 long.
  EXPECT_FLOAT_EQ(widest.length, 0.6f);
  // The result is a reference to storage that the controller keeps, so a repeated call returns the
  // same address. A caller who needs an older value has to copy it.
  EXPECT_EQ(&root->GetMaxSizeByChilds("столешница"), &widest);

  // A copy of the piece reports the same sizes from sizes of its own.
  engine::SceneObject* copy = engine::SceneObject::Instantiate(root->GetSceneObject());
  auto* copied = copy->GetComponent<FurnitureController>();
  ASSERT_NE(copied, nullptr);
  const Size& copiedWidest = copied->GetMaxSizeByChilds("столешница");
  // Each controller must own its storage. If the copy wrote into the original's result, measuring
  // one piece would change a size still held for the other.
  EXPECT_NE(&copiedWidest, &widest);
  EXPECT_FLOAT_EQ(copiedWidest.width, 1.4f);
  EXPECT_FLOAT_EQ(root->GetSizeByChilds(FurniturePlacementLayer::Floor, "").width, 2.8f);
  // The call just above measured 2.8 on the same controller, and this reference still reads 1.4,
  // so the two methods do not write into one shared result.
  EXPECT_FLOAT_EQ(widest.width, 1.4f);

  FurnitureController* single = Placed("Шкаф");
  // Without children there is nothing to sum, and the piece's own current size is returned by
  // reference, not as a copy.
  EXPECT_EQ(&single->GetSizeByChilds(FurniturePlacementLayer::Floor, ""), &single->currentSize);
}

TEST_F(FurnitureCompositionTest, ChildrenAreBoundToTheFirstElementNamedInsideTheirName) {
  FurnitureController* root = Placed("Кухня");
  FurnitureController* a = Placed("Модуль_Шкаф 600(Clone)", nullptr, &root->GetTransform());
  FurnitureController* b = Placed("Другое", nullptr, &root->GetTransform());
  // Placed only parented the two pieces, so the list of children is still empty. SetChilds fills
  // it from the hierarchy, and the binding below works on that list.
  root->SetChilds();
  ASSERT_EQ(root->childs.size(), 2u);
  FurnitureElement cupboard, wide;
  cupboard.name = "Шкаф 600";
  wide.name = "Шкаф";
  // A null list is accepted and leaves the children unbound.
  root->InitChildsFurniture(nullptr);
  EXPECT_EQ(a->furnitureModel, nullptr);
  // The name of the first child contains both element names, so the order of this list decides:
  // the longer name stands first and wins. Put the other way round, the child would be bound to
  // the shorter one.
  std::vector<FurnitureElement*> elements{&cupboard, &wide};
  root->InitChildsFurniture(&elements);
  EXPECT_EQ(a->furnitureModel, &cupboard);
  EXPECT_FLOAT_EQ(a->currentSize.width, 1.0f);  // a zero catalog size takes the room object's
  EXPECT_EQ(b->furnitureModel, nullptr);

  FakeCalculator calculator;
  item.furnitureCalculator = &calculator;
  // The root needs its item before the next call, because the calculator passed down to the
  // children is the one of the root's item.
  root->Init(&item);
  root->SetChildsFurnitureCalculator();
  // The calculator is written into the catalog element, not into the child, so each piece bound to
  // that element gets it. The unbound second child has no element and is passed over.
  EXPECT_EQ(cupboard.furnitureCalculator, &calculator);
}

// A cupboard with one facade part and an animation whose tween holds the hinges. AddDoor appends
// to the tween's targets and to the part's facades together, so index i means the same door in
// both lists.
class FacadeSideTest : public FurnitureCompositionTest {
 protected:
  FurnitureController* fc = nullptr;
  FurnitureAnimation* animation = nullptr;
  TweenAnimation* tween = nullptr;
  FurnitureChangeblePart* part = nullptr;

  // The index follows the order of the AddDoor calls, and at() throws for a door that was not
  // added. The list must exist, which SetUp takes care of.
  AnimationTarget& Target(std::size_t i) { return *tween->additionalAnimationTargets->at(i); }

  void SetUp() override {
    fc = Placed("Шкаф");
    animation = fc->GetSceneObject().AddComponent<FurnitureAnimation>();
    tween = fc->GetSceneObject().AddComponent<TweenAnimation>();
    // The target list is optional. It is created empty here, because AddDoor appends to it without
    // a check.
    tween->additionalAnimationTargets.emplace();
    engine::SceneObject* group = engine::SceneObject::Create("Фасады");
    group->GetTransform().SetParent(&fc->GetTransform(), false);
    part = group->AddComponent<FurnitureChangeblePart>();
    part->isFacade = true;
    fc->AddChangableParts(part);
  }

  // A door whose hinge sits at `hingeX` in the door's frame, with a handle tagged "NotSkin".
  FakeFacade* AddDoor(float doorX, float hingeX) {
    engine::SceneObject* hinge = engine::SceneObject::Create("Петля");
    hinge->GetTransform().SetParent(&fc->GetTransform(), false);
    // The hinge is placed in the cupboard's frame, which sits at the origin. A door at 0.6 with
    // hingeX 0.3 gets its hinge at 0.9.
    hinge->GetTransform().SetLocalPosition({doorX + hingeX, 0, 0});
    engine::SceneObject* door = engine::SceneObject::Create("Дверь");
    door->GetTransform().SetParent(&hinge->GetTransform(), true);
    // A world position, set after parenting: the door ends up at doorX whatever the hinge's place
    // is, and the hinge lies at hingeX as seen from the door.
    door->GetTransform().SetPosition({doorX, 0, 0});
    engine::SceneObject* handle = engine::SceneObject::Create("Ручка");
    handle->SetTag("NotSkin");
    handle->GetTransform().SetParent(&door->GetTransform(), true);
    // Puts the handle on the side away from the hinge. For a door at 0 with hingeX 0.3 it stands
    // at -0.24, and mirroring has to bring it to 0.24.
    handle->GetTransform().SetPosition({doorX - hingeX * 0.8f, 0, 0});
    engine::SceneObject* screw = engine::SceneObject::Create("Винт");
    screw->GetTransform().SetParent(&handle->GetTransform(), false);
    // The hinge turns and carries the door.
    auto target = std::make_shared<AnimationTarget>(&hinge->GetTransform(), AnimationType::Rotate);
    // The sign of the turn about Y tells which way the door opens, so the tests read it to see
    // whether mirroring took place.
    target->changeValue = {0, 90, 0};
    target->tempChild = &door->GetTransform();
    tween->additionalAnimationTargets->push_back(target);
    auto* facade = door->AddComponent<FakeFacade>();
    facade->facadeRef = &door->GetTransform();
    part->facades.emplace_back(facade);
    return facade;
  }
};

TEST_F(FacadeSideTest, DoorsHingedOnOneSideGiveThatSide) {
  AddDoor(0.0f, 0.3f);
  // The second hinge lies at 0.9 in the cupboard and the first at 0.3. Both are 0.3 from their own
  // doors, and that offset is what gives the side.
  AddDoor(0.6f, 0.3f);
  EXPECT_EQ(fc->CheckFacadeSide(), IFacadeAttachment::Side::Left);
  EXPECT_TRUE(part->SameSideFacades);
}

TEST_F(FacadeSideTest, DoorsHingedOnOppositeSidesGiveNoSideAndAreLeftAlone) {
  AddDoor(0.0f, 0.3f);
  // This hinge is at 0.6 - 0.3 = 0.3, the same place in the cupboard as the first one. Only the
  // offset from its own door tells the two sides apart.
  AddDoor(0.6f, -0.3f);
  EXPECT_EQ(fc->CheckFacadeSide(), IFacadeAttachment::Side::NotDefined);
  EXPECT_FALSE(part->SameSideFacades);
  // With no common side there is nothing to mirror from. The chosen side is stored all the same,
  // and the hinges keep their turns.
  fc->SetFacadeSide(IFacadeAttachment::Side::Right);
  EXPECT_EQ(fc->GetFacadeSide(), IFacadeAttachment::Side::Right);
  EXPECT_EQ(Target(0).changeValue, engine::Vector3(0, 90, 0));  // not mirrored
}

TEST_F(FacadeSideTest, AHingeInThePlaneOfTheDoorIsCentred) {
  AddDoor(0.0f, 0.0f);
  EXPECT_EQ(fc->CheckFacadeSide(), IFacadeAttachment::Side::Center);
}

TEST_F(FacadeSideTest, ChoosingTheSideFoundAlreadyChangesNothing) {
  AddDoor(0.0f, -0.3f);
  fc->SetFacadeSide(IFacadeAttachment::Side::Right);
  // GetFacadeSide returns the stored choice, not the side found from the hinges. Choosing the side
  // already found stores nothing, so the value is still Unknown.
  EXPECT_EQ(fc->GetFacadeSide(), IFacadeAttachment::Side::Unknown);
  EXPECT_EQ(Target(0).changeValue, engine::Vector3(0, 90, 0));
}

TEST_F(FacadeSideTest, ChoosingTheOtherSideMirrorsTheHingeAndWhatHangsOnIt) {
  AddDoor(0.0f, 0.3f);
  engine::Transform& hinge = *Target(0).target;
  // The path goes from the hinge to the door and on to the handle, in the order AddDoor parented
  // them.
  engine::Transform& handle = *hinge.GetChild(0)->GetChild(0);
  engine::Transform& screw = *handle.GetChild(0);
  // Measured before mirroring, since the handle itself moves to the other side and only the offset
  // between the two should survive.
  const engine::Vector3 screwOffset = screw.GetPosition() - handle.GetPosition();
  fc->SetFacadeSide(IFacadeAttachment::Side::Right);
  EXPECT_EQ(fc->GetFacadeSide(), IFacadeAttachment::Side::Right);
  EXPECT_EQ(Target(0).changeValue, engine::Vector3(0, -90, 0));
  EXPECT_NEAR(hinge.GetPosition().x, -0.3f, 1e-5f);
  EXPECT_NEAR(handle.GetPosition().x, 0.24f, 1e-5f);
  // The "NotSkin" handle is mirrored as a whole: its children move with it.
  EXPECT_NEAR((screw.GetPosition() - handle.GetPosition()).x, screwOffset.x, 1e-5f);
  // The side is found again from the mirrored positions, so the geometry agrees with the stored
  // choice and choosing Right once more would change nothing.
  EXPECT_EQ(fc->CheckFacadeSide(), IFacadeAttachment::Side::Right);
}

TEST_F(FacadeSideTest, WithoutAnAnimationTheSideIsStoredButNothingMirrors) {
  AddDoor(0.0f, 0.3f);
  engine::Object::DestroyImmediate(animation);
  // The controller keeps its own reference to the animation. It is cleared after the component is
  // destroyed, so that SetFacadeSide meets a piece without one.
  fc->furAnimation.Reset();
  fc->SetFacadeSide(IFacadeAttachment::Side::Right);
  EXPECT_EQ(fc->GetFacadeSide(), IFacadeAttachment::Side::Right);
}

TEST_F(FurnitureCompositionTest, TheVisibilityCacheDropsDestroyedRenderersAndTakesNewPartModels) {
  // The camera stays at the origin, and the models are placed in front of it at positive z.
  engine::SceneObject* cameraObject = engine::SceneObject::Create("Камера");
  cameraObject->AddComponent<engine::Camera>();
  FurnitureController* fc = Placed("Шкаф");
  auto addModel = [&](const char* name, float z) {
    engine::SceneObject* m = engine::SceneObject::Create(name);
    m->GetTransform().SetParent(&fc->GetTransform(), false);
    m->GetTransform().SetLocalPosition({0, 0, z});
    m->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
    m->AddComponent<engine::MeshRenderer>();
    return m;
  };
  engine::SceneObject* visible = addModel("Фасад", 5.0f);
  // The first check collects the renderers. The model is destroyed only afterwards, so the next
  // check has to notice a renderer that is gone.
  EXPECT_TRUE(fc->IsRendererVisible());
  engine::Object::DestroyImmediate(visible);
  EXPECT_FALSE(fc->IsRendererVisible());

  // A replaceable part loads a new model: the next test sees it.
  engine::SceneObject* group = engine::SceneObject::Create("Ручки");
  group->GetTransform().SetParent(&fc->GetTransform(), false);
  auto* part = group->AddComponent<FurnitureChangeblePart>();
  fc->AddChangableParts(part);
  // Checked before the new model exists, so that the cache is filled once more without it and the
  // later success must come from a refresh.
  EXPECT_FALSE(fc->IsRendererVisible());
  // The model keeps its local position when it moves under the group, which lies at the origin, so
  // it is still 4 in front of the camera.
  addModel("Ручка", 4.0f)->GetTransform().SetParent(&group->GetTransform(), false);
  // Adding a model below the part is followed by this notice, through which the controller learns
  // that its renderers have to be collected again.
  part->NotifyLoaded();
  EXPECT_TRUE(fc->IsRendererVisible());
}

}  // namespace
}  // namespace DuduverudIzeriv
