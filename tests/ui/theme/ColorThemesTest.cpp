/*
 * Runs the colour theme code in a simulated world and checks which colours end up on which
 * elements. The default preset is the key: an element whose colour equals its slot 0, 1 or 2 is
 * registered at the first frame, and a preset change then paints it with the same slot of the
 * chosen preset. Fixture tests make their elements first, store an id or write a file where
 * needed, call MakeTheme(), step a frame and look. The chosen id is kept in engine::Settings under
 * "CurrentPreset", reached through static calls, so a fresh in-memory store is set before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/theme/UiColorController.h"
#include "ui/theme/UiColorManager.h"
#include "ui/theme/UiColorView.h"
#include "ui/theme/ColorThemesInstaller.h"
#include "core/base/StartScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Color;
using engine::SceneObject;

// These fill the default preset in MakeTheme(). The position is the slot number: red 0, green 1,
// blue 2, so an element made green takes colour 1 of the chosen preset.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
// The kA and kB colours differ from each other and from the default ones, so a painted colour
// tells both the preset and the slot. The alpha of 0.25 in kB2 shows whether alpha is painted
// along with the rest.
const Color kA0{0.1f, 0.2f, 0.3f, 1}, kA1{0.4f, 0.5f, 0.6f, 1}, kA2{0.7f, 0.8f, 0.9f, 0.5f};
const Color kB0{0.9f, 0.1f, 0.1f, 1}, kB1{0.1f, 0.9f, 0.1f, 1}, kB2{0.1f, 0.1f, 0.9f, 0.25f};

// Neither name occurs among the scene presets, so both are added, with ids 2 and 3. The second has
// a single colour, so it offers nothing for slots 1 and 2.
const char* kFile = R"({"uiColorsPresets":[
  {"name":"Морская","colors":[{"r":0,"g":0.3,"b":0.6,"a":1},{"r":0,"g":0.5,"b":0.5,"a":1},{"r":0.2,"g":0.2,"b":0.2,"a":1}]},
  {"name":"Ночная","colors":[{"r":0.05,"g":0.05,"b":0.05,"a":1}]}]})";

// Counts the requests to show the main catalogue instead of building a menu, so a test can see
// whether a repaint reached it.
class CountingMenus : public CatalogMenuManager {
 public:
  void ShowMainCatalog() override { ++shown; }
  int shown = 0;
};

class ColorThemes : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the folder and the world already exist here.
  // The canvas is the root for the elements and the chooser, and the one MakeTheme() hands to the
  // controller.
  ColorThemes() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::Paths::SetStreamingAssetsPath(assets.Path());
    drive.SetScreen(1280, 720);
    canvasObject = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvasObject->AddComponent<engine::ui::Canvas>();
  }
  // Runs before the members are destroyed, so the global path is cleared while the temporary
  // folder still exists.
  ~ColorThemes() override { engine::Paths::SetStreamingAssetsPath({}); }

  // Call this before the frame that starts the theme if the element should be registered: the scan
  // has to find it under the canvas. The object is switched on or off before it gets its
  // component, and the scene owns the result, not the test.
  template <class T>
  T* Element(const char* name, bool active = true) {
    SceneObject& o = engine::ui::CreateUIObject(name, &canvasObject->GetTransform());
    o.SetActive(active);
    return o.AddComponent<T>();
  }
  // The controller with the default preset red, green, blue and two scene presets; the manager;
  // the chooser. Started by the next frame.
  void MakeTheme(bool withManager = true) {
    // Fields are filled after AddComponent(), so the world must not be stepped until this method
    // is done; the controller would otherwise start without its canvas and presets.
    SceneObject* host = SceneObject::Create("theme");
    controller = host->AddComponent<UiColorController>();
    controller->canvas = canvasObject->GetComponent<engine::ui::Canvas>();
    controller->defaultPreset = {"default", {kRed, kGreen, kBlue}};
    // Ids are positions in this list: 0 and 1 here. File presets are matched against these by
    // name, and new names follow from id 2.
    controller->availablePresets = {{"Светлая", {kA0, kA1, kA2}}, {"Тёмная", {kB0, kB1, kB2}}};
    SceneObject& viewObject = engine::ui::CreateUIObject("chooser", &canvasObject->GetTransform());
    view = viewObject.AddComponent<UiColorView>();
    SceneObject& itemObject = engine::ui::CreateUIObject("swatch", &viewObject.GetTransform());
    auto* item = itemObject.AddComponent<UiPresetItem>();
    item->presetImage = engine::ui::CreateUIObject("image", &itemObject.GetTransform()).AddComponent<engine::ui::Image>();
    // The swatch hangs under the scanned canvas, so a red, green or blue one would be registered
    // like an ordinary element and upset the count of registered images.
    item->presetImage->SetColor({0.5f, 0.5f, 0.5f, 1});  // matches no slot
    item->presetText = engine::ui::CreateUIObject("label", &itemObject.GetTransform()).AddComponent<engine::ui::Text>();
    item->presetText->SetColor({0.5f, 0.5f, 0.5f, 1});
    itemObject.SetActive(false);
    view->uiPresetItemTemplate = item;
    view->content = &viewObject.GetTransform();
    // Without the manager no file is merged: the list keeps its two scene presets and the
    // controller paints by itself.
    if (!withManager) return;
    SceneObject::Create("loader")->AddComponent<CatalogLoader>();
    manager = host->AddComponent<UiColorManager>();
    manager->uiColorController = controller;
    manager->uiColorView = view;
  }
  // The packed copy: the read-only data folder's configuration folder.
  void WriteFile(const std::string& text) {
    // On a failed write ASSERT_TRUE leaves this helper, not the calling test, which goes on with
    // the failure recorded.
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "Configs" / "UIColorsConfiguration.json", text));
  }

  testing_support::TempDir assets;
  engine::World world;
  engine::InputDriver drive;
  SceneObject* canvasObject = nullptr;
  UiColorController* controller = nullptr;
  UiColorManager* manager = nullptr;
  UiColorView* view = nullptr;
};

TEST_F(ColorThemes, FilePresetsJoinTheChooserAndAChoiceIsStored) {
  auto* text = Element<engine::ui::Text>("label");
  text->SetColor(kGreen);
  WriteFile(kFile);
  MakeTheme();
  // One frame does the scan, which ties the green text to slot 1, and the merge of the file.
  world.Step(0.02f);
  EXPECT_EQ(text->GetColor(), kGreen);  // nothing stored: nothing painted
  EXPECT_FALSE(engine::Settings::HasKey("CurrentPreset"));
  // Two scene presets plus two from the file. An ASSERT, because ids 2 and 3 are indexed below.
  ASSERT_EQ(controller->availablePresets.size(), 4u);
  EXPECT_EQ(controller->availablePresets[2].presetName, "Морская");

  // Opening the chooser again must not pile up swatches: three openings still give 4, not 12.
  for (int i = 0; i < 3; ++i) {
    manager->ShowColorView();
    ASSERT_EQ(view->items.size(), 4u);
  }
  // The argument true includes inactive objects, so the hidden template is counted, and leftover
  // copies would be too.
  EXPECT_EQ(canvasObject->GetComponentsInChildren<UiPresetItem>(true).size(), 5u);  // the template and four
  EXPECT_EQ(view->items[3]->presetText->GetText(), "Ночная");
  EXPECT_EQ(view->items[1]->presetImage->GetColor(), kB0);
  view->items[3]->OnSelectPreset();
  EXPECT_EQ(engine::Settings::GetInt("CurrentPreset", -1), 3);
  EXPECT_EQ(controller->CurrentPresetId(), 3);
  // The fourth preset has one colour: slot 1 is left unpainted.
  EXPECT_EQ(text->GetColor(), kGreen);
  // The text keeps the slot it got at the scan, whatever was chosen in between, so preset 0 paints
  // it with its colour 1.
  view->items[0]->OnSelectPreset();
  EXPECT_EQ(text->GetColor(), kA1);
}

TEST_F(ColorThemes, EveryKindIsRegisteredByItsColourAndPaintedInItsRoles) {
  auto* image = Element<engine::ui::Image>("image", false);  // inactive ones are scanned too
  image->SetColor(kRed);
  auto* icon = Element<engine::ui::VectorImage>("icon");
  icon->SetColor(kBlue);
  auto* slider = Element<engine::ui::MaterialSlider>("slider");
  slider->enabledColor = kGreen;
  auto* toggle = Element<engine::ui::MaterialSwitch>("switch");
  // Just onColor gets a slot colour; the other four roles checked below are expected to follow it.
  toggle->onColor = kRed;
  auto* text = Element<engine::ui::Text>("text");
  text->SetColor({0, 0, 1, 0.3f});  // slot 2 but for its alpha
  auto* kitInput = Element<engine::ui::MaterialInputField>("kit input");
  kitInput->leftContentActiveColor = kGreen;
  auto* input = Element<engine::ui::InputField>("input");
  input->selectionColor = kBlue;
  auto* radio = Element<engine::ui::MaterialRadioGroup>("radio");
  radio->onColor = kGreen;
  auto* tab = Element<TabWithIndicator>("tab");
  // The two colours are matched separately, so this one tab makes two entries: one with active
  // slot 0, one with inactive slot 2.
  tab->activeColor = kRed;
  tab->inactiveColor = kBlue;
  auto* menu = Element<CatalogMenu>("menu");
  menu->catalogsIconColor = kGreen;
  auto* box = Element<engine::ui::MaterialCheckbox>("checkbox");
  box->onColor = kBlue;
  auto* other = Element<engine::ui::Image>("other");
  other->SetColor({0.3f, 0.3f, 0.3f, 1});
  engine::Settings::SetInt("CurrentPreset", 1);
  MakeTheme(false);
  world.Step(0.02f);
  auto* late = Element<engine::ui::Image>("late");  // made after the scan: keeps its colour
  late->SetColor(kRed);
  // The elements already hold kB colours from the first frame, and those match no default slot.
  // This second painting therefore has to use the slots recorded at the scan, not match the
  // colours again.
  controller->ChangePreset(1);

  // One entry: the vector icon is not counted here, the grey images match no slot, and the late
  // one missed the scan.
  EXPECT_EQ(controller->imagesColors.size(), 1u);
  EXPECT_EQ(image->GetColor(), kB0);
  EXPECT_EQ(icon->GetColor(), kB2);
  EXPECT_EQ(slider->enabledColor, kB1);
  for (const Color& c : {toggle->onColor, toggle->trackOnColor, toggle->graphicOnColor, toggle->rippleOnColor, toggle->rippleOffColor})
    EXPECT_EQ(c, kB0);
  EXPECT_EQ(text->GetColor(), kB2);  // with the preset's alpha
  for (const Color& c : {kitInput->leftContentActiveColor, kitInput->rightContentActiveColor, kitInput->hintTextActiveColor,
                         kitInput->lineActiveColor, kitInput->counterActiveColor, kitInput->validationActiveColor})
    EXPECT_EQ(c, kB1);
  EXPECT_EQ(input->selectionColor, kB2);
  for (const Color& c : {radio->onColor, radio->graphicOnColor, radio->rippleOnColor}) EXPECT_EQ(c, kB1);
  ASSERT_EQ(controller->tabsWithIndicator.size(), 2u);
  EXPECT_EQ(controller->tabsWithIndicator[0].activeColorId, 0);
  EXPECT_EQ(controller->tabsWithIndicator[1].inactiveColorId, 2);
  EXPECT_EQ(tab->activeColor, kB0);
  EXPECT_EQ(tab->inactiveColor, kB2);
  EXPECT_EQ(menu->catalogsIconColor, kB1);
  for (const Color& c : {box->onColor, box->rippleOnColor, box->rippleOffColor, box->graphicOnColor}) EXPECT_EQ(c, kB2);
  EXPECT_EQ(other->GetColor(), Color(0.3f, 0.3f, 0.3f, 1));
  EXPECT_EQ(late->GetColor(), kRed);
}

TEST_F(ColorThemes, AFilePresetNamedLikeASceneOneReplacesItsColours) {
  auto* text = Element<engine::ui::Text>("label");
  text->SetColor(kRed);
  engine::Settings::SetInt("CurrentPreset", 1);
  // The name is that of scene preset 1. The values 0.25, 0.5 and 0.75 are exact in binary, so they
  // compare equal after the trip through text.
  WriteFile(R"({"uiColorsPresets":[{"name":"Тёмная","colors":[{"r":0.25,"g":0.5,"b":0.75,"a":1}]}]})");
  MakeTheme();
  world.Step(0.02f);
  // The preset is replaced in its place, so the stored id 1 still finds it. Its three colours
  // become one; the old second and third are not kept.
  EXPECT_EQ(controller->availablePresets.size(), 2u);
  EXPECT_EQ(controller->currentPreset()->colors.size(), 1u);
  EXPECT_EQ(text->GetColor(), Color(0.25f, 0.5f, 0.75f, 1));
}

TEST_F(ColorThemes, InvalidIdsAreRememberedButNeverStored) {
  auto* text = Element<engine::ui::Text>("label");
  text->SetColor(kRed);
  engine::Settings::SetInt("CurrentPreset", 3);  // out of range for the scene's two presets
  MakeTheme(false);
  world.Step(0.02f);
  EXPECT_EQ(text->GetColor(), kRed);
  EXPECT_EQ(controller->CurrentPresetId(), 3);
  controller->ChangePreset(0);
  EXPECT_EQ(text->GetColor(), kA0);
  // An id outside the list changes the remembered id, but leaves the paint and the stored value at
  // the last valid choice, 0.
  controller->ChangePreset(-1);
  EXPECT_EQ(text->GetColor(), kA0);
  EXPECT_EQ(engine::Settings::GetInt("CurrentPreset", -1), 0);
  EXPECT_EQ(controller->CurrentPresetId(), -1);
  // The first id past the end, since two presets have ids 0 and 1.
  controller->ChangePreset(2);
  EXPECT_EQ(engine::Settings::GetInt("CurrentPreset", -1), 0);
}

TEST_F(ColorThemes, AStoredIdTheFileAddsIsAppliedAfterTheMerge) {
  auto* text = Element<engine::ui::Text>("label");
  text->SetColor(kBlue);
  // Id 2 exists once the file's presets have joined the scene's two. Painting before the merge
  // would find no such preset and leave the text blue. After it, id 2 is the file's first preset,
  // whose slot 2 is the 0.2 grey.
  engine::Settings::SetInt("CurrentPreset", 2);
  WriteFile(kFile);
  MakeTheme();
  world.Step(0.02f);
  EXPECT_EQ(text->GetColor(), Color(0.2f, 0.2f, 0.2f, 1));
  EXPECT_EQ(controller->CurrentPresetId(), 2);
}

// Text that does not parse and a root that is not an object are logged; a missing file and an
// object with a wrongly typed list pass quietly. The scene presets must survive in each case.
TEST_F(ColorThemes, MissingOrBrokenFilesLeaveTheScenePresets) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
    bool logged;
  } cases[] = {
      {"no file", nullptr, false},
      {"not JSON", "{\"uiColorsPresets\": [", true},
      {"not an object", "[1, 2]", true},
      {"wrong type", R"({"uiColorsPresets": 5})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(assets / "UIColorsConfiguration.json");
    if (c.text) WriteFile(c.text);
    // A new capture for each case, opened before the theme starts, so an error from one case is
    // not found in the next.
    testing_support::LogCapture log;
    MakeTheme();
    world.Step(0.02f);
    EXPECT_EQ(controller->availablePresets.size(), 2u);
    EXPECT_EQ(controller->availablePresets[1].colors[0], kB0);
    EXPECT_EQ(log.Has(engine::LogType::Error, "Colour presets not read"), c.logged);
    // The world outlives the loop turn, so the controller, manager and loader are removed by hand;
    // the old ones would otherwise run beside the next set. The chooser stays, and MakeTheme()
    // builds another.
    engine::Object::DestroyImmediate(&controller->GetSceneObject());
    engine::Object::DestroyImmediate(&SceneObject::Find("loader")->GetTransform().GetSceneObject());
  }
}

TEST_F(ColorThemes, PresetsRoundTripThroughTheFileFormat) {
  MakeTheme();
  world.Step(0.02f);
  manager->SaveCurrentPresetsToJson();
  EXPECT_NE(manager->currentColorsPresetJson.find("\"uiColorsPresets\""), std::string::npos);
  EXPECT_NE(manager->currentColorsPresetJson.find("Тёмная"), std::string::npos);
  // Memory and saved text now differ twice: a colour changed here, a name changed in the text
  // below. Loading matches by name, so the first preset gets its colours back, while the new name
  // is appended as id 2 and the old second preset stays: 2 + 1 = 3.
  controller->availablePresets[0].colors[0] = kRed;
  // find(), size() and replace() all count bytes, so the Cyrillic name, with several bytes to a
  // letter in UTF-8, is replaced whole.
  manager->currentColorsPresetJson.replace(manager->currentColorsPresetJson.find("Тёмная"), std::string("Тёмная").size(), "Новая");
  manager->TestLoadFromJson();
  ASSERT_EQ(controller->availablePresets.size(), 3u);
  EXPECT_EQ(controller->availablePresets[0].colors[0], kA0);  // replaced by the saved colours
  EXPECT_EQ(controller->availablePresets[2].presetName, "Новая");
  // Id 2 is valid because the load above appended a third preset; an id out of range would not be
  // stored.
  manager->testColorPresetId = 2;
  manager->SetTestColorId();
  EXPECT_EQ(engine::Settings::GetInt("CurrentPreset", -1), 2);
}

TEST_F(ColorThemes, PaintingRebuildsTheCatalogMenuOnlyWithCatalogs) {
  SceneObject* host = SceneObject::Create("catalogs");
  auto* data = host->AddComponent<FurnitureData>();
  data->catalogs.clear();
  auto* menus = host->AddComponent<CountingMenus>();
  MakeTheme(false);
  world.Step(0.02f);
  controller->ChangePreset(0);
  EXPECT_EQ(menus->shown, 0);
  // A single empty catalogue is enough for the next painting to ask for the menu, once.
  data->catalogs.emplace_back();
  controller->ChangePreset(1);
  EXPECT_EQ(menus->shown, 1);
}

}  // namespace

namespace {

// The program's chooser: a swatch per preset, side by side in its row, each selecting its own
// preset; the main screen's frame is what the painter scans.
TEST(ColorThemesInstaller, TheChooserLaysASwatchPerPresetAndEachSelectsItsOwn) {
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::World world;
  engine::InputDriver drive;
  drive.SetScreen(1280, 720);
  SceneObject& frame = engine::ui::CreateUIObject("ScreenFrameCanvas", nullptr);
  frame.AddComponent<engine::ui::Canvas>();
  StartScene scene(world);
  UiColorManager& manager = InstallColorThemes(scene);
  world.Step(0.02f);
  ASSERT_TRUE(manager.uiColorController.Exists());
  EXPECT_EQ(manager.uiColorController->canvas.Get(), frame.GetComponent<engine::ui::Canvas>());
  ASSERT_GE(manager.uiColorController->availablePresets.size(), 3u);
  manager.ShowColorView();
  // The swatches were just made; two frames pass before their screen rectangles are read, so the
  // row can place them.
  world.Step(0.02f);
  world.Step(0.02f);
  const auto& items = manager.uiColorView->items;
  ASSERT_EQ(items.size(), manager.uiColorController->availablePresets.size());
  // Far to the left of the screen, so the first swatch passes the comparison wherever the row
  // begins.
  float lastLeft = -1e9f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::Rect r = engine::ui::RectTransform::Of(items[i]->GetSceneObject())->GetScreenRect();
    // Left edges must grow by more than 50: 0 then 60 passes, while swatches stacked at one place
    // fail.
    EXPECT_GT(r.x, lastLeft + 50) << "swatch " << i << " beside the one before";
    lastLeft = r.x;
    EXPECT_EQ(items[i]->presetText->GetText(), manager.uiColorController->availablePresets[i].presetName);
  }
  // Goes through the button's click event rather than OnSelectPreset(), so the installed wiring is
  // tested as well.
  items[1]->GetSceneObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(manager.uiColorController->CurrentPresetId(), 1);
  EXPECT_EQ(engine::Settings::GetInt("CurrentPreset", -1), 1);
}

}  // namespace
