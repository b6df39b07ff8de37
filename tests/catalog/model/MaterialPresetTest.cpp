/*
 * Checks how a MaterialPreset finds, hands out, copies, compares and writes its list of
 * TexturePreset entries, and how a TexturePreset puts smoothness and metallic on a material. The
 * tests build presets in memory from tiny named textures. Many of them turn a returned preset
 * pointer back into its list position with GetTexturePresetIndex, where -1 means that nothing was
 * found. The colour correction switch is static state shared by the whole process, so the fixture
 * turns it off after each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "catalog/model/MaterialPreset.h"
#include "core/base/MaterialSettings.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;
using DuduverudIzeriv::Presets::MaterialPreset;
using DuduverudIzeriv::Presets::TexturePreset;
using engine::Color;

// Returns the keys in the order they stand in the text. ordered_json matters here: plain
// nlohmann::json sorts keys alphabetically and would hide a change of order. The top level must be
// an object, since key() throws for an array.
std::vector<std::string> Keys(const std::string& json) {
  std::vector<std::string> keys;
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(json);
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

class MaterialPresetTest : public ::testing::Test {
 protected:
  // The 2x2 size is arbitrary; the tests look only at the asset name and at the identity of the
  // pointer.
  engine::Texture2D* NamedTexture(const std::string& name) {
    engine::Texture2D* t = engine::Texture2D::Create(2, 2);
    t->SetName(name);
    return t;
  }
  // Has a textureName but no texture, so a lookup can reach it by that name and not by an asset
  // name.
  TexturePreset Named(const std::string& name) {
    TexturePreset p;
    p.textureName = name;
    return p;
  }
  // The smoothness test ends with the switch on, and a static outlives the fixture, so without
  // this the next test would start with correction enabled.
  void TearDown() override { MaterialSettings::ApplyColorCorrection = false; }

  engine::World world;
};

TEST_F(MaterialPresetTest, TextureNameLookupFollowsItsThreeRulesInListOrder) {
  MaterialPreset mp;
  // No asked name equals this textureName, so only the asset name "Oak.JPG" can lead to this
  // preset. It joins the second list further down, not the first.
  TexturePreset byAsset = Named("другое");
  byAsset.texture = NamedTexture("Oak.JPG");
  mp.AddTexturePreset(Named("oak"));
  struct Case {
    const char* asked;
    int expected;  // index, -1 for none
  };
  // The only preset is "oak", without a texture. "OAK.png" reaches it once letter case and the
  // .png ending are disregarded, while .bmp is not an ending that gets dropped, so "oak.bmp" stays
  // a different name.
  const Case cases[] = {{"Oak.JPG", 0}, {"oak", 0}, {"OAK.png", 0}, {"oak.bmp", -1}, {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    // A failed lookup gives null, which the index call turns into -1, so hits and misses share one
    // comparison.
    EXPECT_EQ(mp.GetTexturePresetIndex(mp.TryGetTexturePreset(std::string(c.asked))), c.expected);
  }
  // A preset earlier in the list whose texture asset bears exactly the asked name wins.
  MaterialPreset withAsset;
  withAsset.AddTexturePreset(byAsset);
  withAsset.AddTexturePreset(Named("oak"));
  // Both presets could answer "Oak.JPG", index 0 by its asset and index 1 by its name without the
  // ending, and list order decides. Asset names are compared with letter case, so "oak.jpg" passes
  // over index 0 and reaches "oak".
  EXPECT_EQ(withAsset.GetTexturePresetIndex(withAsset.TryGetTexturePreset(std::string("Oak.JPG"))), 0);
  EXPECT_EQ(withAsset.GetTexturePresetIndex(withAsset.TryGetTexturePreset(std::string("oak.jpg"))), 1);
}

TEST_F(MaterialPresetTest, ColourLookupFindsOnlyPlainColoursOfThatColour) {
  MaterialPreset mp;
  TexturePreset transparent = Named("a");
  // Same red but with alpha 0, which does not count as a colour.
  transparent.color = Color(1, 0, 0, 0);
  TexturePreset textured = Named("b");
  textured.color = Color(1, 0, 0, 1);
  // The colour alone would match; the texture is what rules this preset out.
  textured.texture = NamedTexture("b");
  TexturePreset plain = Named("c");
  plain.color = Color(1, 0, 0, 1);
  mp.AddTexturePreset(transparent);
  mp.AddTexturePreset(textured);
  mp.AddTexturePreset(plain);
  // Index 1 holds exactly this red and comes earlier, so getting 2 shows that a textured preset is
  // passed over.
  EXPECT_EQ(mp.GetTexturePresetIndex(mp.TryGetTexturePresset(Color(1, 0, 0, 1))), 2);
  // Index 0 has exactly this value, yet a transparent colour finds nothing.
  EXPECT_EQ(mp.TryGetTexturePresset(Color(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(mp.TryGetTexturePresset(Color(0, 1, 0, 1)), nullptr);
  EXPECT_TRUE(plain.IsColor());
  EXPECT_FALSE(textured.IsColor());
  EXPECT_FALSE(transparent.IsColor());
}

TEST_F(MaterialPresetTest, CurrentChoiceFallsBackFromNameToColourToFirstToWhite) {
  MaterialPreset empty;
  // With no presets and no choice the colour still has a usable value, white, while the pointer
  // getters give null that callers must test for.
  EXPECT_EQ(empty.GetCurrentColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(empty.TryGetCurrentTexturePreset(), nullptr);
  EXPECT_EQ(empty.GetCurrentTexturePreview(), nullptr);
  EXPECT_EQ(empty.GetTexture("x"), nullptr);

  MaterialPreset mp;
  engine::Texture2D* first = NamedTexture("first");
  TexturePreset* a = mp.AddNewTexturePreset(first);
  EXPECT_EQ(a->color, Color(1, 1, 1, 1));
  TexturePreset b = Named("walnut");
  // Blue without a texture makes this a plain colour, which the search by colour at the end of the
  // test relies on.
  b.color = Color(0, 0, 1, 1);
  b.preview = NamedTexture("walnut-preview");
  mp.AddTexturePreset(b);
  // The choice itself stays null until something is chosen; just the preview and texture getters
  // fall back to the first preset.
  EXPECT_EQ(mp.TryGetCurrentTexturePreset(), nullptr);
  EXPECT_EQ(mp.GetCurrentTexturePreview(), first);  // the first preset's texture
  EXPECT_EQ(mp.GetCurrentTexture(), first);         // no match: the first preset's texture
  mp.SetCurrentTextureName("walnut");
  EXPECT_EQ(mp.GetTexturePresetIndex(mp.TryGetCurrentTexturePreset()), 1);
  EXPECT_EQ(mp.GetCurrentTexturePreview()->GetName(), "walnut-preview");
  // The name is tried before the colour, so leaving "walnut" set would give index 1 by name and
  // prove nothing about the colour step.
  mp.SetCurrentTextureName("");
  mp.CurrentColor = Color(0, 0, 1, 1);
  EXPECT_EQ(mp.GetCurrentColor(), Color(0, 0, 1, 1));
  EXPECT_EQ(mp.GetTexturePresetIndex(mp.TryGetCurrentTexturePreset()), 1);  // by colour
}

TEST_F(MaterialPresetTest, HandedOutPresetsCarryTheMaterialAndNameTheirTexture) {
  MaterialPreset mp;
  mp.materialName = "Фасад";
  engine::Texture2D* t = NamedTexture("tex_001");
  // The name is set after the preset was added, so the asset is still "tex_001" at this point and
  // must be renamed by a later call.
  mp.AddNewTexturePreset(t)->textureName = "Дуб";
  mp.AddNewTexturePreset(nullptr);
  // Once the list has been handed out, each preset carries the owner's material name and the
  // texture asset has taken over its preset's textureName.
  const std::vector<TexturePreset*> presets = mp.TexturePresets();
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0]->attachedMaterialName, "Фасад");
  EXPECT_EQ(presets[1]->attachedMaterialName, "Фасад");
  EXPECT_EQ(t->GetName(), "Дуб");
  // Removal goes by pointer and reports whether something was removed; null is answered with
  // false.
  EXPECT_TRUE(mp.RemoveTexturePreset(presets[1]));
  EXPECT_FALSE(mp.RemoveTexturePreset(nullptr));
  EXPECT_EQ(mp.TexturePresetsCount(), 1);
  // Index 1 was valid before the removal and is now one past the end. Out of range on either side
  // gives null.
  EXPECT_EQ(mp.TryGetTexturePreset(1), nullptr);
  EXPECT_EQ(mp.TryGetTexturePreset(-1), nullptr);
  EXPECT_EQ(mp.GetTexturePressetWithCurrentId(), nullptr);
}

TEST_F(MaterialPresetTest, WritesItsKeysInOrderWithoutTheCurrentChoice) {
  MaterialPreset mp;
  mp.presetName = "Корпус";
  mp.materialName = "Body";
  // The current name and colour are given real values so that their absence from the output means
  // they are skipped, not merely empty.
  mp.SetCurrentTextureName("дуб");
  mp.CurrentColor = Color(1, 0, 0, 1);
  TexturePreset* tp = mp.AddNewTexturePreset(NamedTexture("t"));
  tp->SetTexturesCatalogName("Каталог");
  // One entry is needed for the look into relatedMaterials[0] below.
  tp->AddNewRelatedMaterial();
  const std::string json = engine::JsonUtility::ToJson(mp);
  // Comparing whole vectors fails on a missing, extra or moved key alike.
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"presetName", "materialName", "textureCatalogName",
                                                  "textureSubcatalogName", "hideInUI", "linked", "sortId",
                                                  "texturePresets"}));
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(json);
  // Keys takes text, so the nested object is dumped and parsed again; ordered_json keeps the key
  // order through both steps.
  EXPECT_EQ(Keys(j["texturePresets"][0].dump()),
            (std::vector<std::string>{"textureName", "texture", "color", "url", "preview", "previewUrl",
                                      "relatedMaterials", "smoothness", "metallic"}));
  // The unset value -1 is written as it is, not replaced by the default that a material would get.
  EXPECT_EQ(j["texturePresets"][0]["smoothness"], -1);
  EXPECT_EQ(j["texturePresets"][0]["relatedMaterials"][0].size(), 2u);
  EXPECT_EQ(json.find("дуб"), std::string::npos);
  EXPECT_EQ(json.find("Каталог"), std::string::npos);
}

TEST_F(MaterialPresetTest, FullCopyCarriesTexturesAndTheCurrentChoice) {
  MaterialPreset mp;
  mp.presetName = "Корпус";
  mp.materialName = "Body";
  mp.SetCurrentTextureName("дуб");
  mp.CurrentColor = Color(0, 1, 0, 1);
  engine::Texture2D* t = NamedTexture("t");
  TexturePreset* tp = mp.AddNewTexturePreset(t);
  tp->textureName = "дуб";
  tp->SetSmoothness(0.3f);
  tp->SetTexturesCatalogName("Каталог");
  tp->preview = NamedTexture("p");

  MaterialPreset copy = mp.Copy();
  // Equals looks at names and the preset count only, so the current choice, textures, catalog name
  // and smoothness are checked one by one below.
  EXPECT_TRUE(copy.Equals(&mp));
  EXPECT_EQ(copy.CurrentTextureName(), "дуб");
  EXPECT_EQ(copy.CurrentColor, Color(0, 1, 0, 1));
  TexturePreset* c = copy.TryGetTexturePreset(0);
  ASSERT_NE(c, nullptr);
  // Pointer equality: the copy shares the texture asset instead of duplicating it.
  EXPECT_EQ(c->texture.Get(), t);
  EXPECT_EQ(c->preview.Get(), tp->preview.Get());
  EXPECT_EQ(c->TexturesCatalogName(), "Каталог");
  EXPECT_FLOAT_EQ(c->Smoothness(), 0.3f);

  // An empty current name does not overwrite; the colour always comes.
  MaterialPreset other;
  // Fully transparent could pass for "no colour", yet it still replaces the green.
  other.CurrentColor = Color(0, 0, 0, 0);
  copy.CopyFrom(other);
  EXPECT_EQ(copy.CurrentTextureName(), "дуб");
  EXPECT_EQ(copy.CurrentColor, Color(0, 0, 0, 0));
}

TEST_F(MaterialPresetTest, EqualityComparesNamesCountAndTextureNames) {
  MaterialPreset a;
  a.materialName = "Body";
  a.AddTexturePreset(Named("x"));
  MaterialPreset b = a.Copy();
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(nullptr));
  // Changing the copy's preset must not reach back into a, or the two would still be equal.
  b.TryGetTexturePreset(0)->textureName = "y";
  EXPECT_FALSE(a.Equals(&b));
  // Each comparison starts from a fresh copy, so a single difference accounts for each result.
  MaterialPreset c = a.Copy();
  c.presetName = "другой";
  EXPECT_FALSE(a.Equals(&c));
  MaterialPreset d = a.Copy();
  d.AddTexturePreset(Named("x"));
  EXPECT_FALSE(a.Equals(&d));
  // d holds "x" twice and a holds it once. Equals fails on the count, while the comparison of
  // names alone takes no notice of it.
  EXPECT_TRUE(a.TexturesNamesEquals(d));
}

TEST_F(MaterialPresetTest, SmoothnessAndMetallicAreClampedAndZeroOrMinusOneTakeTheDefault) {
  TexturePreset tp;
  EXPECT_EQ(tp.Smoothness(), -1);
  EXPECT_EQ(tp.Metallic(), -1);
  // Values are held to -1..1: 3 becomes 1 and -7 becomes -1.
  tp.SetSmoothness(3);
  tp.SetMetallic(-7);
  EXPECT_EQ(tp.Smoothness(), 1);
  EXPECT_EQ(tp.Metallic(), -1);

  // The first two floats go into the preset, the last two are what the material must show
  // afterwards.
  struct Case {
    bool correction;
    float smoothness, metallic;
    float glossiness, metal;
  };
  // These differ from the plain defaults 0.25 and 0.1, so each result tells which set of defaults
  // was used.
  MaterialSettings::ColorCorrectionSmoothness = 0.35f;
  MaterialSettings::ColorCorrectionMetallic = 0.05f;
  // In the first row 0.4 is kept and metallic 0 becomes 0.1; the same input with correction on
  // also keeps 0.4 but gives metallic 0.05. Correction therefore changes the defaults, not values
  // that were set.
  const Case cases[] = {{false, 0.4f, 0, 0.4f, 0.1f},
                        {false, -1, -1, 0.25f, 0.1f},
                        {false, 0, 0.7f, 0.25f, 0.7f},
                        {true, 0.4f, 0, 0.4f, 0.05f},
                        {true, -1, -1, 0.35f, 0.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.correction << " " << c.smoothness << " " << c.metallic);
    MaterialSettings::ApplyColorCorrection = c.correction;
    // A new material for each row, so a value left by the previous row cannot satisfy the check.
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
    TexturePreset p;
    p.SetSmoothness(c.smoothness);
    p.SetMetallic(c.metallic);
    p.ApplyMaterialParams(m);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), c.glossiness);
    EXPECT_FLOAT_EQ(m->GetFloat("_Metallic"), c.metal);
  }
  // A material without the properties is left alone; none is ignored.
  engine::Material* diffuse = engine::Material::Create(engine::Shader::Find("Diffuse"));
  tp.ApplyMaterialParams(diffuse);
  tp.ApplyMaterialParams(nullptr);
  EXPECT_FALSE(diffuse->HasProperty("_Metallic"));
}

TEST_F(MaterialPresetTest, CopyOfATexturePresetTakesOnlyAssetsColourAndCatalog) {
  TexturePreset from = Named("from");
  from.texture = NamedTexture("t");
  from.preview = NamedTexture("p");
  from.color = Color(0, 1, 0, 1);
  from.url = "textures/from.jpg";
  from.SetSmoothness(0.9f);
  from.SetTexturesCatalogName("Каталог");
  TexturePreset to = Named("to");
  to.url = "textures/to.jpg";
  // Narrower than copying a whole MaterialPreset, which does carry smoothness: here the target
  // keeps its own name, url and smoothness.
  to.CopyFrom(from);
  EXPECT_EQ(to.texture.Get(), from.texture.Get());
  EXPECT_EQ(to.preview.Get(), from.preview.Get());
  EXPECT_EQ(to.color, Color(0, 1, 0, 1));
  EXPECT_EQ(to.TexturesCatalogName(), "Каталог");
  EXPECT_EQ(to.textureName, "to");
  EXPECT_EQ(to.url, "textures/to.jpg");
  EXPECT_EQ(to.Smoothness(), -1);
  EXPECT_EQ(to.TextureName(), "to");
  // With its own name gone, TextureName() falls back to the asset name of the texture that was
  // copied in.
  to.textureName.clear();
  EXPECT_EQ(to.TextureName(), "t");
}

}  // namespace
