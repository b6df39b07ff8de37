/*
 * Runs ARProjectManager against fakes that note the calls they get in a shared log, so a test
 * checks both what was called and in which order. The fixture puts a fake back end, menu, light
 * and sky around the mode; a test then calls Show, Hide or SetARObject and compares the log with a
 * list. Quality levels are static and outlive a call, so the tests that compare them set their own
 * starting values first. The last test puts the mode under a ProjectManager and follows a back end
 * failure into the next frame.
 */
#include "tests/core/app/OtherModesFixture.h"

namespace other_modes_test {

// A back end under the test's control: `active` is what IsActive answers, and errorLaunch is
// handed out by reference, so raising it from the test reaches whoever subscribed through
// OnErrorLaunch.
class FakeBackEnd : public engine::Component, public IARManager {
 public:
  bool active = true;
  engine::Event<> errorLaunch;
  void Init() override { Note("backEnd.Init"); }
  void Show() override { Note("backEnd.Show"); }
  void Hide() override { Note("backEnd.Hide"); }
  // Writes the object's name, or "-" for null, and the offset cut to whole numbers with nothing
  // between them: {1, 2, 3} becomes "123". Single-digit offsets keep the entry readable.
  void SetARObject(SceneObject* go, const Vector3& offset) override {
    Note("backEnd.SetARObject(" + (go ? go->GetName() : "-") + "," + std::to_string(int(offset.x)) +
         std::to_string(int(offset.y)) + std::to_string(int(offset.z)) + ")");
  }
  bool IsActive() override { return active; }
  engine::Event<>& OnErrorLaunch() override { return errorLaunch; }
};

class FakeLight : public AutoIntensity {
 public:
  float cached = 0.4f;
  void CacheLightInNot2dMode() override { Note("light.CacheNot2d"); }
  // Hands out the value that Hide must bring back. It leaves no entry in the log, so the list
  // expected from Show does not mention it.
  LightSerializationData CacheLightSettingsData() override {
    LightSerializationData data;
    data.intensity = cached;
    return data;
  }
  void SetLightFromSettings(const LightSerializationData& data) override {
    // Three characters are enough to recognise the value: 0.4 prints as "0.400000" and is cut to
    // "0.4".
    Note("light.Restore(" + std::to_string(data.intensity).substr(0, 3) + ")");
  }
};

class FakeSky : public SkyBoxManager {
 public:
  void SetActiveDefaultReflection(bool a) override { Note("sky.Reflection(" + Flag(a) + ")"); }
};

class FakeComplex : public ComplexObject {
 public:
  void ParentChilds(bool) override { Note("complex.ParentChilds"); }
  void UnParentChilds(bool) override { Note("complex.UnParentChilds"); }
};

class FakeArMenu : public ARMenu {
 public:
  // Keeps the selection callback the mode passed in, so a test can play the user picking a
  // material.
  OnSelectMaterial choose;
  void HideMenu() override { Note("arMenu.HideMenu"); }
  void ShowMaterialsPanel(const std::vector<Presets::UpholsteryPreset>& presets, OnSelectMaterial onSelect,
                          FurnitureController* fc) override {
    Note("arMenu.Materials(" + std::to_string(presets.size()) + "," + (fc ? fc->GetSceneObject().GetName() : "-") +
         ")");
    choose = std::move(onSelect);
  }
};

class ArModes : public OtherModes {
 protected:
  ArModes() {
    backEndObject = SceneObject::Create("arcore");
    backEnd = backEndObject->AddComponent<FakeBackEnd>();
    // The mode is created inactive so that its back end, camera and menu are in place before it
    // wakes; it is switched on only after they are assigned.
    ar = AddInactive<ARProjectManager>("arMode");
    ar->curreantArMode = CurrentArMode::Arcore;
    ar->arcore = backEndObject;
    ar->wikitude = SceneObject::Create("wikitude");
    ar->MainCamera = SceneObject::Create("MainCamera");
    ar->arMenu = Add<FakeArMenu>("arMenu");
    ar->GetSceneObject().SetActive(true);
    // The light, the sky and the sun are not handed to the mode: it has to find them itself when
    // it is shown or hidden.
    light = Add<FakeLight>("light");
    Add<FakeSky>("sky");
    sun = SceneObject::Create("sun")->AddComponent<engine::Light>();
  }

  SceneObject* backEndObject = nullptr;
  FakeBackEnd* backEnd = nullptr;
  ARProjectManager* ar = nullptr;
  FakeLight* light = nullptr;
  engine::Light* sun = nullptr;
};

TEST_F(ArModes, ShowThenHideRestoresQualityLightAndFollowsTheStoredReflection) {
  EXPECT_EQ(ar->CurrentManager(), static_cast<IARManager*>(backEnd));
  // Show turns the reflection on in both rounds, while Hide goes back to the stored setting:
  // "sky.Reflection(0)" in the first round and "sky.Reflection(1)" in the second. The second round
  // also proves that the mode can be shown again after a Hide.
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    engine::Settings::SetInt("ActiveDefaultSkybox", stored);
    // Level 2 and no antialiasing differ from the 5 and 4 that AR sets, so both the change and the
    // return can be seen.
    engine::QualitySettings::SetQualityLevel(2);
    engine::QualitySettings::SetAntiAliasing(0);
    calls.clear();
    ar->Show();
    EXPECT_EQ(calls, (Calls{"light.CacheNot2d", "backEnd.Show", "sky.Reflection(1)"}));
    EXPECT_FALSE(ar->MainCamera->ActiveSelf());
    EXPECT_FALSE(light->IsEnabled());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 4);
    EXPECT_FLOAT_EQ(engine::QualitySettings::GetShadowDistance(), 150.0f);
    EXPECT_EQ(engine::QualitySettings::GetShadows(), engine::ShadowQuality::All);
    EXPECT_FLOAT_EQ(engine::RenderSettings::GetAmbientIntensity(), 0.7f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::GetAmbientSkyColor().r, 0.9f);
    EXPECT_FLOAT_EQ(sun->GetIntensity(), 0.7f);
    EXPECT_FLOAT_EQ(sun->GetShadowStrength(), 1.0f);

    calls.clear();
    ar->Hide();
    // The light's settings come back last, after the back end is hidden. The 0.4 is the value the
    // fake light gave out during Show.
    EXPECT_EQ(calls, (Calls{"arMenu.HideMenu", "backEnd.Hide", "sky.Reflection(" + std::to_string(stored) + ")",
                            "light.Restore(0.4)"}));
    EXPECT_TRUE(ar->MainCamera->ActiveSelf());
    EXPECT_TRUE(light->IsEnabled());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 0);
  }
}

TEST_F(ArModes, HidingBeforeAnyShowLeavesTheGraphicsAlone) {
  engine::QualitySettings::SetQualityLevel(3);
  engine::QualitySettings::SetAntiAliasing(2);
  ar->Hide();  // what the mode switcher does at start-up
  // There is no light.Restore entry, because without a Show nothing was saved to restore. The
  // reflection still follows the stored setting.
  EXPECT_EQ(calls, (Calls{"arMenu.HideMenu", "backEnd.Hide", "sky.Reflection(0)"}));
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 2);
  EXPECT_TRUE(light->IsEnabled());
}

TEST_F(ArModes, CompositeObjectIsHeldTogetherAndAPieceGetsTheMaterialsPanel) {
  ar->arMenu->materialsPanel = SceneObject::Create("materials");
  auto* complex = SceneObject::Create("sofaSet")->AddComponent<FakeComplex>();
  auto* piece = complex->GetSceneObject().AddComponent<FurnitureController>();
  complex->furnitureController = piece;
  Presets::UpholsteryPreset velvet, leather;
  velvet.presetName = "Велюр";
  leather.presetName = "Кожа";
  piece->upholsteryPresets = {velvet, leather};

  ar->SetARObject(complex, {1, 2, 3});
  // The pieces are parented before the back end gets the object, so the set is already one whole
  // when it is placed. The 2 is the number of presets on the piece.
  EXPECT_EQ(calls, (Calls{"complex.ParentChilds", "backEnd.SetARObject(sofaSet,123)", "arMenu.Materials(2,sofaSet)"}));
  // The fixture put a FakeArMenu here, which makes the cast valid. The callback must change the
  // piece's preset by itself, with no further call to the mode.
  static_cast<FakeArMenu*>(ar->arMenu.Get())->choose(leather);
  EXPECT_EQ(piece->currentPreset->presetName, "Кожа");

  calls.clear();
  ar->Hide();
  // Index 2 is the third entry: the menu and the back end are hidden first, and only then are the
  // pieces let go.
  EXPECT_EQ(calls[2], "complex.UnParentChilds");
  calls.clear();
  ar->Hide();  // released once only
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "complex.UnParentChilds"), 0);

  // A plain object without furniture: no materials panel.
  calls.clear();
  auto* plain = SceneObject::Create("lamp")->AddComponent<RoomObject>();
  ar->SetARObject(plain, {});
  EXPECT_EQ(calls, (Calls{"backEnd.SetARObject(lamp,000)"}));
}

TEST_F(ArModes, ABackEndFailingWhileActiveReturnsToThePreviousModeNextFrame) {
  struct PlanMode : engine::Component, IProjectManager {
    void Show() override { Note("plan.Show"); }
    void Show(const Furniture*) override {}
    void Hide() override { Note("plan.Hide"); }
    void SelectFurniture(const Furniture*, bool) override {}
    void ReplaceFurniture(const Furniture*) override {}
    void ShowMenu() override {}
    void SetActive() override { Note("plan.SetActive"); }
  };
  auto* modes = Add<ProjectManager>("ProjectManager");
  auto* plan = Add<PlanMode>("plan");
  modes->currentMode = CurrentMode::Kitchen;  // no start mode
  // The AR mode is assigned before the first frame, so ProjectManager already has it when it
  // starts up.
  modes->aRProjectManager = ar;
  world.Step(0.02f);
  modes->SetCurrentProjectManager(plan);
  modes->ShowARMode();
  ASSERT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(ar));

  backEnd->active = false;
  backEnd->errorLaunch.Invoke();  // not active: ignored
  // A frame is run even though nothing should happen: a return that had been scheduled by mistake
  // would take place in it.
  world.Step(0.02f);
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(ar));

  backEnd->active = true;
  backEnd->errorLaunch.Invoke();
  // Right after the event AR is still the current mode. The switch waits for the next frame, so
  // the mode is not taken down inside the back end's own event call.
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(ar));
  calls.clear();
  world.Step(0.02f);
  EXPECT_EQ(modes->CurrentProjectmanager(), static_cast<IProjectManager*>(plan));
  // Only the last entry is compared, since hiding AR writes entries of its own before the earlier
  // mode is made active.
  EXPECT_EQ(calls.back(), "plan.SetActive");
}

}  // namespace other_modes_test
