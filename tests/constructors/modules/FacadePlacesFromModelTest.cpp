// A furniture model whose bundle carries two facade places and a handle slot between them (the
// readers the start scene registers): a placed copy's places keep their overhangs, its slot names
// the copy's own places and handle and shortens them around the handle; a record that is no facade
// place or slot fails the bundle with the reason.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "constructors/facades/FacadeAttacmentData.h"
#include "constructors/facades/FacadeAttacmentDataReader.h"
#include "engine/render/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/Handles.h"
#include "furniture/parts/PartComponentReaders.h"
#include "scene/room/FacadeObject.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LogCapture.h"

namespace constructors_modules_facade_places_from_model_test_file {

namespace {

using namespace DuduverudIzeriv;
using Facade::FacadeAttacmentData;

// Component texts that LoadDrawers writes unchanged onto the model's nodes. The defaults form a
// loadable bundle, so a failure case replaces one member and leaves the other two valid; the
// reason it checks can then come from that member alone.
struct DrawerModel {
  std::string upper = R"({"m_fLeftOverhang": 0.002, "m_fRightOverhang": 0.003, "forceBakeMesh": false})";
  // An empty object is a valid place: with each member absent, the lower place shows the defaults,
  // forceBakeMesh true and a top overhang of 0.
  std::string lower = "{}";
  // The names must match the node names in LoadDrawers letter for letter. The bottom offset is
  // left out, so it falls back to -0.025 while the top one is read as -0.02; the two differ, which
  // shows which end was shortened by which value.
  std::string slots = R"({"handleSlots": [{"topFacade": "Фасад верхний", "bottomFacade": "Фасад нижний",
                          "topFacadeOffset": -0.02, "handleGo": "Ручка"}]})";
};

// A chest of two drawers: two facade places and a handle between them, the slot on the handles
// group (after the places in the model's order).
engine::AssetBundle* LoadDrawers(const DrawerModel& m, std::string& error) {
  testing_support::GlbWriter glb;
  const int root = glb.AddGroup("Комод");
  testing_support::GlbBox body;
  body.node = "Корпус";
  body.material = "ЛДСП";
  body.size[0] = 0.6f, body.size[1] = 0.8f, body.size[2] = 0.5f;
  glb.AddBox(body, 0, root);
  testing_support::GlbBox upper;
  upper.node = "Фасад верхний";
  upper.material = "Фасад";
  // A height of 0.4 centred at 0.2 covers 0 to 0.4, and the lower front at -0.2 covers -0.4 to 0,
  // so together they fill the body's 0.8.
  upper.center[1] = 0.2f;
  upper.size[0] = 0.6f, upper.size[1] = 0.4f, upper.size[2] = 0.02f;
  const int upperNode = glb.AddBox(upper, 0, root);
  // Copied once the upper box is complete, so size and material carry over and just the name and
  // the centre's y have to change.
  testing_support::GlbBox lower = upper;
  lower.node = "Фасад нижний";
  lower.center[1] = -0.2f;
  const int lowerNode = glb.AddBox(lower, 0, root);
  testing_support::GlbBox handle;
  handle.node = "Ручка";
  handle.material = "Металл";
  handle.size[0] = 0.2f, handle.size[1] = 0.03f, handle.size[2] = 0.02f;
  const int handleNode = glb.AddBox(handle, 0, root);
  glb.AddComponent(upperNode, "DuduverudIzeriv.Facade.FacadeAttacmentData", m.upper);
  glb.AddComponent(lowerNode, "DuduverudIzeriv.Facade.FacadeAttacmentData", m.lower);
  // The slot sits on the handle's own node, the same object its handleGo names, so the test
  // reaches it by looking up the handle.
  glb.AddComponent(handleNode, "DuduverudIzeriv.HandlesSlots", m.slots);
  // The span below only points into this vector, so it has to stay alive through the load call.
  const std::vector<std::uint8_t> bytes = glb.Data();
  return engine::AssetBundle::LoadFromMemory(std::span(bytes.data(), bytes.size()), "drawers_android", &error);
}

class FacadePlacesFromModel : public ::testing::Test {
 protected:
  // The readers have to be registered before a bundle is loaded. The world member already exists
  // at this point, since members are constructed before the constructor's body runs.
  FacadePlacesFromModel() {
    RegisterPartComponentReaders();
    Facade::RegisterFacadeAttacmentDataReader();
  }
  engine::World world;
  testing_support::LogCapture log;
};

// Null means either that no child has this name or that the child carries no facade place, so
// callers assert the result before using it.
FacadeAttacmentData* PlaceOf(engine::SceneObject& model, const char* name) {
  engine::Transform* t = model.GetTransform().Find(name);
  return t ? t->GetSceneObject().GetComponent<FacadeAttacmentData>() : nullptr;
}

TEST_F(FacadePlacesFromModel, ACopysSlotShortensItsOwnPlacesAroundTheHandleAndGivesThemBack) {
  std::string error;
  engine::AssetBundle* bundle = LoadDrawers({}, error);
  ASSERT_NE(bundle, nullptr) << error;
  auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(model, nullptr);
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*model);
  FacadeAttacmentData* upper = PlaceOf(*copy, "Фасад верхний");
  FacadeAttacmentData* lower = PlaceOf(*copy, "Фасад нижний");
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  EXPECT_FLOAT_EQ(upper->LeftOverhang(), 0.002f);
  EXPECT_FLOAT_EQ(upper->RightOverhang(), 0.003f);
  EXPECT_FALSE(upper->forceBakeMesh);
  EXPECT_TRUE(lower->forceBakeMesh) << "an absent member keeps the default";
  EXPECT_FLOAT_EQ(lower->TopOverhang(), 0);

  engine::Transform* handle = copy->GetTransform().Find("Ручка");
  ASSERT_NE(handle, nullptr);
  auto* slots = handle->GetSceneObject().GetComponent<HandlesSlots>();
  ASSERT_NE(slots, nullptr);
  ASSERT_EQ(slots->handleSlots.size(), 1u);
  const HandleSlot& slot = slots->handleSlots.front();
  EXPECT_EQ(slot.topFacade.Get(), upper) << "the copy's own place, not the model's";
  EXPECT_EQ(slot.bottomFacade.Get(), lower);
  EXPECT_EQ(slot.handleGo.Get(), &handle->GetSceneObject());
  EXPECT_FLOAT_EQ(slot.topFacadeOffset, -0.02f);
  EXPECT_FLOAT_EQ(slot.bottomFacadeOffset, -0.025f) << "the default offset";

  // Each place holds a facade (as the room object builds them): the shown handle shortens the
  // upper one at its bottom and the lower one at its top; removed, both are whole again.
  for (FacadeAttacmentData* place : {upper, lower}) {
    engine::SceneObject* facade = engine::SceneObject::Create("Фасад");
    // With an argument FacadeRef sets the place's facade; without one, as further down, it reads
    // it back.
    place->FacadeRef(facade->AddComponent<Facade::FacadeObject>());
  }
  slots->ApplyOffset();
  EXPECT_FLOAT_EQ(upper->BottomOverhang(), -0.02f);
  EXPECT_FLOAT_EQ(lower->TopOverhang(), -0.025f);
  EXPECT_TRUE(upper->FacadeRef()->enableOffset);
  // The upper text names no top overhang, so the height changes by the bottom offset alone: a
  // scale of 0.4 would give 0.38.
  EXPECT_NEAR(upper->GetSize().y, upper->GetTransform().GetLossyScale().y - 0.02f, 1e-5f);
  slots->ResetOffset();
  EXPECT_FLOAT_EQ(upper->BottomOverhang(), 0);
  EXPECT_FLOAT_EQ(lower->TopOverhang(), 0);
}

TEST_F(FacadePlacesFromModel, ARecordThatIsNoPlaceOrSlotFailsTheBundleWithTheReason) {
  // A row changes a single member through a designated initialiser, and its reason is the piece of
  // the error text that must appear.
  const struct {
    const char* what;
    DrawerModel model;
    const char* reason;
  } cases[] = {
      {"place text is a list", {.upper = "[]"}, "not an object"},
      {"overhang is a word", {.lower = R"({"m_fTopOverhang": "1 см"})"}, "m_fTopOverhang is not a length"},
      {"bake switch is a number", {.lower = R"({"bakeMesh": 1})"}, "bakeMesh is not true or false"},
      {"slots are no list", {.slots = R"({"handleSlots": {}})"}, "handleSlots is not a list"},
      {"slot names a missing place", {.slots = R"({"handleSlots": [{"topFacade": "Фасад средний"}]})"},
       "no object Фасад средний"},
      {"slot names an object that is no place", {.slots = R"({"handleSlots": [{"bottomFacade": "Корпус"}]})"},
       "Корпус is no facade place"},
      {"slot offset is a word", {.slots = R"({"handleSlots": [{"bottomFacadeOffset": "мало"}]})"},
       "bottomFacadeOffset is not a length"},
      {"handle names nothing", {.slots = R"({"handleSlots": [{"handleGo": 3}]})"}, "handleGo names no object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so that a reason left by one case cannot satisfy the next.
    std::string error;
    EXPECT_EQ(LoadDrawers(c.model, error), nullptr);
    // A substring search, so the bundle may put its own words around the reader's reason.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace

}  // namespace constructors_modules_facade_places_from_model_test_file
