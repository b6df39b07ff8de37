/*
 * Checks how a complex object takes its arrangement of modules from a catalog list or from saved
 * text, and how saved sets are stored, listed and deleted. Arrangement builds the JSON, the tests
 * put it into item.compositions, and InitComposition passes that list to the object's
 * CompositionLoader, which applies the default by replacing the current members. Saving writes the
 * object's present members through a store that is reached statically and keeps its data in
 * Settings, so the fixture resets Settings around each test. Modules are told apart by their x
 * position.
 */
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "furniture/FurnitureController.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/CompositionLoader.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "tests/scene/room/ComplexObjectFixture.h"
#include "tests/support/VectorExpect.h"
#include "tests/support/BundleContainers.h"

namespace {

using namespace complex_testing;
using engine::LogType;
using engine::Settings;
using Serialization::ComplexObjectData;
using Serialization::RoomObjectData;
using testing_support::ExpectNear;

class Compositions : public ComplexFixture {
 protected:
  // Settings is reached through static calls, so a store set by one test would carry over into the
  // next. Setting it at both ends keeps out what came before and leaves nothing set behind.
  Compositions() { Settings::SetStore(nullptr); }
  ~Compositions() override { Settings::SetStore(nullptr); }

  // A wrapped complex-object record with one module per x, at y 0.5 and z 1.
  static std::string Arrangement(const std::vector<float>& xs, const Vector3& at = Vector3(5, 0.5f, 5)) {
    ComplexObjectData data;
    data.localPosition = at;
    data.boxScale = Vector3(1, 1, 1);
    // The modules keep the order of xs, so a set made from {2, 3} should read back through
    // ModuleXs as {2, 3}.
    for (float x : xs) {
      RoomObjectData m;
      m.localPosition = Vector3(x, 0.5f, 1);
      m.boxScale = Vector3(1, 1, 1);
      data.innerObjects.push_back(m.ToObjectData());
    }
    return engine::JsonUtility::ToJson(data.ToObjectData());
  }
  static FurnitureComposition Entry(const std::string& name, const std::string& json, bool isDefault, bool isStatic) {
    FurnitureComposition c;
    c.name = name;
    c.composition = json;
    c.isDefault = isDefault;
    c.isStatic = isStatic;
    return c;
  }
  ComplexObject* Kitchen() {
    ComplexObject* co = Complex();
    // New set names are built from the item's name, so tests that compare them depend on this
    // text.
    item.name = "Кухня Тест";
    co->furnitureController->furnitureModel = &item;
    return co;
  }
  // Reads the modules' local x, which stays as recorded although the set's own position is x 5 by
  // default. AllObjects includes skin members, so one left over from before would appear here as
  // an extra value.
  static std::vector<float> ModuleXs(const ComplexObject& co) {
    std::vector<float> xs;
    for (RoomObject* ro : co.AllObjects()) xs.push_back(ro->GetTransform().GetLocalPosition().x);
    return xs;
  }

  Furniture item;
};

TEST_F(Compositions, TheLastCatalogDefaultBecomesCurrentAndIsApplied) {
  ComplexObject* co = Kitchen();
  co->AttachSkinObject(Box(Vector3(8, 0.5f, 8)), false);  // a skin member goes too
  // The two defaults differ in modules and in the static flag, so the checks below can tell which
  // one was taken. The entry after them is not a default, which rules out that the last entry is
  // simply used.
  item.compositions = {Entry("Угловая", Arrangement({1}), true, false), Entry("Прямая", Arrangement({2, 3}), true, true),
                       Entry("П-образная", Arrangement({4}), false, false)};
  co->InitComposition(&item.compositions);
  CompositionLoader* loader = co->GetCompositionLoader();
  ASSERT_NE(loader, nullptr);
  ASSERT_TRUE(loader->CurrentComposition());
  EXPECT_EQ(loader->CurrentComposition()->name, "Прямая");
  EXPECT_TRUE(loader->CurrentCompositionIsStatic());
  EXPECT_EQ(ModuleXs(*co), (std::vector<float>{2, 3}));
  EXPECT_TRUE(co->skinObjects.empty());
  EXPECT_TRUE(co->HaveActiveComposition());
  EXPECT_TRUE(co->IsObjectInComposition(co->innerObjects[0].Get()));
  // The new modules are members of the object, so the area must not list them beside it.
  EXPECT_EQ(room->RoomObjects(), std::vector<RoomObject*>{co});
}

TEST_F(Compositions, ListingTwiceListsEveryNameTwiceAndNewNamesCountTheList) {
  ComplexObject* co = Kitchen();
  co->AddCompositionBehaviour();
  CompositionLoader* loader = co->GetCompositionLoader();
  EXPECT_EQ(loader->GetCompositionName(), "Кухня Тест1");
  const std::vector<FurnitureComposition> list = {Entry("A", "", false, false), Entry("B", "", false, false)};
  loader->SetCompositions(&list);
  // SetCompositions appends to what is listed and does not clear it first, so two calls with two
  // entries give four.
  loader->SetCompositions(&list);
  EXPECT_EQ(loader->GetNames(), (std::vector<std::string>{"A", "B", "A", "B"}));
  loader->m_compositions.pop_back();
  // The number is the list size plus one: the empty list gave 1 above, and the three entries left
  // here give 4.
  EXPECT_EQ(loader->GetCompositionName(), "Кухня Тест4");
  // An unknown name gives empty text, not an error.
  EXPECT_EQ(loader->GetJsonByName("nothing"), "");
}

TEST_F(Compositions, SavedCompositionsAreStoredWithTheirIconAndOnlyTheyAreDeleted) {
  ComplexObject* co = Kitchen();
  co->GetSceneObject().SetName("kitchen-object");
  co->furnitureController->GetSceneObject().SetName("kitchen-object");
  item.compositions = {Entry("Кухня Тест каталог", Arrangement({1}), false, false)};
  co->InitComposition(&item.compositions);
  co->AttachRoomObject(Box(Vector3(2, 0.5f, 2)), false);
  CompositionLoader* loader = co->GetCompositionLoader();
  loader->SaveToPlayersPrefsComposition("kitchen-object мой");
  PlayersPrefsJSONSaver& store = CompositionLoader::ComplexObjectsSaver();
  EXPECT_TRUE(store.HaveProjectWithName("kitchen-object мой"));
  // The stored text holds the record's type name, so the complete wrapped record is saved and can
  // be applied again later.
  EXPECT_NE(store.GetDataJSON("kitchen-object мой").find("ComplexObjectData"), std::string::npos);
  EXPECT_EQ(co->GetSavedCompositionsNames(), (std::vector<std::string>{"kitchen-object мой"}));

  // The saved one is applied by name when no listed entry has that name.
  co->AttachRoomObject(Box(Vector3(7, 0.5f, 7)), false);
  loader->LoadCompasition("kitchen-object мой");
  EXPECT_EQ(loader->CurrenCompositionName(), "kitchen-object мой");
  // The saved set had the one member at x 2. Loading it must also drop the member attached at x 7
  // after the save, which brings the count back to 1.
  EXPECT_EQ(ModuleXs(*co).size(), 1u);

  loader->DeleteCompоsition("Кухня Тест каталог");  // a catalog entry: nothing goes
  // The name does match a listed entry, yet the entry stays: a catalog set cannot be deleted by
  // its name.
  EXPECT_EQ(loader->m_compositions.size(), 1u);
  EXPECT_TRUE(store.HaveProjectWithName("kitchen-object мой"));
  loader->DeleteCompоsition("kitchen-object мой");
  EXPECT_FALSE(store.HaveProjectWithName("kitchen-object мой"));
  EXPECT_FALSE(Settings::HasKey(store.GetCorrectNameJSON("kitchen-object мой")));
  // One saved set takes two settings keys, its record and its icon. Deleting has to remove both,
  // or the icon would stay behind without a set.
  EXPECT_FALSE(Settings::HasKey(store.GetCorrectNameICON("kitchen-object мой")));
}

TEST_F(Compositions, ASavedCompositionIsDeletedByItsPlaceInTheSavedList) {
  ComplexObject* co = Kitchen();
  item.compositions = {Entry("Кухня Тест каталог", Arrangement({1}), false, false)};
  co->InitComposition(&item.compositions);
  co->AttachRoomObject(Box(Vector3(2, 0.5f, 2)), false);
  CompositionLoader* loader = co->GetCompositionLoader();
  // The list the index counts in is the one loading by index reads: saved names holding the set's.
  loader->SaveToPlayersPrefsComposition("Кухня Тест первая");
  loader->SaveToPlayersPrefsComposition("Кухня Тест вторая");
  PlayersPrefsJSONSaver& store = CompositionLoader::ComplexObjectsSaver();
  // The names are read back instead of assumed, so the test does not depend on the order in which
  // the store lists them.
  const std::vector<std::string> saved = loader->GetSavedCompositionsNames(loader->GetName()).value();
  ASSERT_EQ(saved.size(), 2u);

  // With two saved sets the valid places are 0 and 1; 2 is the first one past the end. None of
  // these values may delete anything.
  for (int outside : {-1, 2, 100}) {
    SCOPED_TRACE(outside);
    loader->DeleteCompоsition(outside);
    EXPECT_TRUE(store.HaveProjectWithName(saved[0]));
    EXPECT_TRUE(store.HaveProjectWithName(saved[1]));
  }
  // The later place goes first, so place 0 still means the same set for the second deletion.
  loader->DeleteCompоsition(1);
  EXPECT_TRUE(store.HaveProjectWithName(saved[0]));
  EXPECT_FALSE(store.HaveProjectWithName(saved[1]));
  EXPECT_EQ(loader->GetSavedCompositionsNames(loader->GetName()), (std::vector<std::string>{saved[0]}));
  loader->DeleteCompоsition(0);
  EXPECT_FALSE(store.HaveProjectWithName(saved[0]));
  EXPECT_EQ(loader->m_compositions.size(), 1u);  // the catalog entry stays listed
}

TEST_F(Compositions, RemovingAModuleOfAStaticSetDestroysTheOthersOnce) {
  ComplexObject* co = Kitchen();
  item.compositions = {Entry("Набор", Arrangement({1, 2, 3}), true, true)};
  co->InitComposition(&item.compositions);
  ASSERT_EQ(co->innerObjects.size(), 3u);
  int destroyed = 0;
  // Destroying the remaining modules takes them out of the object as well, so the count shows that
  // the event is not raised again for them.
  co->onDestroyComposition += [&destroyed](ComplexObject*) { ++destroyed; };
  RoomObject* first = co->innerObjects[0].Get();
  // A handle, because this module is destroyed while the test still needs to ask about it.
  engine::Handle<RoomObject> second(co->innerObjects[1].Get());
  EXPECT_TRUE(co->RemoveRoomObject(first));
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(second.Exists());
  EXPECT_TRUE(co->HaveNoObjects());
  EXPECT_FALSE(co->HaveActiveComposition());
  EXPECT_FALSE(first->IsDestroyed());  // left to the caller
}

TEST_F(Compositions, RemovingAModuleOfAnEditableSetOnlyTakesItOutOfTheSet) {
  ComplexObject* co = Kitchen();
  item.compositions = {Entry("Свободная", Arrangement({1, 2}), true, false)};
  co->InitComposition(&item.compositions);
  RoomObject* first = co->innerObjects[0].Get();
  EXPECT_TRUE(co->RemoveRoomObject(first));
  // With isStatic false the rest of the set stays whole: the removed module loses its mark and the
  // other keeps it.
  EXPECT_FALSE(co->IsObjectInComposition(first));
  EXPECT_EQ(co->innerObjects.size(), 1u);
  EXPECT_TRUE(co->IsObjectInComposition(co->innerObjects[0].Get()));
}

TEST_F(Compositions, TextThatDoesNotReadAppliesNothingAndKeepsTheMembers) {
  ComplexObject* co = Kitchen();
  co->AttachRoomObject(Box(Vector3(2, 0.5f, 2)), false);
  // Three ways to fail: an object that is cut off, a readable wrapper whose inner jsonData is cut
  // off, and an array where an object is expected.
  for (const std::string& text :
       {std::string("{"), std::string(R"({"dataType":"x","jsonData":"{\"objId\":"})"), std::string("[]")}) {
    SCOPED_TRACE(text);
    co->LoadFromJson(text);
    // The old members may go only after the new text has been read, inner record included.
    // Clearing them first would leave the object empty here.
    EXPECT_EQ(co->innerObjects.size(), 1u);
    EXPECT_NE(co->innerObjects[0].Get(), nullptr);
  }
}

TEST_F(Compositions, WithoutAComplexObjectTheSavesReportIt) {
  auto* loader = SceneObject::Create("loose")->AddComponent<CompositionLoader>();
  loader->SaveToPlayersPrefsComposition("x");
  loader->SaveToFileComposition();
  // Each of the two saves logs one error and returns, and GetName gives empty text instead of
  // failing.
  EXPECT_EQ(log.Count(LogType::Error, "complex object not found"), 2);
  EXPECT_EQ(loader->GetName(), "");
}

TEST_F(Compositions, ARestoredObjectKeepsItsArrangementAndListsTheCatalogOnce) {
  ComplexObjectData data;
  data.URL = "bundles/kitchen";
  data.bDefferedInnerInit = true;
  RoomObjectData m;
  m.localPosition = Vector3(7, 0.5f, 7);
  data.innerObjects = {m.ToObjectData()};
  data.compositionData.name = "Моя";
  data.compositionData.isStatic = false;
  data.compositionData.serialized = true;
  item.compositions = {Entry("Прямая", Arrangement({1, 2}), true, true), Entry("Моя", Arrangement({3}), false, false)};

  ComplexObject* co = Complex();
  co->furnitureController->furnitureModel = &item;
  co->Deserialize(data);
  // A model without parts adds no skin members, so ModuleXs shows just the module restored from
  // the record.
  SceneObject* asset = Model({});
  co->OnBundleLoaded(testing_support::Container("bundles/kitchen", false, asset));
  CompositionLoader* loader = co->GetCompositionLoader();
  ASSERT_NE(loader, nullptr);
  // The record wins over the catalog: the module stays at x 7 and is replaced neither by the
  // default's {1, 2} nor by {3} from the catalog entry with the same name.
  EXPECT_EQ(ModuleXs(*co), (std::vector<float>{7}));
  // Because listing appends, a second pass over the catalog during the restore would show here as
  // four names.
  EXPECT_EQ(loader->GetNames(), (std::vector<std::string>{"Прямая", "Моя"}));
  EXPECT_EQ(loader->CurrenCompositionName(), "Моя");
  EXPECT_FALSE(loader->CurrentCompositionIsStatic());
  loader->DeleteCompоsition("Прямая");
  EXPECT_EQ(loader->m_compositions.size(), 2u);

  auto again = std::dynamic_pointer_cast<ComplexObjectData>(co->Serialize());
  EXPECT_TRUE(again->compositionData.serialized);
  EXPECT_EQ(again->compositionData.name, "Моя");
}

TEST_F(Compositions, TheModelWaitEndsOneFrameAfterEveryMemberHasItsModel) {
  ComplexObject* co = Kitchen();
  RoomObject* a = Box(Vector3(1, 0.5f, 1));
  RoomObject* b = Box(Vector3(3, 0.5f, 1));
  co->AttachRoomObject(a, false);
  co->AttachRoomObject(b, false);
  // Marks just one of the two members as part of the composition. The wait below still holds for
  // the other, so it covers the object's members whether marked or not.
  co->AddChildToComposion(a);
  EXPECT_TRUE(a->InCompostion);
  EXPECT_FALSE(b->InCompostion);
  int called = 0;
  const engine::TaskHandle wait = co->CheckCompositionsSkinsCoroutine([&called] { ++called; });
  a->AttachSkinGO(Model({"door"}));
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
  // Three frames pass with one model still absent, and the callback must not have run.
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(wait.IsRunning());
  b->AttachSkinGO(Model({"door"}));
  world.Step(1.0f / 60);  // this frame's check finds both
  world.Step(1.0f / 60);
  // The callback runs one step after the check that found both models, which is why two steps are
  // needed.
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(wait.IsRunning());
  // Unit boxes at x 1 and 3 span 0.5 to 3.5, and the object has this size although neither attach
  // asked for a refit.
  ExpectNear(co->Size(), Vector3(3, 1, 1));
}

}  // namespace
