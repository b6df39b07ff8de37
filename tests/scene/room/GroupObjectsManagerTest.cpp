/*
 * Checks how groups of room objects are saved to Settings, listed in the catalog, rebuilt in the
 * room and dissolved. The fixture puts a fake editor behind the provider, and the manager reaches
 * the current group through it. Tests that save a group read the JSON back from Settings rather
 * than from the manager, so they compare what was really written. The fixture's world is stepped
 * by hand wherever a component has to start or a rebuild has to finish.
 */
#include <string>
#include <vector>

#include "catalog/model/Catalog.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "scene/room/GroupObject.h"
#include "scene/room/GroupObjectsManager.h"
#include "scene/room/IGroupObjectsEditor.h"
#include "tests/scene/room/ComplexObjectFixture.h"

namespace {

using namespace complex_testing;
using engine::Settings;

// The editor's side: a current object, new groups in the room, dissolving counted.
class FakeEditor : public IGroupObjectsEditor {
 public:
  RoomArea* room = nullptr;
  engine::Handle<RoomObject> current;
  int ungrouped = 0;
  RoomObject* CurrentRoomObject() override { return current.Get(); }
  // The new group becomes the current object, which is how the manager's calls that take no group
  // find it afterwards.
  GroupObject* CreateGroupObject() override {
    GroupObject* g = room->BoxArea::CreateNewRoomObject<GroupObject>();
    current = g;
    return g;
  }
  // The count rises even when the current object is not a group, so it tells how often ungrouping
  // was asked for, not how often a group was emptied.
  void UngroupObject() override {
    if (auto* g = dynamic_cast<GroupObject*>(current.Get())) g->RemoveAllObjects();
    ++ungrouped;
  }
  ComplexObject* GetComplexObjectInScene(const std::string&) override { return nullptr; }
  engine::Task CreateComplexFurnitureCoroutine(const std::string&) override { co_return; }
};

class SavedGroups : public ComplexFixture {
 protected:
  SavedGroups() { Settings::SetStore(nullptr); }
  // The provider's lambda points at the editor member, so it is cleared here, while that member
  // still exists.
  ~SavedGroups() override {
    Provider<IGroupObjectsEditor>::Set(nullptr);
    Settings::SetStore(nullptr);
  }
  void SetUp() override {
    // The base class goes first because the editor needs the room it makes.
    ComplexFixture::SetUp();
    editor.room = room;
    Provider<IGroupObjectsEditor>::Set([this]() -> IGroupObjectsEditor* { return &editor; });
    registry = SceneObject::Create("Registry")->AddComponent<FurnitureData>();
  }
  // A test that needs a stored value must put it into Settings before calling this, since the
  // component starts within the step.
  GroupObjectsManager* Manager() {
    auto* m = SceneObject::Create("Groups")->AddComponent<GroupObjectsManager>();
    world.Step(1.0f / 60);  // start
    return m;
  }
  // The object keeps a pointer to the caller's item, so the item must outlive every use of the
  // object.
  RoomObject* Piece(Furniture& item, const std::string& name, const Vector3& at) {
    item.name = name;
    RoomObject* ro = Box(at);
    ro->furnitureController->furnitureModel = &item;
    return ro;
  }
  // Leaves the new group as the editor's current object. An empty list gives a group without
  // members, enough for tests that look only at the stored entries.
  GroupObject* GroupOf(const std::vector<RoomObject*>& members) {
    GroupObject* g = editor.CreateGroupObject();
    for (RoomObject* ro : members) g->AddObject(ro);
    return g;
  }
  static GroupObjectsJsonsStorage Stored() {
    GroupObjectsJsonsStorage s;
    engine::JsonUtility::FromJsonOverwrite(Settings::GetString(GroupObjectsManager::kStorageKey), s);
    return s;
  }
  Catalog* GroupsCatalog() { return registry->GetCatalogByName(FurnitureData::catalogGroupsName); }

  FakeEditor editor;
  FurnitureData* registry = nullptr;
};

TEST_F(SavedGroups, AGroupSavedWithoutANameIsNamedAfterItsFirstThreeMembers) {
  GroupObjectsManager* manager = Manager();
  EXPECT_EQ(GroupsCatalog(), nullptr);  // nothing stored: no groups catalog
  Furniture chairs[3], table;
  // The custom size makes the icon come from the second member, while the name still begins with
  // the first.
  chairs[0].size.typeId = SizeType::CustomSize;
  RoomObject* a = Piece(chairs[0], "Стул А", Vector3(1, 0.5f, 1));
  RoomObject* b = Piece(chairs[1], "Стул Б", Vector3(2, 0.5f, 1));
  RoomObject* c = Piece(chairs[2], "Стул В", Vector3(3, 0.5f, 1));
  // The fourth member shows the limit of three: its name must not turn up in the group's name.
  RoomObject* d = Piece(table, "Стол", Vector3(4, 0.5f, 1));
  GroupObject* g = GroupOf({a, b, c, d});
  manager->SaveGroupObjectToPlayerPrefs();

  const GroupObjectsJsonsStorage stored = Stored();
  ASSERT_EQ(stored.Count(), 1);
  const GroupObjectJson& entry = stored.groupObjectJsons[0];
  EXPECT_EQ(entry.name, "Стул А Стул Б Стул В");
  EXPECT_EQ(entry.iconPath, chairs[1].GetIconPath());  // the first not of custom size
  EXPECT_EQ(entry.serialId, 0);
  EXPECT_GE(entry.id, 0);
  EXPECT_EQ(entry.json, g->SerializeModuleJson(nullptr));
  Catalog* groups = GroupsCatalog();
  ASSERT_NE(groups, nullptr);
  ASSERT_FALSE(groups->subCatatlogs.empty());
  ASSERT_EQ(groups->subCatatlogs.front().furnitures.size(), 1u);
  EXPECT_EQ(groups->subCatatlogs.front().furnitures[0].name, "Стул А Стул Б Стул В");
  const engine::ui::Toast* toast = engine::ui::DialogManager::Instance().CurrentToast();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text, "Группа объектов сохранена в каталог");
}

// The same group is saved three times, twice under one name, and each save adds an entry: serial
// numbers run 0, 1, 2 and nothing is merged. An empty name is stored empty, and the shown name is
// then made from the serial number.
TEST_F(SavedGroups, SerialNumbersIdsAndDeletion) {
  GroupObjectsManager* manager = Manager();
  GroupObject* empty = GroupOf({});
  ASSERT_TRUE(manager->SaveGroupObjectToPlayerPrefs(empty, nullptr, "", ""));
  ASSERT_TRUE(manager->SaveGroupObjectToPlayerPrefs(empty, nullptr, "Моя", ""));
  ASSERT_TRUE(manager->SaveGroupObjectToPlayerPrefs(empty, nullptr, "Моя", ""));
  GroupObjectsJsonsStorage stored = Stored();
  ASSERT_EQ(stored.Count(), 3);
  EXPECT_EQ(stored.groupObjectJsons[0].name, "");
  EXPECT_EQ(stored.groupObjectJsons[0].GetName(), "Группа объектов 0");
  EXPECT_EQ(stored.groupObjectJsons[2].serialId, 2);
  EXPECT_NE(stored.groupObjectJsons[1].id, stored.groupObjectJsons[2].id);

  manager->DeleteGroup(stored.groupObjectJsons[0].id);
  manager->DeleteGroup(-5);  // not stored: nothing happens
  stored = Stored();
  ASSERT_EQ(stored.Count(), 2);
  EXPECT_EQ(stored.groupObjectJsons[0].serialId, 1);  // not renumbered
  EXPECT_EQ(GroupsCatalog()->subCatatlogs.front().furnitures.size(), 2u);
}

TEST_F(SavedGroups, AStoredGroupIsRebuiltAndAnUnknownIdDoesNothing) {
  GroupObjectsManager* manager = Manager();
  GroupObject* g = GroupOf({Box(Vector3(2, 0.5f, 2)), Box(Vector3(3, 0.5f, 2))});
  ASSERT_TRUE(manager->SaveGroupObjectToPlayerPrefs(g, nullptr, "Пара", ""));
  const int id = Stored().groupObjectJsons[0].id;

  GroupObjectsManager* again = GroupObjectsManager::Instance();  // a fresh read of the storage
  again->LoadGroupObjectsJson();
  const std::size_t before = room->BoxObjects().size();
  // Picks an id that cannot be the stored one and is not pushed below zero by the subtraction: 7
  // would give 6, and 0 gives 1. With a single group stored, any other id is unknown.
  again->CreateGroupObjectFromStorage(id == 0 ? 1 : id - 1);
  EXPECT_EQ(room->BoxObjects().size(), before);
  again->CreateGroupObjectFromStorage(id);
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
  auto* copy = dynamic_cast<GroupObject*>(editor.current.Get());
  ASSERT_NE(copy, nullptr);
  // The rebuilt group must be a new object, and the source group keeps both of its members.
  ASSERT_NE(copy, g);
  EXPECT_EQ(copy->ObjectsCount(), 2);
  EXPECT_EQ(g->ObjectsCount(), 2);
}

// Taking one of two members out would leave a group of one, so the manager asks the editor to
// ungroup. The fake then empties the group, which is why the other member loses its parent too.
TEST_F(SavedGroups, RemovingTheSecondToLastMemberDissolvesTheGroup) {
  GroupObjectsManager* manager = Manager();
  RoomObject* a = Box(Vector3(2, 0.5f, 2));
  RoomObject* b = Box(Vector3(3, 0.5f, 2));
  GroupObject* g = GroupOf({a, b});
  EXPECT_TRUE(manager->RemoveObjectFromGroup(a));
  EXPECT_EQ(editor.ungrouped, 1);
  EXPECT_EQ(a->m_parentGroupObject.Get(), nullptr);
  EXPECT_EQ(b->m_parentGroupObject.Get(), nullptr);
  EXPECT_EQ(g->ObjectsCount(), 0);

  // With a plain object as current, both removal and saving are refused, and no key is written to
  // the store.
  editor.current = a;  // not a group
  EXPECT_FALSE(manager->RemoveObjectFromGroup(b));
  manager->SaveGroupObjectToPlayerPrefs();
  EXPECT_FALSE(Settings::HasKey(GroupObjectsManager::kStorageKey));
}

// The stored text is JSON cut off inside its array. The manager starts with no groups, but a save
// must fail and leave the text as it was, since writing would replace groups that could not be
// read.
TEST_F(SavedGroups, AStoredValueThatDoesNotReadIsNeverOverwritten) {
  Settings::SetString(GroupObjectsManager::kStorageKey, "{\"groupObjectJsons\":[");
  GroupObjectsManager* manager = Manager();
  EXPECT_EQ(manager->Storage().Count(), 0);
  EXPECT_FALSE(manager->SaveGroupObjectToPlayerPrefs(GroupOf({}), nullptr, "x", ""));
  EXPECT_EQ(Settings::GetString(GroupObjectsManager::kStorageKey), "{\"groupObjectJsons\":[");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "do not read"));
}

}  // namespace
