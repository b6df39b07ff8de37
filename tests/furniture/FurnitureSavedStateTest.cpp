// Tests of the saved state of placed furniture: what the record holds, the three-frame restore of
// a kitchen module with non-default legs, handles and a moved sink, records that are ignored,
// saved choices the model no longer has, anchors, power, the hinge side and what the piece has no
// part for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/World.h"
#include "furniture/parts/IPartModelServices.h"
#include "tests/furniture/PartsTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv {
namespace {

using Serialization::FurnitureControllerData;
using testing_support::ExpectNear;

constexpr const char* kCatalog = R"({"catalogName":"Fab","catalogs":[{"name":"Кухни","id":1,"subCatatlogs":[
  {"name":"Модули","id":2,"catalogCategory":1,"furnitures":[{"name":"Модуль мойки","id":10,"additionalParts":[
    {"name":"Ножки","currentPart":"Ножки 1","parts":[{"name":"Ножки 1"},{"name":"Ножки 2"}]},
    {"name":"Ручки для дверок","currentPart":"Ручка 1","parts":[{"name":"Ручка 1"},{"name":"Ручка 2"}]},
    {"name":"Мойки","currentPart":"Мойка 1","parts":[{"name":"Мойка 1","enableRoomObject":true},
                                                    {"name":"Мойка 2","enableRoomObject":true}]}]}]}]}]})";

// A part's own room object: its skin sits 0.05 above its origin.
class OwnRoomObject : public testing::FakeRoomObject {
 public:
  engine::Handle<engine::Transform> skin;
  engine::Event<> destroyed;
  engine::Transform* RoomSkinTransform() const override { return skin.Get(); }
  engine::Event<>* OnRoomObjectDestroyed() override { return &destroyed; }
};

class OwnRoomObjects : public IAttachedRoomObjectFactory {
 public:
  IFurnitureRoomObject* CreateNewAttachedRoomObject(engine::SceneObject* skin, int) override {
    engine::SceneObject* go = engine::SceneObject::Create("AttachedRoomObject");
    auto* ro = go->AddComponent<OwnRoomObject>();
    skin->GetTransform().SetParent(&go->GetTransform(), false);
    skin->GetTransform().SetLocalPosition({0, 0.05f, 0});
    ro->skin = &skin->GetTransform();
    ro->size = {0.5f, 0.2f, 0.4f};
    return ro;
  }
};

class FurnitureSavedStateTest : public ::testing::Test {
 protected:
  engine::World world;
  FurnitureData* registry = nullptr;
  Furniture* module = nullptr;
  OwnRoomObjects factory;
  BundlesLoader* loader = nullptr;

  void SetUp() override {
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    FurnitureDataJson file;
    std::string error;
    ASSERT_TRUE(FurnitureDataJson::TryRead(kCatalog, file, error)) << error;
    registry->MergeFromJsonData(file);
    module = registry->GetFurnitureByFullName("Кухни:Модули:10");
    ASSERT_NE(module, nullptr);
    Provider<IAttachedRoomObjectFactory>::Set([this] { return &factory; });
    loader = BundlesLoader::Instance();
  }
  void TearDown() override { Provider<IAttachedRoomObjectFactory>::Set(nullptr); }

  // A module model with three changeable parts, bound to the catalog item.
  testing::Placed Model() {
    testing::Placed p = testing::Place(*module, "Модуль мойки");
    for (const char* group : {"Ножки", "Ручки для дверок", "Мойки"}) testing::AddChangeable(*p.object, group);
    p.fc->changeblesParts.clear();
    p.fc->InitChangableParts();
    return p;
  }
  void DeliverAll() {
    for (const std::string& key : loader->QueuedBundles()) loader->DeliverBundle(key, testing::Template(key));
  }
  static FurnitureChangeblePart* Part(testing::Placed& p, const std::string& group) {
    return p.fc->GetChangebleParts(group);
  }
};

TEST_F(FurnitureSavedStateTest, AKitchenModuleComesBackTheSameAfterASaveAndReopen) {
  testing::Placed before = Model();
  before.fc->SelectAdditionalPart("Ножки", "Ножки 2");
  before.fc->SelectAdditionalPart("Ручки для дверок", "Ручка 2");
  before.fc->SelectAdditionalPart("Мойки", "Мойка 2");
  DeliverAll();
  engine::SceneObject* sink = Part(before, "Мойки")->model.Get();
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->GetName(), "AttachedRoomObject");
  sink->GetTransform().SetLocalPosition({0.3f, 0, -0.1f});  // the user moved the sink
  before.object->GetTransform().SetLocalEulerAngles({0, 90, 0});

  const std::shared_ptr<FurnitureControllerData> saved = before.fc->Serialize();
  ASSERT_NE(saved, nullptr);
  EXPECT_FALSE(before.fc->HasLockFlag(FurnitureController::LockModifyFlags::Serialize));
  const std::string json = engine::JsonUtility::ToJson(*saved);
  const auto read = engine::JsonUtility::FromJson<FurnitureControllerData>(json);
  EXPECT_EQ(read.id, "Кухни:Модули:10");
  ASSERT_EQ(read.partsData.size(), 3u);
  EXPECT_TRUE(read.partsData[2].savePositionAndOrientaion);
  ExpectNear(read.partsData[2].currentPosition, {0.3f, 0.05f, -0.1f});

  testing::Placed after = Model();
  after.fc->furnitureModel = nullptr;
  int priced = 0;
  after.fc->onUpdatePrice.Add([&](FurnitureController*) { ++priced; });
  after.fc->Deserialize(&read);
  EXPECT_EQ(after.fc->furnitureModel, module);
  ExpectNear(after.object->GetTransform().GetLocalEulerAngles(), {0, 90, 0});
  EXPECT_TRUE(after.fc->additionalParts.empty());  // the choices follow one frame later
  world.StepFrames(1);
  EXPECT_EQ(after.fc->additionalParts, before.fc->additionalParts);
  EXPECT_GE(priced, 1);
  world.StepFrames(1);  // the models in memory arrive in the next frame
  for (const char* group : {"Ножки", "Ручки для дверок", "Мойки"}) {
    ASSERT_TRUE(Part(after, group)->model) << group;
    EXPECT_EQ(Part(after, group)->additionalPart, Part(before, group)->additionalPart) << group;
  }
  ExpectNear(Part(after, "Мойки")->model->GetTransform().GetLocalPosition(), {0.3f, 0, -0.1f});
  EXPECT_EQ(after.fc->GUID(), before.fc->GUID());
}

TEST_F(FurnitureSavedStateTest, TheRecordsFieldsAndWhatIsLeftOut) {
  testing::Placed p = Model();
  std::shared_ptr<FurnitureControllerData> data = p.fc->Serialize();
  EXPECT_TRUE(data->initialized);
  EXPECT_EQ(data->presetId, -1);
  EXPECT_EQ(data->millingId, -1);
  EXPECT_TRUE(data->paramsData.empty());  // power 0 and no activator channel
  EXPECT_EQ(data->name, "Модуль мойки");
  EXPECT_EQ(data->facadeSide, 0);
  p.fc->upholsteryPresets.resize(2);
  p.fc->upholsteryPresets[1].presetName = "Велюр";
  p.fc->CurrentPreset(p.fc->upholsteryPresets[1]);
  p.fc->FacadeSideValue(IFacadeAttachment::Side::Right);
  module->power = 0.5f;
  data = p.fc->Serialize();
  EXPECT_EQ(data->presetId, 1);
  EXPECT_EQ(data->facadeSide, 2);  // the user's hinge side is saved
  ASSERT_EQ(data->paramsData.size(), 1u);
  EXPECT_EQ(data->paramsData[0].key, "power");
  EXPECT_EQ(data->paramsData[0].value, "0.5");
  module->power = 0;
}

TEST_F(FurnitureSavedStateTest, AMadeToSizePieceComesBackWithTheSizeItWasGiven) {
  module->size.typeId = SizeType::CustomSize;
  module->size.SetSize(0.8f, 0.6f, 0.5f);
  testing::Placed before = Model();
  before.fc->currentSize.width = 1.44f;
  before.fc->currentSize.height = 0.8f;
  before.fc->currentSize.length = 0.55f;
  std::shared_ptr<FurnitureControllerData> data = before.fc->Serialize();
  ASSERT_TRUE(data->GetParamData("size").has_value());
  EXPECT_EQ(*data->GetParamData("size"), "1.44 0.8 0.55");
  testing::Placed after = Model();
  FurnitureControllerData reread = engine::JsonUtility::FromJson<FurnitureControllerData>(engine::JsonUtility::ToJson(*data));
  after.fc->Deserialize(&reread);
  EXPECT_FLOAT_EQ(after.fc->currentSize.width, 1.44f);
  EXPECT_FLOAT_EQ(after.fc->currentSize.height, 0.8f);
  EXPECT_FLOAT_EQ(after.fc->currentSize.length, 0.55f);

  // A size that does not read, or one of zero, leaves the catalog's size.
  for (const char* broken : {"1.44 0.8", "1.44 x 0.55", "0 0.8 0.55", "-1 0.8 0.55"}) {
    SCOPED_TRACE(broken);
    FurnitureControllerData bad = reread;
    for (auto& p : bad.paramsData)
      if (p.key == "size") p.value = broken;
    testing::Placed other = Model();
    other.fc->Deserialize(&bad);
    EXPECT_FLOAT_EQ(other.fc->currentSize.width, 0.6f);
    EXPECT_FLOAT_EQ(other.fc->currentSize.length, 0.5f);
  }
  // A fixed-size piece saves no size and ignores one.
  module->size.typeId = SizeType::FixedSize;
  EXPECT_FALSE(before.fc->Serialize()->GetParamData("size").has_value());
  testing::Placed fixed = Model();
  fixed.fc->Deserialize(&reread);
  EXPECT_FLOAT_EQ(fixed.fc->currentSize.width, 0.6f);
}

TEST_F(FurnitureSavedStateTest, IgnoredRecordsAndEntriesTheModelNoLongerHas) {
  testing::Placed p = Model();
  p.object->GetTransform().SetLocalEulerAngles({0, 30, 0});
  FurnitureControllerData notMade;  // `initialized` false
  notMade.rotation = {0, 60, 0};
  notMade.additionalParts.emplace_back("Ножки", "Ножки 2");
  p.fc->Deserialize(&notMade);
  p.fc->Deserialize(nullptr);
  world.StepFrames(2);
  ExpectNear(p.object->GetTransform().GetLocalEulerAngles(), {0, 30, 0});
  EXPECT_TRUE(p.fc->additionalParts.empty());

  FurnitureControllerData data(true);
  data.id = "Кухни:Модули:10";
  data.presetId = 5;    // outside the preset list
  data.facadeSide = 3;  // Center mirrors nothing; it is kept as saved
  data.additionalParts.emplace_back("Нет группы", "x");
  data.additionalParts.emplace_back("Ножки", "Нет таких");
  Serialization::AdditionalPartData gone;
  gone.name = "Карниз";
  gone.currentAnchor = 1;
  Serialization::AdditionalPartData legs;
  legs.name = "Ножки";
  legs.currentAnchor = 1;
  data.partsData = {gone, legs};
  data.paramsData.emplace_back("power", "1.5");
  p.fc->Deserialize(&data);
  world.StepFrames(1);
  EXPECT_FALSE(p.fc->HasCurrentPreset());
  EXPECT_EQ(p.fc->GetFacadeSide(), IFacadeAttachment::Side::Center);
  EXPECT_FALSE(p.fc->additionalParts.contains("Нет группы"));
  EXPECT_EQ(Part(p, "Ножки")->currentAnchor, 1);
  EXPECT_FLOAT_EQ(p.fc->Power(), 1.5f);
  EXPECT_FLOAT_EQ(module->power, 0);  // the shared catalog record is not written
}

TEST_F(FurnitureSavedStateTest, TheHingeSideReadIsWrittenAgainWhateverTheEstimateAskedMeanwhile) {
  // Unknown, Center and "the facades do not agree"; the module has no facades of its own.
  for (const std::int32_t saved : {0, 3, 4}) {
    SCOPED_TRACE(saved);
    testing::Placed p = Model();
    FurnitureControllerData data(true);
    data.id = "Кухни:Модули:10";
    data.facadeSide = saved;
    p.fc->Deserialize(&data);
    world.StepFrames(1);
    // The estimate's description reads the side off the hinges; the piece's own side stays.
    p.fc->GetCarcassFacadeAndCountertopFullName();
    EXPECT_EQ(p.fc->Serialize()->facadeSide, saved);
  }
}

// A record's transformation, activator channel and device, opened on a piece that has no part to
// take them (no transformation, no activator, no device service), are written back as they came;
// a piece opened without them writes none.
TEST_F(FurnitureSavedStateTest, WhatThePieceHasNoPartForIsWrittenBackAsItCame) {
  testing::Placed p = Model();
  FurnitureControllerData data(true);
  data.id = "Кухни:Модули:10";
  data.transformationValue = 0.75f;
  data.paramsData.emplace_back("channelNumber", "3");
  data.sensorData.guid = "0f1e2d3c";
  data.sensorData.name = "Датчик движения";
  data.sensorData.json = R"({"kind":"motion"})";
  p.fc->Deserialize(&data);
  world.StepFrames(2);
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    const std::shared_ptr<FurnitureControllerData> saved = p.fc->Serialize();
    ASSERT_NE(saved, nullptr);
    EXPECT_FLOAT_EQ(saved->transformationValue, 0.75f);
    EXPECT_EQ(saved->GetParamData("channelNumber"), std::optional<std::string>("3"));
    EXPECT_EQ(saved->sensorData.guid, "0f1e2d3c");
    EXPECT_EQ(saved->sensorData.json, R"({"kind":"motion"})");
    // Read again into a new piece, the same again.
    testing::Placed again = Model();
    again.fc->Deserialize(saved.get());
    world.StepFrames(2);
    p = again;
  }
  testing::Placed plain = Model();
  FurnitureControllerData none(true);
  none.id = "Кухни:Модули:10";
  plain.fc->Deserialize(&none);
  world.StepFrames(2);
  const std::shared_ptr<FurnitureControllerData> saved = plain.fc->Serialize();
  EXPECT_FLOAT_EQ(saved->transformationValue, 0);
  EXPECT_FALSE(saved->GetParamData("channelNumber").has_value());
  EXPECT_TRUE(saved->sensorData.IsEmpty());
}

TEST_F(FurnitureSavedStateTest, AnItemNoLongerInTheCatalogsGivesAnEmptyItem) {
  testing::Placed p = Model();
  testing_support::LogCapture log;
  FurnitureControllerData data(true);
  data.id = "Удалённый";
  data.name = "Нет такого";
  p.fc->Deserialize(&data);
  ASSERT_NE(p.fc->furnitureModel, nullptr);
  EXPECT_NE(p.fc->furnitureModel, module);
  EXPECT_TRUE(p.fc->furnitureModel->additionalParts.empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Couldn't parse fullName Удалённый"));
}

TEST_F(FurnitureSavedStateTest, TheRestoreTasksStopWithTheirObject) {
  testing::Placed p = Model();
  FurnitureControllerData data(true);
  data.id = "Кухни:Модули:10";
  data.additionalParts.emplace_back("Ножки", "Ножки 2");
  p.fc->Deserialize(&data);
  p.object->SetActive(false);  // before the frame the tasks wait for
  world.StepFrames(2);
  EXPECT_TRUE(p.fc->additionalParts.empty());
  EXPECT_TRUE(loader->QueuedBundles().empty());
}

}  // namespace
}  // namespace DuduverudIzeriv
