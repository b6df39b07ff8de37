// A furniture model whose parts carry a texture trim, a bounded scale and a cut-out creator in the
// bundle (the readers the start scene registers): a placed copy has them working on its own parts,
// and a record that is no component fails the bundle with the reason.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/render/AssetBundle.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BooleanOperatorCreator.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/parts/FlipTool.h"
#include "furniture/parts/TextureTrimScaler.h"
#include "plan/boolean/BooleanOperator.h"
#include "furniture/parts/PartComponentReaders.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Each field is the raw text of one component record, and the defaults together make a bundle that
// loads. A case can therefore replace a single field and know that any failure comes from that
// record.
struct SinkModel {
  std::string trim = "{}", bounded = "{}", creator = R"({"meshFilter": "Мойка"})", flip = "{}";
};

// A sink set: a tabletop that keeps its texture density and is sized by its bounds, and a sink
// that cuts it; the set mirrors itself.
engine::AssetBundle* LoadSink(const SinkModel& m, std::string& error) {
  testing_support::GlbWriter glb;
  const int root = glb.AddGroup("Kitchen sink");
  testing_support::GlbBox top;
  // The node name does double duty: the test looks the part up by it, and the creator's meshFilter
  // text names its mesh by the same kind of name. Renaming the sink node without changing the
  // default creator text would break the valid model.
  top.node = "Столешница";
  top.material = "Камень";
  top.size[0] = 0.6f, top.size[1] = 0.04f, top.size[2] = 0.5f;
  const int tabletop = glb.AddBox(top, 0, root);
  testing_support::GlbBox sink;
  sink.node = "Мойка";
  sink.material = "Сталь";
  sink.size[0] = 0.4f, sink.size[1] = 0.2f, sink.size[2] = 0.3f;
  const int part = glb.AddBox(sink, 0, root);
  glb.AddComponent(tabletop, "DuduverudIzeriv.TextureTrimScaler", m.trim);
  glb.AddComponent(tabletop, "DuduverudIzeriv.BoundedScale", m.bounded);
  glb.AddComponent(part, "DuduverudIzeriv.BooleanOperatorCreator", m.creator);
  glb.AddComponent(root, "DuduverudIzeriv.FlipTool", m.flip);
  const std::vector<std::uint8_t> bytes = glb.Data();
  // The span only views the vector, so the bytes have to stay alive until loading returns. A
  // rejected bundle comes back as null with the reason in error.
  return engine::AssetBundle::LoadFromMemory(std::span(bytes.data(), bytes.size()), "sink_android", &error);
}

class PartComponentsFromModel : public ::testing::Test {
 protected:
  // The constructor runs before each test body, so the readers are registered before LoadSink
  // parses any component record.
  PartComponentsFromModel() { RegisterPartComponentReaders(); }
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(PartComponentsFromModel, APlacedCopyTrimsSizesAndCutsWithItsOwnParts) {
  std::string error;
  engine::AssetBundle* bundle = LoadSink({}, error);
  ASSERT_NE(bundle, nullptr) << error;
  // The model is the bundle's first asset. It serves as the template for Instantiate, and the
  // checks below look at the copy alone.
  auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(model, nullptr);
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*model);
  engine::Transform* tabletop = copy->GetTransform().Find("Столешница");
  engine::Transform* part = copy->GetTransform().Find("Мойка");
  ASSERT_NE(tabletop, nullptr);
  ASSERT_NE(part, nullptr);
  engine::SceneObject& sink = part->GetSceneObject();

  auto* trim = tabletop->GetSceneObject().GetComponent<TextureTrimScaler>();
  ASSERT_NE(trim, nullptr);
  // The trim record is empty, so the renderer reference has to come from the part itself and not
  // from the bundle text.
  EXPECT_NE(trim->m_render.Get(), nullptr) << "the copy's renderer keeps the density";

  auto* bounded = tabletop->GetSceneObject().GetComponent<BoundedScale>();
  ASSERT_NE(bounded, nullptr);
  const engine::Vector3 size = bounded->Scale();
  EXPECT_NEAR(size.x, 0.6f, 1e-4f);
  EXPECT_NEAR(size.y, 0.04f, 1e-4f);
  EXPECT_NEAR(size.z, 0.5f, 1e-4f);
  // The box is 0.6 wide at scale 1, so asking for 1.2 must give a local x scale of 1.2 / 0.6 = 2.
  // The other two sizes repeat the current ones, which keeps the change to one axis.
  bounded->SetScale({1.2f, 0.04f, 0.5f});
  EXPECT_NEAR(tabletop->GetLocalScale().x, 2.0f, 1e-4f) << "the tabletop is sized by its bounds";

  auto* creator = sink.GetComponent<BooleanOperatorCreator>();
  ASSERT_NE(creator, nullptr);
  // Model and copy both have a part of this name, so a non-null check would not notice a reference
  // still pointing into the model. Comparing with the component on the copied part does.
  EXPECT_EQ(creator->MeshFilter(), sink.GetComponent<engine::MeshFilter>()) << "the copy's own mesh, not the model's";
  ASSERT_NE(creator->BoolOperator(), nullptr) << "the cutter is made when the copy starts";
  EXPECT_EQ(creator->BoolOperator()->GetTransform().GetParent(), part);

  auto* flip = copy->GetComponent<FlipTool>();
  ASSERT_NE(flip, nullptr) << "the copy mirrors itself";
  flip->FlipX();
  // Mirroring shows up as a negative x scale on the root, which carries both parts with it.
  EXPECT_LT(copy->GetTransform().GetLocalScale().x, 0);
}

TEST_F(PartComponentsFromModel, ARecordThatIsNoComponentFailsTheBundleWithTheReason) {
  const struct {
    const char* what;
    SinkModel model;
    const char* reason;
  } cases[] = {
      {"trim text is a list", {.trim = "[]"}, "not an object"},
      {"bounded text is no JSON", {.bounded = "{"}, ""},
      {"mesh named by a number", {.creator = R"({"meshFilter": 3})"}, "meshFilter is not a name"},
      {"mesh the model lacks", {.creator = R"({"meshFilter": "Варочная панель"})"}, "no mesh Варочная панель"},
      {"flip text is a number", {.flip = "3"}, "not an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh string for each case keeps the reason of an earlier failure from satisfying a later
    // check.
    std::string error;
    EXPECT_EQ(LoadSink(c.model, error), nullptr);
    // Searching for an empty reason matches at position 0, so the broken JSON case passes here
    // with any text. The check after it still demands that some reason was given.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
