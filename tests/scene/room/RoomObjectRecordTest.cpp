/*
 * Takes room objects through their saved record and back: Serialize gives a RoomObjectData, which
 * goes through JSON text in some tests, and Deserialize applies a record to an object. The tests
 * follow flips, parent links, selection, model addresses and furniture state along that path.
 * Restoring an object with an accepted address queues a request in the shared BundlesLoader, and
 * PendingUrls reads that queue, so a test that counts requests has to clear it first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "core/undo/EntitiesManager.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/box/BoxArea.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::SceneObject;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;
using Serialization::RoomObjectData;
using testing_support::ExpectNear;
using testing_support::LogCapture;

class RoomObjectRecord : public ::testing::Test {
 protected:
  BoxArea* MakeArea() {
    auto* area = SceneObject::Create("Room")->AddComponent<BoxArea>();
    area->Init(3, 6, 4, nullptr, false, false);
    return area;
  }

  // Serialize returns a more general pointer, hence the cast. The check is an EXPECT because
  // gtest's fatal assertions only work in functions returning void; after a failed cast the caller
  // therefore still receives null.
  static std::shared_ptr<RoomObjectData> Record(RoomObject& ro) {
    auto data = std::dynamic_pointer_cast<RoomObjectData>(ro.Serialize());
    EXPECT_NE(data, nullptr);
    return data;
  }

  std::vector<std::string> PendingUrls() {
    std::vector<std::string> urls;
    for (const auto& r : BundlesLoader::Instance()->pendingRequests) urls.push_back(r.url);
    return urls;
  }

  engine::World world;
  LogCapture log;
};

TEST_F(RoomObjectRecord, WritesPlacementRotationNormalAndFlipAndReadsThemBack) {
  BoxArea* area = MakeArea();
  RoomObject* ro = area->CreateNewRoomObject();
  ro->placement = static_cast<Placement>(3);
  ro->currentRotation = Vector3(0, 90, 0);
  ro->localNormal = Vector3(-1, 0, 0);
  ro->FlipX();
  const auto data = Record(*ro);
  EXPECT_EQ(data->placement, 3);
  // FlipX turned the x sign from 1 to -1; the other two axes keep 1. The record holds signs as
  // integers, not the scale itself.
  EXPECT_EQ(data->flipScale, Serialization::Vector3Int(-1, 1, 1));
  EXPECT_TRUE(data->parentCoId.empty());
  EXPECT_TRUE(data->parentGrId.empty());
  EXPECT_TRUE(data->parentCatalogId.empty());

  const std::string json = engine::JsonUtility::ToJson(*data);
  const nlohmann::json j = nlohmann::json::parse(json);
  EXPECT_EQ(j["flipScale"], nlohmann::json::parse(R"({"x":-1,"y":1,"z":1})"));
  EXPECT_TRUE(j["furnControllerData"].is_object());

  data->URL = "bundles/chair";
  RoomObject* again = area->CreateNewRoomObject();
  // The second object is fed from the JSON text and not from the record in memory, so the values
  // checked below must have survived being written and parsed.
  again->Deserialize(*engine::JsonUtility::FromJson<RoomObjectData>(json).Clone());
  EXPECT_EQ(again->placement, static_cast<Placement>(3));
  ExpectNear(again->currentRotation, Vector3(0, 90, 0));
  ExpectNear(again->localNormal, Vector3(-1, 0, 0));
  ExpectNear(again->GetTransform().GetLocalScale(), Vector3(-1, 1, 1));
  EXPECT_EQ(again->orientation, RoomObject::ModuleOrientaion::Left);
}

// The complex parent's id is written as 32 digits without hyphens, the group's as 36 characters
// with them. Code that reads or compares these fields has to keep the two forms apart.
TEST_F(RoomObjectRecord, ParentIdsUseTheirTwoTextForms) {
  BoxArea* area = MakeArea();
  auto* parent = area->CreateNewRoomObject<ComplexObject>();
  Furniture item;
  item.catalogId = 7;
  item.subcatalogId = 3;
  item.id = 42;
  parent->furnitureController->furnitureModel = &item;
  RoomObject* group = area->CreateNewRoomObject();
  RoomObject* child = area->CreateNewRoomObject();
  parent->AttachRoomObject(child, true);
  child->m_parentGroupObject = group;

  const auto data = Record(*child);
  EXPECT_EQ(data->parentCoId, parent->ObjectID().ToStringN());
  EXPECT_EQ(data->parentCoId.size(), 32u);
  EXPECT_EQ(data->parentGrId, group->ObjectID().ToStringD());
  EXPECT_EQ(data->parentGrId.size(), 36u);
  // Catalog, subcatalog and item id of the parent's furniture model, joined by colons: 7, 3 and
  // 42. The child has no model set here, so the text describes the parent.
  EXPECT_EQ(data->parentCatalogId, "7:3:42");
}

TEST_F(RoomObjectRecord, RestoredChildFindsItsParentByIdOrElseByCatalogId) {
  BoxArea* area = MakeArea();
  auto* parent = area->CreateNewRoomObject<ComplexObject>();
  Furniture item;
  item.catalogId = 1;
  item.subcatalogId = 2;
  item.id = 3;
  parent->furnitureController->furnitureModel = &item;

  // No catalog id is filled in, so only the object id can lead to the parent.
  RoomObjectData byId;
  byId.URL = "bundles/door";
  byId.parentCoId = parent->ObjectID().ToStringN();
  RoomObject* first = area->CreateNewRoomObject();
  first->Deserialize(byId);
  EXPECT_EQ(first->ParentComplexObj(), parent);

  RoomObjectData byCatalog;
  byCatalog.URL = "bundles/door";
  byCatalog.parentCoId = "00000000000000000000000000000001";  // not registered
  // Matches the parent's model, whose ids are 1, 2 and 3. This text is used because the id above
  // finds no object.
  byCatalog.parentCatalogId = "1:2:3";
  RoomObject* second = area->CreateNewRoomObject();
  second->Deserialize(byCatalog);
  EXPECT_EQ(second->ParentComplexObj(), parent);
  EXPECT_EQ(parent->innerObjects.size(), 2u);

  // Destroying a part drops it from its parent.
  engine::Object::DestroyImmediate(&second->GetSceneObject());
  EXPECT_EQ(parent->innerObjects.size(), 1u);
}

TEST_F(RoomObjectRecord, RestoredObjectStartsDeselected) {
  BoxArea* area = MakeArea();
  RoomObject* ro = area->CreateNewRoomObject();
  ro->OnChangeSelection(true);
  std::vector<bool> seen;
  // The listener is added after the object was selected, so the single false in the list comes
  // from Deserialize.
  ro->onSelectionChanged += ([&](bool s) { seen.push_back(s); });
  RoomObjectData data;
  data.URL = "bundles/sofa";
  ro->Deserialize(data);
  EXPECT_FALSE(ro->m_isSelected);
  EXPECT_EQ(seen, std::vector<bool>{false});
  // The lock flag for restoring must be gone once Deserialize has returned.
  EXPECT_FALSE(ro->HasLockFlag(LockModifyFlags::Deserialize));
}

// Relative paths are requested. A scheme, a leading slash, a drive letter or a step to the parent
// folder gets the address refused, also when the dots are percent-encoded: bundles/%2E%2e/secret
// decodes to bundles/../secret. An empty address has a message of its own.
TEST_F(RoomObjectRecord, ModelAddressesFromTheFileAreCheckedBeforeTheyAreRequested) {
  struct Case {
    const char* url;
    bool requested;
    const char* logged;
  } cases[] = {
      {"bundles/chair_01", true, nullptr},
      {"catalogs/company/table.bundle", true, nullptr},
      {"", false, "Incorrect URL"},
      {"https://evil.example/x.bundle", false, "refused address"},
      {"//evil.example/x.bundle", false, "refused address"},
      {"file:///etc/passwd", false, "refused address"},
      {"/etc/passwd", false, "refused address"},
      {"C:\\models\\x", false, "refused address"},
      {"bundles/../../secret", false, "refused address"},
      {"bundles/%2E%2e/secret", false, "refused address"},
  };
  BoxArea* area = MakeArea();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The queue and the log carry over between rows; without clearing them, a request or an error
    // from an earlier row would count for this one.
    BundlesLoader::Instance()->pendingRequests.clear();
    log.Clear();
    RoomObjectData data;
    data.URL = c.url;
    data.boxScale = Vector3(2, 1, 1);
    RoomObject* ro = area->CreateNewRoomObject();
    ro->Deserialize(data);
    EXPECT_EQ(PendingUrls().size(), c.requested ? 1u : 0u);
    // Accepted rows have a null message, so nothing is asserted about the log for them.
    if (c.logged) {
      EXPECT_TRUE(log.Has(LogType::Error, c.logged));
    }
    // Refused or not, the object keeps its saved box.
    ExpectNear(ro->Size(), Vector3(2, 1, 1));
    // And the address is written back unchanged.
    EXPECT_EQ(Record(*ro)->URL, c.url);
  }
}

TEST_F(RoomObjectRecord, AModelThatNeverArrivesKeepsTheFurnitureStateAsRead) {
  RoomObjectData data;
  data.URL = "bundles/sofa_02";
  data.furnControllerData.initialized = true;
  data.furnControllerData.id = "Мебель:Диваны:12";
  data.furnControllerData.presetId = 1;
  Presets::SavedMaterialPresset chosen;
  chosen.name = "Обивка";
  chosen.id = 2;
  chosen.presetName = "Велюр";
  data.furnControllerData.usedMaterialsPressets.push_back(chosen);
  // Taken before Deserialize runs, so it shows the state exactly as read. Comparing JSON text
  // covers the preset id, the chosen material and the Cyrillic names in one check.
  const std::string asRead = engine::JsonUtility::ToJson(data.furnControllerData);

  RoomObject* ro = MakeArea()->CreateNewRoomObject();
  ro->Deserialize(data);
  EXPECT_EQ(ro->SkinTrs(), nullptr);  // the bundle is still pending
  const std::shared_ptr<RoomObjectData> saved = Record(*ro);
  EXPECT_EQ(engine::JsonUtility::ToJson(saved->furnControllerData), asRead);
  // A second save (the record taken from the object again) still carries it.
  ro->Deserialize(*saved);
  EXPECT_EQ(engine::JsonUtility::ToJson(Record(*ro)->furnControllerData), asRead);
}

}  // namespace
