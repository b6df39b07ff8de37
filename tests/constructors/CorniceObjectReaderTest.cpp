// A cornice model brings its cornice component in the bundle: the constructors' reader gives each
// copy of the model its own component holding the pieces named in the record, which register and
// lay out on the copy's first frame; a record that is not the component's fails the bundle with
// the reason.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "constructors/facades/CorniceObject.h"
#include "constructors/facades/CorniceObjectReader.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/render/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "tests/support/GlbWriter.h"

namespace {

using namespace DuduverudIzeriv;
using Facade::CorniceObject;

constexpr float kCorniceReadEps = 1e-4f;

// A moulding of three boxes below the root "Cornice": the ends "End L" and "End R" 0.05 wide and
// 0.08 high, the middle "Middle" 0.9 wide and 0.06 high, all stacked at the model's origin, and
// the component's record on the root; the rail "Rail" below the middle (an object of the model
// that is no piece).
engine::AssetBundle* LoadCorniceModel(const std::string& json, std::string& error) {
  testing_support::GlbWriter glb;
  const int root = glb.AddGroup("Cornice");
  auto box = [&](const char* name, float w, float h, float d, int parent) {
    testing_support::GlbBox b;
    b.node = name;
    b.material = std::string("Wood ") + name;
    b.size[0] = w, b.size[1] = h, b.size[2] = d;
    return glb.AddBox(b, 0, parent);
  };
  box("End L", 0.05f, 0.08f, 0.03f, root);
  const int middle = box("Middle", 0.9f, 0.06f, 0.02f, root);
  box("End R", 0.05f, 0.08f, 0.03f, root);
  box("Rail", 0.9f, 0.01f, 0.01f, middle);
  glb.AddComponent(root, "DuduverudIzeriv.Facade.CorniceObject", json);
  const std::vector<std::uint8_t> bytes = glb.Data();
  return engine::AssetBundle::LoadFromMemory(std::span(bytes.data(), bytes.size()), "cornice_android", &error);
}

engine::Bounds ReadPieceBox(BoundedScale* piece) {
  return UtilsObjectBounds::CalculateGlobalBoundsOfObject(&piece->GetSceneObject());
}

class CorniceObjectReader : public ::testing::Test {
 protected:
  CorniceObjectReader() { Facade::RegisterCorniceObjectReader(); }
  engine::World world;
};

TEST_F(CorniceObjectReader, EachCopyLaysOutTheNamedPiecesOnItsFirstFrame) {
  const struct {
    const char* json;
    bool left, center, right;
    float height, thickness;  // the common sizes once registered
  } cases[] = {
      {R"({"left": "End L", "center": "Middle", "right": "End R"})", true, true, true, 0.08f, 0.03f},
      // The record's sizes are the least the common ones can be; the measured widths replace its widths.
      {R"({"left": "End L", "center": "Middle", "right": "End R", "widths": [0.2, 0.2, 0.2], "height": 0.1,
           "thickness": 0.01})",
       true, true, true, 0.1f, 0.03f},
      // A cornice of the centre alone, and one of no piece at all.
      {R"({"center": "Middle", "left": null})", false, true, false, 0.06f, 0.02f},
      {R"({"height": 0.05})", false, false, false, 0.05f, 0.001f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    engine::AssetBundle* bundle = LoadCorniceModel(c.json, error);
    ASSERT_NE(bundle, nullptr) << error;
    auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
    ASSERT_NE(model, nullptr);
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*model);
    world.Step(1.0f / 60);
    auto* cornice = copy->GetComponent<CorniceObject>();
    ASSERT_NE(cornice, nullptr);
    EXPECT_NE(cornice, model->GetComponent<CorniceObject>()) << "each copy has its own";
    EXPECT_EQ(cornice->Left() != nullptr, c.left);
    EXPECT_EQ(cornice->Center() != nullptr, c.center);
    EXPECT_EQ(cornice->Right() != nullptr, c.right);
    EXPECT_NEAR(cornice->Height(), c.height, kCorniceReadEps);
    EXPECT_NEAR(cornice->Thickness(), c.thickness, kCorniceReadEps);
    const float l = c.left ? 0.05f : 0, m = c.center ? 0.9f : 0, r = c.right ? 0.05f : 0;
    EXPECT_NEAR(cornice->Width(), l + m + r, kCorniceReadEps);
    if (BoundedScale* piece = cornice->Left()) {
      EXPECT_EQ(piece->GetSceneObject().GetName(), "End L_L");
      EXPECT_NEAR(ReadPieceBox(piece).center.x, m / 2 + l / 2, kCorniceReadEps) << "the left end on +x";
    }
    if (BoundedScale* piece = cornice->Center()) {
      EXPECT_EQ(piece->GetSceneObject().GetName(), "Middle_C");
      EXPECT_NEAR(ReadPieceBox(piece).center.x, 0, kCorniceReadEps);
    }
    if (BoundedScale* piece = cornice->Right()) {
      EXPECT_EQ(piece->GetSceneObject().GetName(), "End R_R");
      EXPECT_NEAR(ReadPieceBox(piece).center.x, -(m / 2 + r / 2), kCorniceReadEps);
    }
    for (BoundedScale* piece : {cornice->Left(), cornice->Center(), cornice->Right()}) {
      if (!piece) continue;
      EXPECT_NEAR(ReadPieceBox(piece).size().y, c.height, kCorniceReadEps) << piece->GetSceneObject().GetName();
      EXPECT_NEAR(ReadPieceBox(piece).min().z, 0, kCorniceReadEps) << "its back on the component's plane";
      EXPECT_NEAR(ReadPieceBox(piece).max().z, c.thickness, kCorniceReadEps);
    }
    // The model itself keeps its pieces where they were, unregistered.
    EXPECT_EQ(model->GetComponent<CorniceObject>()->Left(), nullptr);
    engine::Object::DestroyImmediate(copy);
  }
}

TEST_F(CorniceObjectReader, ARecordThatIsNotTheCornicesFailsTheBundleWithTheReason) {
  const struct {
    const char* json;
    const char* reason;
  } cases[] = {
      {"[]", "not an object"},
      {"{", ""},
      {R"({"left": "End X"})", "no left piece End X below Cornice"},
      {R"({"right": "Cornice"})", "no right piece Cornice below Cornice"},
      {R"({"center": 3})", "center is not the name of an object"},
      {R"({"center": ""})", "center is not the name of an object"},
      {R"({"left": "End L", "right": "End L"})", "the left and right pieces are one object"},
      {R"({"widths": [0.1, 0.2]})", "widths is not three numbers"},
      {R"({"widths": 0.1})", "widths is not three numbers"},
      {R"({"widths": [0.1, -0.2, 0.1]})", "widths is not three numbers of at least 0"},
      {R"({"widths": [0.1, "0.2", 0.1]})", "widths is not three numbers of at least 0"},
      {R"({"height": 0})", "height is not a number above 0"},
      {R"({"thickness": "0.02"})", "thickness is not a number above 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_EQ(LoadCorniceModel(c.json, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(CorniceObjectReader, ASecondComponentOnTheSameObjectIsRefused) {
  engine::SceneObject* object = engine::SceneObject::Create("Cornice");
  std::string error;
  ASSERT_TRUE(Facade::ReadCorniceObject(*object, "{}", error)) << error;
  EXPECT_FALSE(Facade::ReadCorniceObject(*object, "{}", error));
  EXPECT_EQ(error, "Cornice has a cornice component already");
  EXPECT_EQ(object->GetComponents<CorniceObject>().size(), 1u);
}

}  // namespace
