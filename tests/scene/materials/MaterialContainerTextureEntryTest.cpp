/*
 * Checks how a material container takes on a texture entry: which surface values and tint it
 * copies, how it treats an entry that failed to load, and where its unit price comes from. The
 * fixture gives the container known values first, so a test can tell what the entry brought from
 * what stayed. The price tests go from no entry, through an entry without a catalog record, to one
 * linked to a record directly or found by its address. The container refers to an entry by
 * pointer, so an entry has to live as long as it is set.
 */
#include <gtest/gtest.h>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/MaterialTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/TextureContainer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/materials/MaterialContainer.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Color;

// The starting values 0.2, 0.3 and mid grey differ from those the entries bring, so a kept value
// cannot pass for a copied one. The world is declared first and is therefore destroyed last, after
// the container and the entry that refer to engine objects.
class MaterialContainerTextureEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    mc = MaterialContainer(engine::Material::Create(engine::Shader::Find("Standard")));
    mc.SetColor(Color(0.5f, 0.5f, 0.5f, 1), false);
    mc.SetMetallic(0.2f, false);
    mc.SetSmoothness(0.3f, false);
    entry.texture = engine::Texture2D::Create(2, 2);
  }
  engine::World world;
  MaterialContainer mc;
  TextureContainer entry{"textures/oak.jpg"};
};

TEST_F(MaterialContainerTextureEntry, TheEntryBringsItsSurfaceValuesAndTintWhenItHasThem) {
  struct Case {
    const char* name;
    float metalic, smoothness;
    Color tint;
    float expectMetallic, expectSmoothness;
    Color expectColor;
  };
  // A value of -1 stands for "not given" and keeps the container's own. The last row mixes both:
  // metallic 0.1 is taken while smoothness stays 0.3 and the colour stays grey, so the three are
  // decided separately.
  const Case cases[] = {
      {"no values, no tint", -1, -1, Color(0, 0, 0, 0), 0.2f, 0.3f, Color(0.5f, 0.5f, 0.5f, 1)},
      {"values and a tint", 0.7f, 0.8f, Color(1, 0, 0, 1), 0.7f, 0.8f, Color(1, 0, 0, 1)},
      {"a tint of alpha 0 keeps the colour", 0.1f, -1, Color(1, 0, 0, 0), 0.1f, 0.3f, Color(0.5f, 0.5f, 0.5f, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has run this once already; running it again per row gives a fresh container.
    // Otherwise the third row would find smoothness 0.8 left by the second instead of 0.3.
    SetUp();
    entry.metalic = c.metalic;
    entry.smoothness = c.smoothness;
    entry.color = c.tint;
    mc.SetTextureContainer(&entry, false);
    EXPECT_EQ(mc.textureUrl, "textures/oak.jpg");
    EXPECT_FLOAT_EQ(mc.metallic, c.expectMetallic);
    EXPECT_FLOAT_EQ(mc.material->GetFloat("_Metallic"), c.expectMetallic);
    EXPECT_FLOAT_EQ(mc.smoothness, c.expectSmoothness);
    EXPECT_EQ(mc.material->GetColor(), c.expectColor);
    EXPECT_TRUE(entry.isUsing);
  }
}

TEST_F(MaterialContainerTextureEntry, PriceComesFromTheEntrysCatalogTextureEvenAfterALoadingError) {
  EXPECT_FLOAT_EQ(mc.Price(), 1);  // no entry
  mc.SetTextureContainer(&entry, false);
  EXPECT_FLOAT_EQ(mc.Price(), 1);  // an entry without catalog texture
  MaterialTexture oak;
  oak.price = 350;
  TextureContainer failed("textures/broken.jpg");
  failed.loadingError = true;
  // The link to the catalog record is enough for the price, although this entry has no picture to
  // show.
  failed.textureData = &oak;
  failed.metalic = 0.9f;
  mc.SetTextureContainer(&failed, false);
  EXPECT_EQ(mc.GetTextureContainer(), &failed);
  EXPECT_FLOAT_EQ(mc.Price(), 350);
  // Ignored otherwise: the texture, address and values stay.
  EXPECT_EQ(mc.textureUrl, "textures/oak.jpg");
  EXPECT_EQ(mc.material->GetMainTexture(), entry.texture.Get());
  EXPECT_FLOAT_EQ(mc.metallic, 0.2f);
  EXPECT_FALSE(failed.isUsing);
}

// A picture the loader fetched by its address (a board a material asked for by name, a tile whose
// entry keeps no record) is priced as the catalog texture of that address; a picture of no
// catalog costs 1 a unit.
TEST_F(MaterialContainerTextureEntry, AnEntryLoadedByItsAddressIsPricedAsTheCatalogTextureOfThatAddress) {
  auto* registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  CatalogTexture& catalog = registry->CreateTextureCatalog("Материалы шкафов");
  SubcatalogTexture* boards = registry->CreateTextureSubcatalog("ЛДСП", &catalog);
  ASSERT_NE(boards, nullptr);
  MaterialTexture white;
  white.name = "ЛДСП белый";
  white.price = 2004;
  // This path is what the address of a picture is matched with; the name and the price play no
  // part in finding the record.
  white.folder = "Материалы шкафов/ЛДСП/ЛДСП белый.png";
  boards->textures.push_back(white);
  struct Case {
    const char* url;
    float price;
  } const cases[] = {{"Материалы шкафов/ЛДСП/ЛДСП белый.png", 2004}, {"textures/oak.jpg", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    TextureContainer picture(c.url);
    picture.texture = engine::Texture2D::Create(2, 2);
    mc.SetTextureContainer(&picture, false);
    EXPECT_FLOAT_EQ(mc.Price(), c.price);
    // The picture is local to the loop body, so it is detached before its lifetime ends and the
    // container is not left pointing at it.
    mc.SetTextureContainer(nullptr, false);
  }
}

}  // namespace
