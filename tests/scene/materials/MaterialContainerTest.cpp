/*
 * Checks that a material container's fields, the engine material it wraps and its JSON record stay
 * in agreement. Setters write the field and the material, raise onChanged with a lock flag and
 * pass the change to related containers when asked. Records come back through Deserialize, which
 * may request a texture, or through FromJson, which restores values without asking the loader. The
 * fixture supplies a world, a log capture and a loader that notes addresses instead of loading.
 * Some tests also fill static settings, providers or hooks, and these have to be reset so that the
 * next test starts from the defaults.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/TextureContainer.h"
#include "content/TexturesLoader.h"
#include "core/base/Provider.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/materials/ILocalTextures.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/materials/MaterialController.h"
#include "scene/materials/TexturePreparer.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Color;
using engine::LogType;
using engine::Material;
using engine::Shader;
using engine::Vector2;
using testing_support::LogCapture;

// A texture loader that only records what it is asked for.
class RecordingLoader : public TexturesLoader {
 public:
  // Keeps order and repeats, so comparing the whole list also shows that nothing else was
  // requested.
  std::vector<std::string> asked;
  // The callback is never called, so no texture arrives through this loader and tests see just the
  // request.
  void LoadTexture(const std::string& url, OnTextureLoaded, bool, bool, const TextureSettings*) override {
    asked.push_back(url);
  }
};

class MaterialContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Created here and not as an initialiser: the world member is fully built by the time SetUp
    // runs, and the material and the loader object come into being after it.
    standard = Material::Create(Shader::Find("Standard"));
    loader = engine::SceneObject::Create("Loader")->AddComponent<RecordingLoader>();
  }
  // The flag is static and would otherwise change the smoothness that later tests read. Resetting
  // it here works even when a test stops early on a failed assertion.
  void TearDown() override { MaterialSettings::ApplyColorCorrection = false; }

  engine::World world;
  LogCapture log;
  Material* standard = nullptr;
  RecordingLoader* loader = nullptr;
};

TEST_F(MaterialContainerTest, FreshContainerWritesEveryKeyInOrderWithItsDefaults) {
  MaterialContainer mc;
  // The ordered variant keeps the keys as they were written; the plain json type sorts them, and
  // the order could not be checked.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(mc.ToJson());
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // The saved format is pinned key by key, in order and with its exact spelling, trasnparent
  // included. Renaming a key would leave values in existing records unread.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "id", "materialName", "textureUrl", "textureName", "emptyTexture", "metallic", "smoothness",
                      "albedoColorR", "albedoColorG", "albedoColorB", "albedoColorA", "textureScaleX", "textureScaleY",
                      "textureOffsetX", "textureOffsetY", "textureOrientationX", "textureOrientationY", "textureAngle",
                      "trasnparent", "emission", "material", "alwaysWithRelated"}));
  EXPECT_EQ(j["id"], -1);
  EXPECT_EQ(j["textureOrientationX"], 1);
  EXPECT_EQ(j["textureOrientationY"], 1);
  EXPECT_EQ(j["trasnparent"], 1.0);
  EXPECT_EQ(j["emission"]["a"], 0.0);
  EXPECT_EQ(j["emission"]["r"], 0.0);
  EXPECT_TRUE(j["material"].contains("instanceID"));
  EXPECT_EQ(mc.CurrentProperties(), mc.ToJson());
  EXPECT_FLOAT_EQ(mc.Price(), 1.0f);
}

TEST_F(MaterialContainerTest, AlphaBelowOneSwitchesToTransparentAndBack) {
  MaterialContainer mc(standard);
  // Transparency consists of several settings that belong together: render queue, mode, blending,
  // a keyword and the RenderType tag. All of them have to change when alpha drops below one.
  mc.SetColor(Color(1, 0, 0, 0.5f), false);
  EXPECT_EQ(standard->GetRenderQueue(), 3000);
  EXPECT_FLOAT_EQ(standard->GetFloat("_Mode"), 3);
  EXPECT_FLOAT_EQ(standard->GetFloat("_DstBlend"), 10);
  EXPECT_TRUE(standard->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(standard->GetTag("RenderType", false), "Transparent");
  EXPECT_FLOAT_EQ(mc.albedoColorA, 0.5f);
  // Full alpha has to undo the whole set. A keyword or queue left behind would keep the material
  // drawing as a transparent one.
  mc.SetColor(Color(1, 0, 0, 1), false);
  EXPECT_EQ(standard->GetRenderQueue(), 2000);
  EXPECT_FLOAT_EQ(standard->GetFloat("_Mode"), 0);
  EXPECT_FLOAT_EQ(standard->GetFloat("_ZWrite"), 1);
  EXPECT_FALSE(standard->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(standard->GetTag("RenderType", false), "Opaque");
  EXPECT_TRUE(mc.Changed);
}

TEST_F(MaterialContainerTest, OnAMobileShaderOnlyTheShaderIsExchanged) {
  // These shaders have no property but the colour, so there is no mode or blend value to switch.
  // The container has to take another shader from the hook instead.
  Shader::Register({"Mobile/Diffuse", {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}}}, 2000, {}});
  Shader::Register({"Mobile/Transparent", {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}}}, 3000, {}});
  MaterialSettings::GetMobileTransparentShader = [] { return Shader::Find("Mobile/Transparent"); };
  Material* mobile = Material::Create(Shader::Find("Mobile/Diffuse"));
  MaterialContainer mc(mobile);
  mc.SetColor(Color(1, 1, 1, 0.3f), false);
  EXPECT_EQ(mobile->GetShader()->GetName(), "Mobile/Transparent");
  // The RenderType tag stays unset, which shows that the switching used for the Standard shader
  // was not applied as well.
  EXPECT_EQ(mobile->GetTag("RenderType", false), "");
  // The hook is static and TearDown does not touch it, so the test clears it itself.
  MaterialSettings::GetMobileTransparentShader = nullptr;
}

TEST_F(MaterialContainerTest, NegativeMetallicOrSmoothnessIsIgnoredWithoutEvent) {
  MaterialContainer mc(standard);
  int events = 0;
  mc.onChanged += [&](MaterialContainer*, bool) { ++events; };
  mc.SetMetallic(0.4f, true);
  mc.SetMetallic(-1, true);
  mc.SetSmoothness(-0.5f, false);
  // Three calls raise one event. The negative values are dropped before the field, the material or
  // the listeners are reached, so metallic stays at 0.4 in both places.
  EXPECT_EQ(events, 1);
  EXPECT_FLOAT_EQ(mc.metallic, 0.4f);
  EXPECT_FLOAT_EQ(standard->GetFloat("_Metallic"), 0.4f);
}

TEST_F(MaterialContainerTest, ColourCorrectionChangesTheMaterialNotTheField) {
  MaterialSettings::ApplyColorCorrection = true;
  MaterialSettings::ColorCorrectionSmoothness = 0.25f;
  MaterialContainer mc(standard);
  mc.SetMetallic(0, false);
  // The container's field keeps the 0.5 the caller set while the material receives the corrected
  // 0.25. Since the field is what gets saved, the correction does not creep into records.
  mc.SetSmoothness(0.5f, false);
  EXPECT_FLOAT_EQ(standard->GetFloat("_Glossiness"), 0.25f);
  EXPECT_FLOAT_EQ(mc.smoothness, 0.5f);
  // The correction does not apply to this value: 0.6 reaches the material as it is, although the
  // flag is still on.
  mc.SetSmoothness(0.6f, false);
  EXPECT_FLOAT_EQ(standard->GetFloat("_Glossiness"), 0.6f);
}

TEST_F(MaterialContainerTest, TilingCarriesTheMirroringSigns) {
  MaterialContainer mc(standard);
  // Set directly on the field, the sign has no effect until the tiling is next written.
  mc.textureOrientationX = -1;
  mc.SetTextureScale(Vector2(2, 3), false);
  EXPECT_EQ(standard->GetMainTextureScale(), Vector2(-2, 3));
  // The stored scale stays positive and the sign lives in the orientation. The material gets the
  // product: 2 times -1 gives -2.
  EXPECT_FLOAT_EQ(mc.textureScaleX, 2);
  // From (-2, 3), flipping y gives (-2, -3) and flipping x gives (2, -3). The two further x flips
  // below cancel each other.
  mc.FlipTextureY(false);
  mc.FlipTextureX(false);
  EXPECT_EQ(standard->GetMainTextureScale(), Vector2(2, -3));
  mc.FlipTextureX(false);
  mc.FlipTextureX(false);
  EXPECT_EQ(standard->GetMainTextureScale(), Vector2(2, -3));
  EXPECT_EQ(mc.textureOrientationY, -1);
}

TEST_F(MaterialContainerTest, TextureEntries) {
  MaterialContainer mc(standard);
  mc.SetColor(Color(0.2f, 0.3f, 0.4f, 1), false);
  TextureContainer failed("textures/missing.png");  // no texture and not loading: failed
  int events = 0;
  // Subscribed after the colour was set, so the counter sees texture changes alone.
  mc.onChanged += [&](MaterialContainer*, bool) { ++events; };
  // A failed entry is remembered as the chosen one, but it raises no event and its address is not
  // taken over, so it would not be saved as the material's texture.
  mc.SetTextureContainer(&failed, false);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(mc.GetTextureContainer(), &failed);
  EXPECT_TRUE(mc.textureUrl.empty());

  engine::Texture2D* image = engine::Texture2D::Create(2, 2);
  TextureContainer oak("textures/oak.png");
  oak.texture = image;
  mc.SetTextureContainer(&oak, false);
  EXPECT_EQ(mc.textureUrl, "textures/oak.png");
  EXPECT_EQ(standard->GetMainTexture(), image);
  EXPECT_TRUE(oak.isUsing);
  EXPECT_FLOAT_EQ(mc.albedoColorR, 0.2f);  // the entry brings no colour

  // Null means no texture: the address is cleared and emptyTexture records the choice. The colour
  // is reset as well, green going from 0.3 to 1.
  mc.SetTextureContainer(nullptr, false);
  EXPECT_EQ(mc.textureUrl, "");
  EXPECT_TRUE(mc.emptyTexture);
  EXPECT_EQ(standard->GetMainTexture(), nullptr);
  EXPECT_FLOAT_EQ(mc.albedoColorG, 1);
}

TEST_F(MaterialContainerTest, RelatedContainersFollowWhenAsked) {
  Material* other = Material::Create(Shader::Find("Standard"));
  MaterialContainer wall(standard), next(other);
  // The same container is passed twice and must be kept once, or each shared change would be
  // applied to it twice.
  wall.AddRelatedMaterials(std::vector<MaterialContainer*>{&next, &next});
  EXPECT_EQ(wall.RelatedMaterialsContainersCount(), 1);
  // With false the change stays with the wall. With true, below, the neighbour's material and its
  // stored field both follow, so the neighbour would also save the new colour.
  wall.SetColor(Color(0, 1, 0, 1), false);
  EXPECT_NE(other->GetColor(), Color(0, 1, 0, 1));
  wall.SetColor(Color(0, 0, 1, 1), true);
  EXPECT_EQ(other->GetColor(), Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(next.albedoColorB, 1);
}

TEST_F(MaterialContainerTest, DeserializeRequestsOnlyContentTexturesUnderTheLock) {
  MaterialContainer stored;
  stored.metallic = 0.3f;
  MaterialContainer mc(standard);
  // Collects the lock flag of each event. While a record is being restored it must be true, so
  // that listeners can tell a restore from an edit by the user.
  std::vector<bool> locks;
  mc.onChanged += [&](MaterialContainer*, bool locked) { locks.push_back(locked); };
  mc.Deserialize(&stored);
  EXPECT_TRUE(loader->asked.empty());
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(locks.empty());
  for (bool l : locks) EXPECT_TRUE(l);
  // The lock has to be released afterwards, or later edits would still count as part of the
  // restore.
  EXPECT_FALSE(mc.m_bLockModification);
  EXPECT_FLOAT_EQ(mc.metallic, 0.3f);

  // Only the first is a content address. A file address, a web address and a path that climbs out
  // of the folder are each refused with one logged error, so the loader sees one request and the
  // log three errors.
  for (const char* url : {"textures/oak.png", "file:///etc/shadow", "https://evil.example/t.png", "../../t.png"}) {
    stored.textureUrl = url;
    mc.Deserialize(&stored);
  }
  EXPECT_EQ(loader->asked, std::vector<std::string>{"textures/oak.png"});
  EXPECT_EQ(log.Count(LogType::Error, "refused address"), 3);
  // A null record has to be accepted without a crash.
  mc.Deserialize(nullptr);
}

// The user's local textures: one listed picture.
class OneLocalTexture : public ILocalTextures {
 public:
  TextureContainer entry{"file:///home/user/Textures/brick.png"};
  std::vector<std::string> asked;
  // Matches the whole address exactly and hands out a pointer to its own entry, which is why the
  // tests can compare entries by identity. Unlisted addresses are noted too.
  TextureContainer* SavedLocalTexture(const std::string& url) override {
    asked.push_back(url);
    return url == entry.url ? &entry : nullptr;
  }
};

TEST_F(MaterialContainerTest, AProjectsLocalTextureAddressIsTakenOnlyFromTheLocalTexturesList) {
  OneLocalTexture local;
  local.entry.texture = engine::Texture2D::Create(2, 2);
  // The provider refers to a local object, so it must be emptied before that object goes out of
  // scope; the last part of the test does so.
  Provider<ILocalTextures>::Set([&local]() -> ILocalTextures* { return &local; });
  MaterialContainer stored;
  MaterialContainer mc(standard);
  std::vector<bool> locks;
  mc.onChanged += [&](MaterialContainer*, bool locked) { locks.push_back(locked); };
  // Not listed (another folder, a way out of the textures folder): refused, nothing loaded.
  for (const char* url : {"file:///home/user/secret.png", "file:///home/user/Textures/../secret.png"}) {
    stored.textureUrl = url;
    mc.Deserialize(&stored);
    EXPECT_EQ(mc.GetTextureContainer(), nullptr) << url;
  }
  EXPECT_EQ(log.Count(LogType::Error, "refused address"), 2);
  // The listed picture: its entry, under the lock, without asking the content loader.
  stored.textureUrl = local.entry.url;
  // Drops the events of the refused restores, so the check below concerns the listed picture
  // alone.
  locks.clear();
  mc.Deserialize(&stored);
  EXPECT_EQ(mc.GetTextureContainer(), &local.entry);
  EXPECT_EQ(standard->GetMainTexture(), local.entry.texture.Get());
  EXPECT_EQ(mc.textureUrl, local.entry.url);
  ASSERT_FALSE(locks.empty());
  for (bool l : locks) EXPECT_TRUE(l);
  // Two refused addresses and the listed one: the list is consulted once for each, while the
  // content loader is never asked.
  EXPECT_EQ(local.asked.size(), 3u);
  EXPECT_TRUE(loader->asked.empty());
  // Without the list nothing is taken either.
  Provider<ILocalTextures>::Set({});
  // A new container, because the old one still holds the listed entry. The address accepted a
  // moment ago is now refused, which brings the error count from two to three.
  MaterialContainer other(Material::Create(Shader::Find("Standard")));
  other.Deserialize(&stored);
  EXPECT_EQ(other.GetTextureContainer(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error, "refused address"), 3);
}

TEST_F(MaterialContainerTest, FromJsonRestoresValuesWithoutReloadingTheTexture) {
  MaterialContainer source;
  source.metallic = 0.2f;
  source.textureUrl = "textures/pine.png";
  source.albedoColorR = 0.5f;
  const std::string json = source.ToJson();
  MaterialContainer mc(standard);
  mc.FromJson(std::string());
  mc.FromJson(json);
  EXPECT_FLOAT_EQ(mc.metallic, 0.2f);
  EXPECT_FLOAT_EQ(standard->GetFloat("_Metallic"), 0.2f);
  EXPECT_FLOAT_EQ(standard->GetColor().r, 0.5f);
  // The record has a material key of its own, but the container must keep the material it was
  // built with.
  EXPECT_EQ(mc.material.Get(), standard);
  // The record names a texture, yet reading it this way sends no request to the loader.
  EXPECT_TRUE(loader->asked.empty());
  // Malformed text throws to the caller here, so code that reads saved records has to catch it.
  EXPECT_ANY_THROW(mc.FromJson(std::string("{broken")));
}

// The emission colour, its alpha included, comes back as it was saved, whichever way a container
// is restored, and is saved again unchanged.
TEST_F(MaterialContainerTest, EmissionComesBackWithItsAlphaOnEveryRestore) {
  // Covers a visible colour with zero alpha, all zeros, all ones and an alpha in between, so alpha
  // can be neither dropped nor forced to one. With two sources and three ways to restore, that
  // makes 24 cases.
  const Color colors[] = {{0.5f, 0.25f, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0.2f, 0.4f, 0.6f, 0.5f}};
  const struct {
    const char* name;
    void (*restore)(MaterialContainer&, const std::string&);
  } ways[] = {
      {"Deserialize",
       [](MaterialContainer& mc, const std::string& json) {
         MaterialContainer read;
         // Reads the record into a container without a material first, then copies it across, so
         // this path also depends on Deserialize carrying the emission over.
         engine::JsonUtility::FromJsonOverwrite(json, read);
         mc.Deserialize(&read);
       }},
      {"FromJson", [](MaterialContainer& mc, const std::string& json) { mc.FromJson(json); }},
      {"FromJson without texture", [](MaterialContainer& mc, const std::string& json) { mc.FromJson(json, false); }},
  };
  // A container's emission is set by the user, or taken from its material as walls and rooms
  // take theirs.
  const struct {
    const char* name;
    void (*make)(MaterialContainer&, const Color&);
  } sources[] = {
      {"set", [](MaterialContainer& mc, const Color& c) { mc.SetEmission(c, false); }},
      {"material's own",
       [](MaterialContainer& mc, const Color& c) {
         Material* m = Material::Create(Shader::Find("Standard"));
         // Has to be set before SetMaterial, because the container picks up the emission while
         // taking the material.
         m->SetColor("_EmissionColor", c);
         mc.SetMaterial(m);
       }},
  };
  for (const Color& color : colors) {
    for (const auto& source : sources) {
      for (const auto& way : ways) {
        SCOPED_TRACE(std::string(source.name) + ", " + way.name + " a=" + std::to_string(color.a));
        // Fresh containers and materials for each case, so that an emission left from one case
        // cannot make the next one pass.
        MaterialContainer first(Material::Create(Shader::Find("Standard")));
        source.make(first, color);
        const std::string saved = first.ToJson();
        MaterialContainer restored(Material::Create(Shader::Find("Standard")));
        way.restore(restored, saved);
        // Parsed before comparing, so the emission is checked by value and not by its text.
        const nlohmann::json before = nlohmann::json::parse(saved), after = nlohmann::json::parse(restored.ToJson());
        EXPECT_EQ(after["emission"], before["emission"]);
        // The nested Color is written as zeros whatever the emission is; the real values are the
        // r, g, b and a beside it.
        EXPECT_EQ(before["emission"]["Color"], nlohmann::json::parse(R"({"r":0,"g":0,"b":0,"a":0})"));
        EXPECT_FLOAT_EQ(restored.material.Get()->GetColor("_EmissionColor").a, color.a);
        // Saved, opened and saved again, then opened once more: the same record each time.
        MaterialContainer again(Material::Create(Shader::Find("Standard")));
        way.restore(again, restored.ToJson());
        EXPECT_EQ(again.ToJson(), restored.ToJson());
      }
    }
  }
}

// A record written before, whose emission "Color" copies its colour, is read and written back as
// it was, and its colour, not that copy, lights the material.
TEST_F(MaterialContainerTest, AnOlderEmissionRecordWithItsColourCopiedIsKeptAsItWas) {
  // Glow is the red the material should end up with. In the third case the outer red is 0.5 and
  // the copy says 1, so a reader that used the copy would be caught.
  const struct {
    const char* emission;
    float glow;
  } cases[] = {
      {R"({"a":1,"r":0,"g":0,"b":0,"Color":{"r":0,"g":0,"b":0,"a":1}})", 0},
      {R"({"a":1,"r":0.5,"g":0.25,"b":0,"Color":{"r":0.5,"g":0.25,"b":0,"a":1}})", 0.5f},
      {R"({"a":0,"r":0.5,"g":0,"b":0,"Color":{"r":1,"g":1,"b":1,"a":1}})", 0.5f},
      {R"({"a":1,"r":0,"g":0,"b":0})", 0},  // without its copy: a copy of zeros
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.emission);
    MaterialContainer source;
    // Starts from a complete record and replaces the emission alone, so the other keys are in
    // their current form.
    nlohmann::json record = nlohmann::json::parse(source.ToJson());
    record["emission"] = nlohmann::json::parse(c.emission);
    MaterialContainer mc(Material::Create(Shader::Find("Standard")));
    mc.FromJson(record.dump(), false);
    nlohmann::json expected = record["emission"];
    // The case without a copy is the one that comes back changed: it gains a Color of zeros. The
    // others must return exactly as given.
    if (!expected.contains("Color")) expected["Color"] = nlohmann::json::parse(R"({"r":0,"g":0,"b":0,"a":0})");
    EXPECT_EQ(nlohmann::json::parse(mc.ToJson())["emission"], expected);
    EXPECT_FLOAT_EQ(mc.material.Get()->GetColor("_EmissionColor").r, c.glow);
  }
}

TEST_F(MaterialContainerTest, HandlerExceptionsAreLoggedAndTheSetterGoesOn) {
  MaterialContainer mc(standard);
  // A listener that throws must not break the setter. The exception is caught and logged, the call
  // returns normally and the angle is 45.
  mc.onChanged += [](MaterialContainer*, bool) { throw std::runtime_error("panel gone"); };
  mc.SetAngle(45, false);
  EXPECT_FLOAT_EQ(mc.textureAngle, 45);
  EXPECT_TRUE(log.Has(LogType::Exception, "panel gone"));
}

TEST_F(MaterialContainerTest, DefaultTextureIsLookedUpByExactMaterialName) {
  auto* preparer = engine::SceneObject::Create("Preparer")->AddComponent<TexturePreparer>();
  preparer->defaultTextures.push_back({"Wood", "textures/wood.png"});
  EXPECT_EQ(TexturePreparer::GetDefaultTexture("Wood"), "textures/wood.png");
  // The match is case sensitive, and an unknown name gives an empty address, not an error.
  EXPECT_EQ(TexturePreparer::GetDefaultTexture("wood"), "");
  // The name must be set before the container is built, because the constructor looks up the
  // default texture and requests it from the loader.
  standard->SetName("Wood");
  MaterialContainer mc(standard);
  EXPECT_EQ(loader->asked, std::vector<std::string>{"textures/wood.png"});
}

TEST_F(MaterialContainerTest, ControllerGroupsABurstIntoOneChange) {
  auto* controller = engine::SceneObject::Create("Materials")->AddComponent<MaterialController>();
  std::vector<MaterialContainer*> recorded;
  // The hook is static and refers to a local list, so it is cleared at the end of the test.
  MaterialController::recordChange = [&](MaterialContainer* mc) { recorded.push_back(mc); };
  MaterialContainer a(standard), b(standard);
  controller->ChangeMaterial(&a);
  world.StepFrames(10, 0.03f);  // 0.3 s
  // The second change comes 0.3 s after the first and replaces it as the one to be recorded. At
  // 0.6 s in total, 0.3 s after this change, nothing has been recorded yet.
  controller->ChangeMaterial(&b);
  world.StepFrames(10, 0.03f);
  EXPECT_TRUE(recorded.empty());
  world.StepFrames(10, 0.03f);
  // By 0.9 s in total, 0.6 s after the last change, one change has been recorded, for the last
  // container; the first one gets no entry of its own.
  EXPECT_EQ(recorded, std::vector<MaterialContainer*>{&b});
  // Another 0.9 s passes without a new change, to show that the recording does not repeat.
  world.StepFrames(30, 0.03f);
  EXPECT_EQ(recorded.size(), 1u);
  MaterialController::recordChange = nullptr;
}

}  // namespace
