// A transformable furniture model whose root carries a tween animation of its leaf and the
// transformation that sets the leaf between closed and open, read from the bundle (the readers the
// start scene registers): a placed copy's transformation moves the copy's own leaf to the fraction
// given, and records that are wrong fail the bundle with the reason.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/render/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/animation/AnimationComponentReaders.h"
#include "furniture/animation/ObjectTransformation.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Builds a table model in memory, loads it as a bundle and checks the tween and transformation
// read from its component records. TableModel holds the two records as JSON, with defaults that
// load, so a test replaces just the one it wants to spoil. LoadTable writes the boxes and records
// and returns the bundle, or null with the reason in error. The fixture registers the readers
// before a test loads anything.
struct TableModel {
  std::string tween = R"({"duration": 0.5, "targets": [{"target": "Вставка", "type": "Move", "changeValue": [0.4, 0, 0]}]})";
  std::string transformation = R"({"targets": ["Вставка"]})";
};

// An extending table: a top and the leaf that slides out of it.
engine::AssetBundle* LoadTable(const TableModel& m, std::string& error) {
  // The part names given here are the link to the records: the JSON names its targets by node, so
  // renaming the leaf box means changing both records.
  testing_support::GlbWriter glb;
  const int root = glb.AddGroup("Раздвижной стол");
  testing_support::GlbBox top;
  top.node = "Столешница";
  top.material = "Дерево";
  top.size[0] = 1.2f, top.size[1] = 0.04f, top.size[2] = 0.8f;
  glb.AddBox(top, 0, root);
  testing_support::GlbBox leaf;
  leaf.node = "Вставка";
  leaf.material = "Дерево";
  leaf.size[0] = 0.4f, leaf.size[1] = 0.04f, leaf.size[2] = 0.8f;
  glb.AddBox(leaf, 0, root);
  glb.AddComponent(root, "DuduverudIzeriv.TweenAnimation", m.tween);
  glb.AddComponent(root, "DuduverudIzeriv.ObjectTransformation", m.transformation);
  // The span below only views these bytes, so they are kept in a local that outlives the load.
  const std::vector<std::uint8_t> bytes = glb.Data();
  return engine::AssetBundle::LoadFromMemory(std::span(bytes.data(), bytes.size()), "table_android", &error);
}

class TransformationComponentsFromModel : public ::testing::Test {
 protected:
  // The readers must be known before LoadTable runs. The constructor runs anew for each test, so
  // registering them repeatedly has to be harmless.
  TransformationComponentsFromModel() { RegisterAnimationComponentReaders(); }
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(TransformationComponentsFromModel, APlacedCopysTransformationSetsItsOwnLeafToTheFractionGiven) {
  std::string error;
  engine::AssetBundle* bundle = LoadTable({}, error);
  ASSERT_NE(bundle, nullptr) << error;
  auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(model, nullptr);
  // Instantiating must redirect the references inside both components to the copy's parts.
  // Otherwise a placed table would move the leaf of the model it was made from.
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*model);
  engine::Transform* leaf = copy->GetTransform().Find("Вставка");
  ASSERT_NE(leaf, nullptr);
  auto* tween = copy->GetComponent<TweenAnimation>();
  ASSERT_NE(tween, nullptr);
  EXPECT_FLOAT_EQ(tween->duration, 0.5f);
  ASSERT_TRUE(tween->additionalAnimationTargets.has_value());
  ASSERT_EQ(tween->additionalAnimationTargets->size(), 1u);
  EXPECT_EQ((*tween->additionalAnimationTargets)[0]->target.Get(), leaf) << "the copy's own leaf";
  auto* transformation = copy->GetComponent<ObjectTransformation>();
  ASSERT_NE(transformation, nullptr);
  ASSERT_EQ(transformation->targets.size(), 1u);
  EXPECT_EQ(transformation->targets[0].Get(), leaf);

  // Taken before any value is set, as the start of the range. changeValue is the position at the
  // far end, not an offset, so half way is closed.x + 0.5 * (0.4 - closed.x): from 0 that would be
  // 0.2.
  const engine::Vector3 closed = leaf->GetLocalPosition();
  transformation->SetValue(0.5f);
  const engine::Vector3 half = leaf->GetLocalPosition();
  EXPECT_NEAR(half.x, closed.x + 0.5f * (0.4f - closed.x), 1e-4f) << "halfway out";
  EXPECT_FLOAT_EQ(transformation->ObjectTrasformationValue, 0.5f);
  transformation->SetValue(1);
  EXPECT_NEAR(leaf->GetLocalPosition().x, 0.4f, 1e-4f) << "all the way out";
  ASSERT_EQ(transformation->animationTargets.size(), 1u);
  EXPECT_TRUE(transformation->animationTargets[0]->Locked) << "the leaf is no longer tweened by opening";
}

// Each case spoils one record and keeps the other at its default, so the reason can come from that
// record alone. A single wrong entry fails the whole bundle instead of loading the model without
// the component.
TEST_F(TransformationComponentsFromModel, AWrongRecordFailsTheBundleWithTheReason) {
  struct Case {
    TableModel model;
    const char* reason;
  };
  TableModel noSuchPart;
  noSuchPart.transformation = R"({"targets": ["Ножка"]})";
  TableModel unknownType;
  unknownType.tween = R"({"targets": [{"target": "Вставка", "type": "Fly"}]})";
  TableModel badVector;
  badVector.tween = R"({"targets": [{"target": "Вставка", "changeValue": [1, 2]}]})";
  TableModel badDuration;
  // Zero is the boundary case: the duration must be above it.
  badDuration.tween = R"({"duration": 0})";
  TableModel notAnObject;
  notAnObject.transformation = "[]";
  const Case cases[] = {{noSuchPart, "no object Ножка"},
                        {unknownType, "type Fly is none of"},
                        {badVector, "changeValue is not three numbers"},
                        {badDuration, "duration is not a positive number"},
                        {notAnObject, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    std::string error;
    EXPECT_EQ(LoadTable(c.model, error), nullptr);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
