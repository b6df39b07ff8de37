// Tests of the furniture component core: finding its room object, readiness, colliders and the
// cut-out, identity, selection, locks and the children of composites.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "tests/furniture/FurnitureTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using testing::FakeRoomObject;

// Checks how the furniture component is tied to its room object and to other pieces. Placed puts
// the component one level below the room object, so most tests depend on the search among parents,
// and the fake logs the calls that reach it in order. Readiness and cut-outs depend on the
// replaceable parts registered with the component, so the tests prepare a part before adding it.
// The tests of composites record events as text to compare their order, and destroy pieces to see
// the lists follow.
class FurnitureCoreTest : public ::testing::Test {
 protected:
  engine::World world;

  // A room object with a model child that carries the furniture component.
  FurnitureController* Placed(FakeRoomObject** roOut = nullptr, const std::string& name = "Модель") {
    engine::SceneObject* roObject = engine::SceneObject::Create("RO");
    auto* ro = roObject->AddComponent<FakeRoomObject>();
    engine::SceneObject* model = engine::SceneObject::Create(name);
    // Parented before the component is added, so the room object is already above the component
    // when it comes to life.
    model->GetTransform().SetParent(&roObject->GetTransform(), false);
    auto* fc = model->AddComponent<FurnitureController>();
    if (roOut) *roOut = ro;
    return fc;
  }
};

TEST_F(FurnitureCoreTest, FindsTheRoomObjectAmongItsParentsAndStoresIt) {
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = Placed(&ro);
  EXPECT_EQ(fc->GetRoomObject(), ro);
  // Read after the lookup above, which has stored the room object it found.
  EXPECT_EQ(fc->GetRoomObjectComponent(), ro);
}

TEST_F(FurnitureCoreTest, AComponentOnABoxObjectReportsNoRoomObjectUnlessOneWasStored) {
  engine::SceneObject* o = engine::SceneObject::Create("Box");
  auto* ro = o->AddComponent<FakeRoomObject>();
  struct Box : engine::Component, IFurnitureBox {
    engine::Component& BoxComponent() override { return *this; }
    engine::Vector3 BoxLocalSize() const override { return {}; }
    void SetBoxScale(float, float, float) override {}
  };
  // The box beside the controller is what stops the lookup: the room object sits on this same
  // scene object and is still not reported.
  o->AddComponent<Box>();
  auto* fc = o->AddComponent<FurnitureController>();
  EXPECT_EQ(fc->GetRoomObject(), nullptr);
  // A room object stored explicitly takes precedence over the rule for boxes.
  fc->SetRoomObject(ro);
  EXPECT_EQ(fc->GetRoomObject(), ro);
}

TEST_F(FurnitureCoreTest, GuidIsMadeOnceInTheHyphenatedForm) {
  FurnitureController* fc = Placed();
  const std::string first = fc->GUID();
  // 32 hexadecimal digits and 4 hyphens, the first one after 8 digits.
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(first[8], '-');
  engine::Guid parsed;
  EXPECT_TRUE(engine::Guid::TryParse(first, parsed));
  // The second call returns the text made by the first. A new one each time would break whatever
  // refers to the piece by its identity.
  EXPECT_EQ(fc->GUID(), first);
}

TEST_F(FurnitureCoreTest, ReadinessWaitsForEveryReplaceablePart) {
  {
    SCOPED_TRACE("no parts: ready at once");
    FurnitureController* fc = Placed();
    // With no parts there is nobody to wait for, so the first update makes the piece ready.
    fc->OnChangeblePartsUpdated();
    EXPECT_TRUE(fc->IsReady());
  }
  FurnitureController* fc = Placed();
  engine::SceneObject* a = engine::SceneObject::Create("Фасады");
  engine::SceneObject* b = engine::SceneObject::Create("Ручки");
  auto* facades = a->AddComponent<FurnitureChangeblePart>();
  auto* handles = b->AddComponent<FurnitureChangeblePart>();
  // Marked as not loaded before registration, so that the controller has two parts to wait for.
  facades->loadedAndReady = false;
  handles->loadedAndReady = false;
  fc->AddChangableParts(facades);
  fc->AddChangableParts(handles);
  // A null part is accepted and must not keep the piece waiting.
  fc->AddChangableParts(nullptr);
  int texturePresetCalls = 0;
  // The comparison adds 1 only when the callback receives this very piece.
  fc->onUpdateTexturePresset = [&](FurnitureController* c) { texturePresetCalls += c == fc; };
  facades->NotifyLoaded();
  EXPECT_FALSE(fc->IsReady());
  handles->NotifyLoaded();
  EXPECT_TRUE(fc->IsReady());
  // Raised once, when the last part arrives, and not for each part.
  EXPECT_EQ(texturePresetCalls, 1);
  // Parts are found by the name of the scene object they sit on, and an unknown name gives null.
  EXPECT_EQ(fc->GetChangebleParts("Ручки"), handles);
  EXPECT_EQ(fc->GetChangebleParts("Мойки"), nullptr);
}

TEST_F(FurnitureCoreTest, CollidersAreRemovedAndTheLastBoxSizeIsKept) {
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = Placed(&ro);
  engine::SceneObject& model = fc->GetSceneObject();
  model.AddComponent<engine::BoxCollider>()->SetSize({1, 2, 3});
  engine::SceneObject* part = engine::SceneObject::Create("Дверь");
  part->GetTransform().SetParent(&model.GetTransform(), false);
  // The second collider sits on a child and is met after the model's own, so its size is the one
  // remembered.
  part->AddComponent<engine::BoxCollider>()->SetSize({4, 5, 6});
  fc->useMeshCollider = true;
  fc->InitBoxColliders();
  EXPECT_EQ(fc->defaultBoxColliderSize, engine::Vector3(4, 5, 6));
  // The search includes inactive objects and the model itself, so neither of the two boxes is
  // left.
  EXPECT_EQ(model.GetComponentInChildren<engine::BoxCollider>(true), nullptr);
  ASSERT_FALSE(ro->calls.empty());
  EXPECT_EQ(ro->calls.back(), "SetMeshColliders");

  fc->haveBooleanOperator = true;
  // Runs after the colliders are gone and takes the size of the cut-out from the one remembered.
  // Called in the other order, it would have no size to pass on.
  fc->InitBooleanOperator();
  EXPECT_EQ(ro->calls, (std::vector<std::string>{"SetMeshColliders", "InitBoxBooleanOperator", "SetBooleanSize", "BooleanUpdate"}));
}

TEST_F(FurnitureCoreTest, WithoutBoxCollidersTheBoxCutOutGetsNoSize) {
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = Placed(&ro);
  fc->InitBoxColliders();
  EXPECT_EQ(fc->defaultBoxColliderSize, engine::Vector3());
  fc->haveBooleanOperator = true;
  fc->InitBooleanOperator();
  // The remembered size is zero, so the cut-out is created but neither sized nor updated.
  EXPECT_EQ(ro->calls, (std::vector<std::string>{"InitBoxBooleanOperator"}));
}

TEST_F(FurnitureCoreTest, ACutOutInsideAReplaceablePartStaysWithThePart) {
  struct Cutter : engine::Component, IFurnitureBooleanOperator {};
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = Placed(&ro);
  engine::SceneObject* sinkGroup = engine::SceneObject::Create("Мойки");
  sinkGroup->GetTransform().SetParent(&fc->GetTransform(), false);
  auto* sink = sinkGroup->AddComponent<FurnitureChangeblePart>();
  engine::SceneObject* localSink = engine::SceneObject::Create("Мойка 1");
  localSink->GetTransform().SetParent(&sinkGroup->GetTransform(), false);
  // Listing the model among the part's local parts is what ties the cutter below it to the part.
  sink->localParts.emplace_back(localSink);
  engine::SceneObject* cutterObject = engine::SceneObject::Create("Вырез");
  cutterObject->GetTransform().SetParent(&localSink->GetTransform(), false);
  cutterObject->AddComponent<Cutter>();
  fc->AddChangableParts(sink);
  fc->InitBooleanOperator();
  // The cutter lies in the furniture's hierarchy, yet the room object hears nothing of it, because
  // it belongs to a registered part.
  EXPECT_TRUE(ro->calls.empty());

  // The scene stays as it was and only the registration goes. The same cutter now counts as the
  // furniture's own and is handed to the room object.
  fc->changeblesParts.clear();
  fc->InitBooleanOperator();
  EXPECT_EQ(ro->calls, (std::vector<std::string>{"SetBooleanOperator"}));
}

TEST_F(FurnitureCoreTest, SelectionRaisesItsEventsAndLocksGoToTheRoomObject) {
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = Placed(&ro);
  std::vector<std::string> order;
  fc->OnSelect.Add([&] { order.push_back("select"); });
  fc->OnDeselect.Add([&] { order.push_back("deselect"); });
  fc->OnChangeSelection(true);
  EXPECT_TRUE(fc->IsSelected());
  fc->OnChangeSelection(false);
  EXPECT_EQ(order, (std::vector<std::string>{"select", "deselect"}));
  fc->LockMovement(true);
  EXPECT_TRUE(fc->IsDragStatic());
  fc->LockMovement(false);
  // Read from the fake directly, so the lock is seen to be kept by the room object and not by a
  // flag of the component.
  EXPECT_FALSE(ro->dragStatic);
}

TEST_F(FurnitureCoreTest, OrientationIsNoneUnlessTheSizeAllowsFlippingAlongZ) {
  FakeRoomObject* ro = nullptr;
  FurnitureController* fc = Placed(&ro);
  Furniture item;
  fc->Init(&item);
  ro->orientation = IFurnitureRoomObject::ModuleOrientaion::Left;
  // The room object says Left, but the catalog size does not allow flipping, so its answer is not
  // used.
  EXPECT_EQ(fc->Orientation(), IFurnitureRoomObject::ModuleOrientaion::None);
  // Changed after Init and effective at once, because the controller reads the catalog item
  // through its pointer.
  item.size.enableFlipZ = true;
  EXPECT_EQ(fc->Orientation(), IFurnitureRoomObject::ModuleOrientaion::Left);
  ro->orientation = IFurnitureRoomObject::ModuleOrientaion::None;
  // Once flipping is allowed, a room object without an orientation counts as Right.
  EXPECT_EQ(fc->Orientation(), IFurnitureRoomObject::ModuleOrientaion::Right);
}

TEST_F(FurnitureCoreTest, AttachChildRaisesCompositionThenAddAndListsOnce) {
  FurnitureController* root = Placed();
  FurnitureController* child = Placed();
  std::vector<std::string> order;
  root->onUpdateComposition.Add([&] { order.push_back("composition"); });
  root->onAddChild.Add([&] { order.push_back("add"); });
  root->onRemoveChild.Add([&] { order.push_back("remove"); });
  root->AttachChild(child, false);
  root->AttachChild(child, false);
  EXPECT_EQ(root->childs.size(), 1u);
  EXPECT_EQ(child->Parent(), root);
  EXPECT_TRUE(child->Attached());
  root->RemoveChild(child);
  root->RemoveChild(child);
  // The repeated attach raises its two events again although the child is listed once. The
  // repeated removal finds no child and stays silent, which makes 2 + 2 + 2 events.
  EXPECT_EQ(order, (std::vector<std::string>{"composition", "add", "composition", "add", "composition", "remove"}));
  EXPECT_TRUE(child->Attached());  // not cleared by RemoveChild
}

TEST_F(FurnitureCoreTest, ADestroyedChildLeavesItsRootAndTheChildList) {
  FurnitureController* root = Placed();
  FurnitureController* child = Placed();
  FurnitureController* other = Placed();
  root->AttachChild(child, false);
  // This piece enters by AddChild alone, without being attached. Adding it twice still leaves one
  // entry, and its destruction has to clear the list just the same.
  root->AddChild(other);
  root->AddChild(other);
  EXPECT_EQ(root->Childs().size(), 2u);
  engine::Object::DestroyImmediate(&child->GetSceneObject());
  EXPECT_EQ(root->Childs(), (std::vector<FurnitureController*>{other}));
  engine::Object::DestroyImmediate(&other->GetSceneObject());
  EXPECT_TRUE(root->Childs().empty());
  // The stored list is checked as well as the accessor, since an accessor that filtered out
  // destroyed pieces could hide a stale entry.
  EXPECT_TRUE(root->childs.empty());
}

TEST_F(FurnitureCoreTest, SetChildsTakesEveryDirectChildAndAddsMissingComponents) {
  engine::SceneObject* kit = engine::SceneObject::Create("Кухня");
  kit->AddComponent<FakeRoomObject>();
  auto* root = kit->AddComponent<FurnitureController>();
  for (const char* name : {"Модуль 600", "Модуль 400"}) {
    engine::SceneObject* m = engine::SceneObject::Create(name);
    m->GetTransform().SetParent(&kit->GetTransform(), false);
  }
  // Only the first module gets a component in advance. SetChilds must use that one and create the
  // other.
  kit->GetTransform().GetChild(0)->GetSceneObject().AddComponent<FurnitureController>();
  root->SetChilds();
  ASSERT_EQ(root->childs.size(), 2u);
  // The list follows the order of the children in the hierarchy.
  EXPECT_EQ(root->childs[1]->GetSceneObject().GetName(), "Модуль 400");
  root->SetChilds();  // already filled: nothing changes
  EXPECT_EQ(root->childs.size(), 2u);
}

}  // namespace
}  // namespace DuduverudIzeriv
