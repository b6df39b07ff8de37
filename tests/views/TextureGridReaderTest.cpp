// The textured grid read from its bundle record: the levels' tilings and pictures of a good
// record, the grid's own defaults for what it leaves out, a clear error for each bad record, and
// the grid's plane showing the level's picture tiled over the plan once it is there.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Primitive.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/GridManager.h"
#include "views/TextureGridReader.h"

namespace {

using namespace DuduverudIzeriv;

// The world is a member so that it exists before a test body creates its first object and lasts
// until the last check has run; the creation calls never name it. Google Test builds a new fixture
// for each test, so no grid object is carried from one test to the next.
class TextureGridReaderTest : public ::testing::Test {
 protected:
  // The bundle's main object: the grid's object with its plane below it.
  engine::SceneObject& GridObject() {
    // Every call builds a new root and plane. Tests that read several records depend on this,
    // since an object that already has a grid refuses a second one.
    engine::SceneObject* root = engine::SceneObject::Create("TextureGrid");
    engine::SceneObject* plane = engine::Primitive::Create(engine::PrimitiveType::Plane);
    plane->GetTransform().SetParent(&root->GetTransform(), false);
    return *root;
  }
  engine::World world;
};

// The record gives two main steps, two small steps and two pictures. These counts have to agree:
// the number of levels follows the lists and is not fixed at four, but a record that shortens just
// one step list is refused, as the bad records show.
TEST_F(TextureGridReaderTest, AGoodRecordGivesTheLevelsTheirTilingsAndPictures) {
  engine::SceneObject& object = GridObject();
  std::string error;
  ASSERT_TRUE(ReadTextureGrid(object,
                              R"({"mainLinesSteps":[3,1.5],"smallLinesSteps":[12,6],"texturesPath":"Grid/Fine",)"
                              R"("metricsTextures":["a.png","b.png"]})",
                              error))
      << error;
  const TextureGrid* grid = object.GetComponent<TextureGrid>();
  ASSERT_NE(grid, nullptr);
  // Exact comparison of floats works here because 3, 1.5, 0.5 and 0.25 have exact binary forms; a
  // step such as 0.1 would need its f suffix on both sides or a tolerance.
  EXPECT_EQ(grid->mainLinesSteps, (std::vector<float>{3, 1.5f}));
  EXPECT_EQ(grid->smallLinesSteps, (std::vector<float>{12, 6}));
  EXPECT_EQ(grid->texturesPath, "Grid/Fine");
  EXPECT_EQ(grid->metricsTexturesNames, (std::vector<std::string>{"a.png", "b.png"}));

  // An empty record keeps the grid's own four levels and names no pictures.
  engine::SceneObject& plain = GridObject();
  ASSERT_TRUE(ReadTextureGrid(plain, "{}", error)) << error;
  EXPECT_EQ(plain.GetComponent<TextureGrid>()->mainLinesSteps, (std::vector<float>{2, 1, 0.5f, 0.25f}));
  EXPECT_EQ(plain.GetComponent<TextureGrid>()->smallLinesSteps, (std::vector<float>{10, 5, 2, 1}));
  EXPECT_TRUE(plain.GetComponent<TextureGrid>()->metricsTexturesNames.empty());
}

TEST_F(TextureGridReaderTest, BadRecordsAreRefusedWithAClearErrorAndAddNothing) {
  // A list that a record leaves out still counts with its default length. So two main steps alone
  // meet the four default small steps, and two pictures alone meet four levels. The records with a
  // zero, a negative or a quoted step have four entries, which makes the value itself the thing
  // refused and not the count.
  struct Case {
    const char* json;
    const char* says;
  } cases[] = {
      {"[1,2]", "object"},
      {"{not json", ""},
      {R"({"mainLinesSteps":"2"})", "mainLinesSteps is not a list"},
      {R"({"mainLinesSteps":[]})", "mainLinesSteps is not a list"},
      {R"({"mainLinesSteps":[2,0,1,1]})", "not a positive number"},
      {R"({"smallLinesSteps":[10,-5,2,1]})", "not a positive number"},
      {R"({"smallLinesSteps":[10,"5",2,1]})", "not a positive number"},
      {R"({"mainLinesSteps":[2,1]})", "2 main line steps but 4 small line steps"},
      {R"({"metricsTextures":["a.png","b.png"]})", "2 pictures for 4 levels"},
      {R"({"metricsTextures":"a.png"})", "not a list of picture names"},
      {R"({"metricsTextures":["a.png","","c.png","d.png"]})", "not a picture's file name"},
      {R"({"metricsTextures":["a.png","../b.png","c.png","d.png"]})", "not a picture's file name"},
      {R"({"texturesPath":"../../etc"})", "not a folder within the textures folder"},
      {R"({"texturesPath":"http://elsewhere.test/x"})", "not a folder within the textures folder"},
      {R"({"texturesPath":"/root"})", "not a folder within the textures folder"},
      {R"({"texturesPath":7})", "not a folder within the textures folder"},
  };
  for (const Case& c : cases) {
    // A new object and an empty error string for each record keep an earlier message or component
    // from deciding a later case. The checks in the loop are EXPECTs, so one failing record does
    // not stop the rest of the table, and the printed JSON tells which one failed.
    engine::SceneObject& object = GridObject();
    std::string error;
    EXPECT_FALSE(ReadTextureGrid(object, c.json, error)) << c.json;
    EXPECT_FALSE(error.empty()) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " gave: " << error;
    // Refusal must leave the object as it was: a grid added before the record was fully checked
    // would be found here.
    EXPECT_EQ(object.GetComponent<TextureGrid>(), nullptr) << c.json;
  }

  // Without a plane there is nothing to draw on; a second grid on one object is refused.
  engine::SceneObject* bare = engine::SceneObject::Create("Bare");
  std::string error;
  EXPECT_FALSE(ReadTextureGrid(*bare, "{}", error));
  EXPECT_NE(error.find("no plane"), std::string::npos) << error;
  EXPECT_EQ(bare->GetComponent<TextureGrid>(), nullptr);
  engine::SceneObject& twice = GridObject();
  ASSERT_TRUE(ReadTextureGrid(twice, "{}", error)) << error;
  // The first read succeeded, so the plane and the record are both good and the grid already on
  // the object is the one thing left to refuse.
  EXPECT_FALSE(ReadTextureGrid(twice, "{}", error));
  EXPECT_NE(error.find("already"), std::string::npos) << error;
}

TEST_F(TextureGridReaderTest, ThePlaneShowsTheLevelsPictureTiledOverThePlanOnlyOnceItIsThere) {
  engine::SceneObject& object = GridObject();
  std::string error;
  ASSERT_TRUE(ReadTextureGrid(object, "{}", error)) << error;
  TextureGrid* grid = object.GetComponent<TextureGrid>();
  engine::Renderer* plane = object.GetComponentInChildren<engine::Renderer>(true);
  ASSERT_NE(plane, nullptr);
  plane->SetMaterial(engine::Material::Create(engine::Shader::Find("Unlit/Transparent")));
  // The empty record named no pictures, so the grid is set up with an empty picture list. The
  // plane's renderer has to be off at this point although it already has a material.
  grid->Initialize({8, 6}, {1, 2, 0});
  EXPECT_FALSE(plane->IsEnabled()) << "no picture yet: the plane shows nothing rather than a white sheet";

  engine::Texture2D* fine = engine::Texture2D::Create(4, 4);
  engine::Texture2D* coarse = engine::Texture2D::Create(4, 4);
  // The pictures are put straight into the grid, one per level. Three levels share one picture and
  // the last has its own, so seeing the coarse one proves that step 3 picked the fourth entry.
  grid->metricsTextures = {fine, fine, fine, coarse};
  // Level 3 has a main step of 0.25, which counts lines per metre: 8 × 0.25 = 2 and 6 × 0.25 = 1.5
  // repeats over the plan.
  grid->SetStep(3);
  engine::Material* material = grid->Material();
  ASSERT_NE(material, nullptr);
  EXPECT_TRUE(plane->IsEnabled());
  EXPECT_EQ(material->GetTexture("_MainTex"), coarse);
  EXPECT_EQ(material->GetTexture("_CenterGridTex"), coarse);
  // A main cell every 4 m over the 8 × 6 m plan.
  EXPECT_EQ(material->GetMainTextureScale(), engine::Vector2(2, 1.5f));
  // Level 0 has a main step of 2, a cell every half metre, so the same plan takes 8 × 2 = 16 by 6
  // × 2 = 12 repeats. Picture and tiling must change together.
  grid->SetStep(0);
  EXPECT_EQ(material->GetTexture("_MainTex"), fine);
  EXPECT_EQ(material->GetMainTextureScale(), engine::Vector2(16, 12));
}

}  // namespace
