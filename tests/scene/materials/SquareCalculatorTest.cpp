/*
 * Checks the areas and the price worked out from the parts under a cupboard, where one part counts
 * as the product of its two largest sides. The fixture hangs scaled unit cubes under the root that
 * carries the calculator, and a test selects them by tag for planks or by material name for a
 * material line. Results come back either as a return value or through two output arguments, which
 * are overwritten even when nothing matches.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/UtilsHierarchy.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/materials/SquareCalculator.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

class SquareCalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = SceneObject::Create("Cupboard");
    calc = root->AddComponent<SquareCalculator>();
  }

  // A cube part under `parent` of the given size, with its own material and tag.
  SceneObject* Part(SceneObject* parent, const Vector3& size, const std::string& materialName,
                    const std::string& tag = "Untagged") {
    // The primitive is a unit cube, so its local scale is its size. Passing false to SetParent
    // keeps the local values as they are under the new parent.
    SceneObject* go = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
    go->GetTransform().SetParent(&parent->GetTransform(), false);
    go->GetTransform().SetLocalScale(size);
    go->SetTag(tag);
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
    m->SetName(materialName);
    go->GetComponent<engine::Renderer>()->SetSharedMaterial(m);
    return go;
  }

  engine::World world;
  SceneObject* root = nullptr;
  SquareCalculator* calc = nullptr;
};

TEST_F(SquareCalculatorTest, PlanksCountTheirTwoLargestSides) {
  EXPECT_FLOAT_EQ(calc->CalculatePlanksSquare(nullptr), 0);
  // The thickness 0.018 is the smallest side and drops out: 0.6 * 0.4 = 0.24.
  Part(root, Vector3(0.6f, 0.018f, 0.4f), "Oak", "plank mesh");
  EXPECT_NEAR(calc->CalculatePlanksSquare(nullptr), 0.24f, 1e-4f);
  // This part hangs under another root and has no plank tag, yet counts because it is handed over
  // explicitly: 0.24 + 1 * 0.5 = 0.74, and at 100 a unit the price is 74.
  SceneObject* extra = Part(SceneObject::Create("Loose"), Vector3(1, 0.02f, 0.5f), "Oak");
  const std::vector<SceneObject*> additional = {extra};
  EXPECT_NEAR(calc->CalculatePlanksSquare(&additional), 0.74f, 1e-4f);
  EXPECT_NEAR(calc->CalculatePrice(100, &additional), 74.0f, 1e-2f);
}

TEST_F(SquareCalculatorTest, MaterialAreaMatchesNamesLooselyAndNeverCarriesOldValues) {
  SceneObject* door = Part(root, Vector3(0.5f, 0.7f, 0.02f), "Facade (Instance)");
  Part(root, Vector3(0.6f, 0.018f, 0.4f), "Carcass");
  std::string name = "stale";
  float square = 9;
  // Neither the letter case nor the "(Instance)" suffix prevents the match: 0.5 * 0.7 = 0.35,
  // without the carcass's 0.24. The name returned is the one asked for, not the material's.
  calc->CalculateMaterialsSquare("FACADE", name, square);
  EXPECT_EQ(name, "FACADE");
  EXPECT_NEAR(square, 0.35f, 1e-4f);

  // Nothing carries the material: the previous line's values are not kept.
  calc->CalculateMaterialsSquare("Glass", name, square);
  EXPECT_EQ(name, "");
  EXPECT_FLOAT_EQ(square, 0);

  // An inactive part is not measured.
  door->SetActive(false);
  calc->CalculateMaterialsSquare("Facade", name, square);
  EXPECT_FLOAT_EQ(square, 0);
}

// The company's material names are Russian: their letter case is ignored as well.
TEST_F(SquareCalculatorTest, ARussianMaterialNameMatchesInAnyLetterCase) {
  Part(root, Vector3(0.6f, 0.018f, 0.4f), "Корпус (Instance)");
  // Folding ASCII letters alone would leave these names different, so the upper and lower case
  // spellings need Cyrillic folding to reach 0.24.
  for (const char* asked : {"корпус", "КОРПУС", "Корпус"}) {
    SCOPED_TRACE(asked);
    std::string name;
    float square = 0;
    calc->CalculateMaterialsSquare(asked, name, square);
    EXPECT_EQ(name, asked);
    EXPECT_NEAR(square, 0.24f, 1e-4f);
  }
}

}  // namespace
