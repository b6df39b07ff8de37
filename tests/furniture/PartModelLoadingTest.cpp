// Tests of loading the models of changeable parts: placing at the root and in every slot, the
// pose handed from model to model, superseded and emptied choices, a failed bundle, transform
// overrides by place, facade groups with mirroring, and handles registered with the module
// configuration.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/resize/ScalePreserverConfig.h"
#include "tests/furniture/PartsTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {
namespace {

using testing::Group;
using testing::PartOf;
using testing_support::ExpectNear;

// Places one piece whose sinks group has two options, with a changeable part that owns a root and
// two extra slots. The tests choose an option, hand its bundle to the loader by key, step the
// world where work waits for a frame, and then look at the models. The facade and handle tests
// stay outside this fixture because they need a different room object or an extra component on the
// root.
class PartModelLoadingTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture item;
  testing::Placed p;
  FurnitureChangeblePart* sinks = nullptr;
  BundlesLoader* loader = nullptr;

  void SetUp() override {
    item.additionalParts = {Group("Мойки", {"Мойка 1", "Мойка 2"}, "Мойка 1")};
    p = testing::Place(item);
    sinks = testing::AddChangeable(*p.object, "Мойки");
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject* slotRoot = engine::SceneObject::Create("Слот");
      slotRoot->GetTransform().SetParent(&sinks->GetTransform(), false);
      slotRoot->GetTransform().SetLocalPosition({1.0f + i, 0, 0});
      MultipleChanbaleParts slot;
      slot.root = &slotRoot->GetTransform();
      sinks->multipleParts.push_back(slot);
    }
    // The part and its slots were added after Place had run Init, so the list is emptied and
    // collected again to take them in.
    p.fc->changeblesParts.clear();
    p.fc->InitChangableParts();
    loader = BundlesLoader::Instance();
  }
  void Choose(const std::string& name) { p.fc->SetAdditionalParts(PartOf(item, "Мойки", name), true); }
};

TEST_F(PartModelLoadingTest, ALoadedModelIsPlacedAtTheRootAndInEverySlot) {
  int loaded = 0;
  sinks->onNewPartLoaded.Add([&] { ++loaded; });
  Choose("Мойка 1");
  EXPECT_FALSE(sinks->LoadedAndReady());
  // The bundle key is the group name and the part name joined by a slash; the tests deliver and
  // fail bundles by this same key.
  EXPECT_EQ(loader->QueuedBundles(), (std::vector<std::string>{"Мойки/Мойка 1"}));
  // 0.456 is 45.6 percent and must be shown as 46%, so the text is rounded, not cut down to 45.
  // The text is checked only when a small loader exists.
  loader->SetBundleProgress("Мойки/Мойка 1", 0.456f);
  world.StepFrames(1);
  if (SmallLoader* small = SmallLoader::Instance()) {
    EXPECT_EQ(small->CurrentText(), "Загружаем Мойка 1\n46%");
  }
  loader->DeliverBundle("Мойки/Мойка 1", testing::Template("Мойка 1"));
  world.StepFrames(1);
  EXPECT_TRUE(sinks->LoadedAndReady());
  EXPECT_TRUE(p.fc->IsReady());
  // One delivery fills three places, the root and two slots, yet the event must be raised once.
  EXPECT_EQ(loaded, 1);
  ASSERT_TRUE(sinks->model);
  EXPECT_EQ(sinks->model->GetTransform().GetParent(), sinks->root.Get());
  for (const MultipleChanbaleParts& slot : sinks->multipleParts) {
    ASSERT_TRUE(slot.model);
    EXPECT_EQ(slot.model->GetTransform().GetParent(), slot.root.Get());
    EXPECT_EQ(slot.model->GetTag(), "NotSkin");
  }
  EXPECT_EQ(sinks->modelUrl, "Мойки/Мойка 1");
  // With slots, the pieces are the slots that show a model.
  EXPECT_EQ(sinks->GetPartsAmount(), 2);
}

TEST_F(PartModelLoadingTest, ANewModelTakesOverThePoseOfTheOneItReplaces) {
  Choose("Мойка 1");
  loader->DeliverBundle("Мойки/Мойка 1", testing::Template("Мойка 1"));
  // The shown model is moved off its default place, so the pose found on the next model can only
  // have come from this one.
  sinks->model->GetTransform().SetLocalPosition({0.2f, 0, 0.1f});
  Choose("Мойка 2");
  loader->DeliverBundle("Мойки/Мойка 2", testing::Template("Мойка 2"));
  ASSERT_TRUE(sinks->model);
  // The "(Clone)" ending shows that the part holds an instance made from the delivered template
  // and not the template itself.
  EXPECT_EQ(sinks->model->GetName(), "Мойка 2(Clone)");
  ExpectNear(sinks->model->GetTransform().GetLocalPosition(), {0.2f, 0, 0.1f});
}

TEST_F(PartModelLoadingTest, ALateModelOfASupersededOrEmptiedChoiceIsDropped) {
  Choose("Мойка 1");
  Choose("Мойка 2");
  loader->DeliverBundle("Мойки/Мойка 2", testing::Template("Мойка 2"));
  // The bundles arrive in the reverse order of the choices. Мойка 1 comes last but is no longer
  // chosen, so it must not push out the model of Мойка 2.
  loader->DeliverBundle("Мойки/Мойка 1", testing::Template("Мойка 1"));
  ASSERT_TRUE(sinks->model);
  EXPECT_EQ(sinks->model->GetName(), "Мойка 2(Clone)");
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Мойки"), "Мойка 2");

  Furniture other;
  other.additionalParts = {Group("Мойки", {"Мойка 3"})};
  Choose("Мойка 1");  // in memory already: set up in the next frame
  p.fc->SetAdditionalParts(PartOf(item, "Мойки", "Отсутствует"), true);
  // The setup of Мойка 1 was waiting for a frame when the choice was emptied. Stepping past that
  // frame shows that it was dropped and did not bring the model back.
  world.StepFrames(2);
  EXPECT_FALSE(sinks->model);
  for (const MultipleChanbaleParts& slot : sinks->multipleParts) EXPECT_FALSE(slot.model);
}

TEST_F(PartModelLoadingTest, AFailedModelBringsBackTheShownChoiceTellsTheUserAndPricesIt) {
  Choose("Мойка 1");
  // A first model has to be on show, otherwise the failure below would have no earlier choice to
  // return to.
  loader->DeliverBundle("Мойки/Мойка 1", testing::Template("Мойка 1"));
  int priced = 0;
  // The counter is attached after the first choice, so it counts only what the second choice and
  // its failure cause.
  p.fc->onUpdatePrice.Add([&](FurnitureController*) { ++priced; });
  testing_support::LogCapture log;
  Choose("Мойка 2");
  // The selection changes as soon as the choice is made, before its bundle arrives; the failure
  // then has to undo it.
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Мойки"), "Мойка 2");
  loader->FailBundle("Мойки/Мойка 2", "HTTP 404");
  world.StepFrames(1);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Мойки/Мойка 2"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "HTTP 404"));
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Мойки"), "Мойка 1");
  // Addresses are compared: the part must point at the item's own entry, which PartOf returns by
  // reference, and not at a copy.
  EXPECT_EQ(sinks->additionalPart, &PartOf(item, "Мойки", "Мойка 1"));
  EXPECT_EQ(sinks->model->GetName(), "Мойка 1(Clone)");
  EXPECT_TRUE(sinks->LoadedAndReady());
  // A single call would leave the price of the failed option standing, so the return to Мойка 1
  // has to raise the event as well.
  EXPECT_GE(priced, 2);
  const engine::ui::DialogManager* dialogs = engine::ui::DialogManager::InstanceOrNull();
  ASSERT_NE(dialogs, nullptr);
  ASSERT_FALSE(dialogs->Toasts().empty());
  EXPECT_NE(dialogs->Toasts().back().text.find("Мойка 2"), std::string::npos);
}

TEST_F(PartModelLoadingTest, AnEmptyKeyFailsAtOnce) {
  testing_support::LogCapture log;
  // The caller still gets a container, already marked with the error when the call returns, and
  // the callback must not run: reaching it fails the test.
  const std::shared_ptr<BundleContainer> c = loader->TryGetBundleContainer("", [](BundleContainer&) { FAIL(); });
  EXPECT_TRUE(c->error);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Incorrect URL"));
}

TEST_F(PartModelLoadingTest, ACustomTransformWithAnIndexActsOnOnePlaceOnly) {
  struct Case {
    int index;
    // Expected heights in the order root, first slot, second slot.
    std::vector<float> rootAndSlotsY;
  };
  // With an offset of 0.1 in y, index 2 moves only the second slot, index 1 moves the root
  // together with the first slot, and index 0 moves all three.
  const Case cases[] = {{2, {0, 0, 0.1f}}, {1, {0.1f, 0.1f, 0}}, {0, {0.1f, 0.1f, 0.1f}}};
  for (const Case& k : cases) {
    AdditionalParts& part = PartOf(item, "Мойки", "Мойка 1");
    part.customTransform.offset.overrideValue = true;
    part.customTransform.offset.vector = {0, 0.1f, 0};
    part.customTransform.index = k.index;
    // The choice is emptied between cases because a new model takes over the pose of the one it
    // replaces, and the offset of the previous case would carry over.
    p.fc->SetAdditionalParts(PartOf(item, "Мойки", "Отсутствует"), true);
    world.StepFrames(1);  // the emptied slots' models are gone
    Choose("Мойка 1");
    loader->DeliverBundle("Мойки/Мойка 1", testing::Template("Мойка 1"));
    // From the second case on the bundle may already be in memory, and then the model is set up a
    // frame later.
    world.StepFrames(1);
    ASSERT_TRUE(sinks->model);
    EXPECT_NEAR(sinks->model->GetTransform().GetLocalPosition().y, k.rootAndSlotsY[0], 1e-6f) << k.index;
    EXPECT_NEAR(sinks->multipleParts[0].model->GetTransform().GetLocalPosition().y, k.rootAndSlotsY[1], 1e-6f) << k.index;
    EXPECT_NEAR(sinks->multipleParts[1].model->GetTransform().GetLocalPosition().y, k.rootAndSlotsY[2], 1e-6f) << k.index;
  }
}

TEST(PartModelFacadesTest, AFacadeGroupRebuildsTheFacadesAndMirrorsTheRightOnes) {
  engine::World world;
  Furniture item;
  item.additionalParts = {Group("Фасады", {"Гладкий"}, "Гладкий")};
  // With this negative width factor the left facade must keep a positive x scale and the right one
  // must get a negative x scale.
  PartOf(item, "Фасады", "Гладкий").sizeX = -1;
  engine::SceneObject* root = engine::SceneObject::Create("Шкаф");
  auto* ro = root->AddComponent<testing::FacadeRoomObject>();
  auto* fc = root->AddComponent<FurnitureController>();
  fc->Init(&item);
  fc->SetRoomObject(ro);
  FurnitureChangeblePart* facades = testing::AddChangeable(*root, "Фасады");
  facades->isFacade = true;
  std::vector<testing::FacadePoint*> points;
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* go = engine::SceneObject::Create("Точка");
    go->GetTransform().SetParent(&root->GetTransform(), false);
    // The heights are 0.7 and 0.75 at the same width of 0.4. Both points are taller than wide and
    // still count as horizontal, so the answer does not come from width against height.
    go->GetTransform().SetLocalScale({0.4f, i == 0 ? 0.7f : 0.75f, 0.02f});
    auto* point = go->AddComponent<testing::FacadePoint>();
    point->side = i == 0 ? IFacadeAttachment::Side::Left : IFacadeAttachment::Side::Right;
    facades->facades.emplace_back(point);
    points.push_back(point);
  }
  EXPECT_TRUE(facades->IsFacadesHorizontal());
  fc->changeblesParts.clear();
  fc->InitChangableParts();
  fc->SetAdditionalParts(PartOf(item, "Фасады", "Гладкий"), true);
  engine::SceneObject* facadeTemplate = testing::Template("Фасад");
  facadeTemplate->AddComponent<testing::FakeFacadeObject>();
  facadeTemplate->AddComponent<FurnitureController>();
  // The key is taken from the queue instead of being spelled out; the choice above must have
  // queued a bundle, as front() needs an entry.
  BundlesLoader::Instance()->DeliverBundle(BundlesLoader::Instance()->QueuedBundles().front(), facadeTemplate);
  // Both facades have to come from one SetFacade call that gets all the points, not from one call
  // per point.
  EXPECT_EQ(ro->rebuilds, 1);
  ASSERT_EQ(facades->fasades.size(), 2u);
  EXPECT_EQ(facadeTemplate->GetComponent<FurnitureController>(), nullptr);  // removed from the template
  EXPECT_GT(points[0]->facadeObject->GetLocalScale().x, 0);
  EXPECT_LT(points[1]->facadeObject->GetLocalScale().x, 0);
  EXPECT_TRUE(facades->LoadedAndReady());

  // The heights are now 0.7 and 0.9. A difference of 0.05 passed above, while 0.2 must not.
  points[1]->GetTransform().SetLocalScale({0.4f, 0.9f, 0.02f});
  EXPECT_FALSE(facades->IsFacadesHorizontal());
}

TEST(PartModelHandlesTest, LoadedHandlesAreRegisteredWithTheNearestFacade) {
  engine::World world;
  Furniture item;
  item.additionalParts = {Group("Ручки для дверок", {"Ручка 1"}, "Ручка 1")};
  engine::SceneObject* root = engine::SceneObject::Create("Шкаф");
  auto* ro = root->AddComponent<testing::FakeRoomObject>();
  auto* config = root->AddComponent<ScalePreserverConfig>();
  auto* fc = root->AddComponent<FurnitureController>();
  fc->Init(&item);
  fc->SetRoomObject(ro);
  // The far facade is created first, so taking simply the first one found would bind the handle to
  // the wrong object.
  engine::SceneObject* far = engine::SceneObject::Create("Дальний фасад");
  far->GetTransform().SetParent(&root->GetTransform(), false);
  far->GetTransform().SetLocalPosition({2, 0, 0});
  far->AddComponent<testing::FacadePoint>();
  engine::SceneObject* near = engine::SceneObject::Create("Ближний фасад");
  near->GetTransform().SetParent(&root->GetTransform(), false);
  near->GetTransform().SetLocalScale({0.4f, 0.7f, 0.02f});
  near->AddComponent<testing::FacadePoint>();
  FurnitureChangeblePart* handles = testing::AddChangeable(*root, "Ручки для дверок");
  // The handle is about 0.22 from the centre of the near facade and about 1.9 from the far one. It
  // also lies inside the near one, whose half sizes are 0.2 and 0.35.
  handles->root->SetPosition({0.1f, 0.2f, 0});
  fc->changeblesParts.clear();
  fc->InitChangableParts();
  fc->SetAdditionalParts(PartOf(item, "Ручки для дверок", "Ручка 1"), true);
  BundlesLoader::Instance()->DeliverBundle("Ручки для дверок/Ручка 1", testing::Template("Ручка 1"));
  // Nothing in the test sets this flag, so collecting or loading the part has to do it.
  EXPECT_TRUE(handles->thisIsHandle);
  ASSERT_EQ(config->m_handlesConfigs.size(), 1u);
  EXPECT_EQ(config->m_handlesConfigs[0].m_boundObject.Get(), near);
  // The entry keeps two objects apart: the handle is the part's root, while its bound is the model
  // loaded under it.
  EXPECT_EQ(config->m_handlesConfigs[0].m_handle.Get(), &handles->root->GetSceneObject());
  EXPECT_EQ(config->m_handlesConfigs[0].m_handleBound.Get(), handles->model.Get());
}

}  // namespace
}  // namespace DuduverudIzeriv
