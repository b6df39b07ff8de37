#pragma once
// The fakes and the fixture of the mode tests: every fake writes its calls into the journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "content/CatalogLoader.h"
#include "core/app/ARProjectManager.h"
#include "core/app/CupboardProjectManager.h"
#include "core/app/DirazuvudOzezavoManager.h"
#include "core/app/KitchenProjectManager.h"
#include "core/app/ModuleDirazuvudOzezavoManager.h"
#include "core/app/ProjectManager.h"
#include "core/app/RoomProjectManager.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "core/shell/FAQToggleGenerator.h"
#include "editor/RoomTestGUI.h"
#include "editor/RoomsPanel.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/lighting/SkyBoxManager.h"
#include "plan/PlanManager.h"
#include "core/projects/CupboardSaver.h"
#include "scene/room/ComplexObject.h"
#include "tests/support/LogCapture.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/panels/ARMenu.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/CameraController.h"
#include "views/IARManager.h"
#include "views/RoomCamera.h"

namespace other_modes_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Calls = std::vector<std::string>;

// Every fake writes "<who>.<call>" into this journal.
inline Calls* journal = nullptr;
inline void Note(const std::string& call) { journal->push_back(call); }
// A null item is written as "-", which keeps it apart from an item whose name is empty.
inline std::string Name(const Furniture* fur) { return fur ? fur->name : "-"; }
inline std::string Flag(bool b) { return b ? "1" : "0"; }

class FakeRoomManager : public RoomManager {
 public:
  void CreateRoom() override { Note("room.CreateRoom"); }
  void HideRoom() override { Note("room.HideRoom"); }
};

class FakePlanManager : public PlanManager {
 public:
  void CreateRoom() override { Note("plan.CreateRoom"); }
};

class FakeRoomsPanel : public RoomsPanel {
 public:
  // Holds the callbacks from Init, so a test can report a new size as the panel would. They can be
  // used only after Init has run.
  SizeChanged height, width, length;
  void Init(float h, float w, float l, Vector2 hr, Vector2 wr, Vector2 lr, SizeChanged onH, SizeChanged onW,
            SizeChanged onL) override {
    // Sizes are written in tenths and cut, not rounded: 2.75 becomes 27. Of each range only the
    // upper end, y, is written, as a whole number. The order is h, w, l for both groups.
    Note("panel.Init(" + std::to_string(int(h * 10)) + "," + std::to_string(int(w * 10)) + "," +
         std::to_string(int(l * 10)) + "," + std::to_string(int(hr.y)) + "," + std::to_string(int(wr.y)) + "," +
         std::to_string(int(lr.y)) + ")");
    height = onH, width = onW, length = onL;
  }
};

class FakeRoomCamera : public RoomCamera {
 public:
  // Only x is recorded, cut to a whole number, so a difference in y or z does not show in the
  // journal.
  void SetPosition(const Vector3& p) override { Note("roomCamera.SetPosition(" + std::to_string(int(p.x)) + ")"); }
};

class FakeEditor : public RoomTestGUI {
 public:
  void CreateSimpleOrComplexFurniture(const Furniture* f, bool move) override {
    Note("editor.Create(" + Name(f) + "," + Flag(move) + ")");
  }
  void EndEditCupboard(bool save) override { Note("editor.EndEditCupboard(" + Flag(save) + ")"); }
  void EndEditFurnitureModule() override { Note("editor.EndEditFurnitureModule"); }
};

class FakeFurnitureManager : public FurnitureManager {
 public:
  void ShowFurniture() override { Note("fm.ShowFurniture"); }
  void ShowFurniture(SceneObject* go, const Furniture* f) override {
    // The object's name comes first and the item's second, each "-" when null, which tells this
    // call from the one without arguments.
    Note("fm.ShowFurniture(" + (go ? go->GetName() : "-") + "," + Name(f) + ")");
  }
  engine::Task ShowFurnitureCoroutine(const Furniture* f) override {
    Note("fm.Coroutine(" + Name(f) + ")");
    // The wait splits the work into two entries a frame apart. A test can so tell whether a caller
    // waits for the coroutine to end or goes on after starting it.
    co_await engine::NextFrame();
    Note("fm.Coroutine.shown");
  }
  void HideFuniture() override { Note("fm.HideFuniture"); }
};

class FakeFurnitureMenu : public FurnitureMenu {
 public:
  void ShowFurnitureMenu(bool show) override { Note("menu.ShowFurnitureMenu(" + Flag(show) + ")"); }
};

class FakeTopPanel : public TopPanelButtonsManager {
 public:
  // The actions given to the save buttons. A test calls one of them to act as the user's choice;
  // both are empty until SetSavesButtonsCallback has run.
  std::function<void()> save, dontSave;
  void SetActiveCupboardButtons(bool a) override { Note("top.Cupboard(" + Flag(a) + ")"); }
  void SetActiveFurnitureEditButtons(bool a) override { Note("top.Edit(" + Flag(a) + ")"); }
  void SetActiveFurnitureModuleButtons(bool a) override { Note("top.Module(" + Flag(a) + ")"); }
  void SetSavesButtonsCallback(std::function<void()> s, std::function<void()> d) override {
    Note("top.SaveButtons");
    // Each later call replaces both actions, so a test always holds the pair that was set last.
    save = std::move(s), dontSave = std::move(d);
  }
  void SetActiveTopPanel(bool a) override { Note("top.Panel(" + Flag(a) + ")"); }
  void SetActiveUndoButton(bool a) override { Note("top.Undo(" + Flag(a) + ")"); }
  void SetActiveCameraPanel(bool a) override { Note("top.Camera(" + Flag(a) + ")"); }
};

class FakeQuality : public GraphicQualitySettings {
 public:
  void SetHightQualityForScreenshot() override { Note("quality.High"); }
  void ResetQualityAfterScreenshot() override { Note("quality.Reset"); }
};

class FakeQuickButtons : public QuickButtonsPanel {
 public:
  void ShowIfActive(bool s) override { Note("quick.ShowIfActive(" + Flag(s) + ")"); }
};

class FakeDescription : public DescriptionMenu {
 public:
  void Hide() override {
    Note("description.Hide");
    // The override does not reach the base class, so it raises onHide itself. Listeners run after
    // the entry is written, and their own entries follow "description.Hide".
    onHide.Invoke();
  }
  void ShowMenu() override { Note("description.ShowMenu"); }
};

class FakeKitchenController : public KitchenController {
 public:
  void CreateKitchen(const Furniture* f, float h, float l, float w) override {
    // Each size is cut to its first three characters: 2.75 is written as "2.7", and 12.5 as "12.".
    // The order here is h, l, w, unlike the rooms panel's h, w, l.
    Note("kitchen.CreateKitchen(" + Name(f) + "," + std::to_string(h).substr(0, 3) + "," +
         std::to_string(l).substr(0, 3) + "," + std::to_string(w).substr(0, 3) + ")");
  }
};

class FakeCupboardManager : public CupboardManager {
 public:
  void ClearCupboard() override { Note("cupboard.Clear"); }
};

class FakeCupboardEditor : public CupboardTestGUI {
 public:
  SceneObject* CreateCupboardInPlan(engine::Transform* baked, const Furniture* f, const Vector3& p,
                                    PlanManager*) override {
    Note("cpbEditor.CreateInPlan(" + (baked ? baked->GetSceneObject().GetName() : "-") + "," + Name(f) + "," +
         std::to_string(int(p.x)) + ")");
    // Set by hand, because code that later asks the editor for its current item would otherwise
    // find none.
    currentFurniture = f;
    // Each call makes a new object named "EditCupboard", so the caller has a real scene object to
    // work with.
    return SceneObject::Create("EditCupboard");
  }
  engine::Task InitCoroutine(const Furniture* f, bool fromJson, std::string, bool inPlan) override {
    // The string argument is left out of the entry, so a test cannot check it through the journal.
    Note("cpbEditor.Init(" + Name(f) + "," + Flag(fromJson) + "," + Flag(inPlan) + ")");
    currentFurniture = f;
    // There is no wait inside, so a caller that awaits this task is not held up by a frame of its
    // own.
    co_return;
  }
  void SaveCupboard() override { Note("cpbEditor.Save"); }
  void SetCupboardCatalogMenu() override { Note("cpbEditor.CatalogMenu"); }
};

class FakeCupboardPanel : public CupboardPanel {
 public:
  void ShowMenu() override { Note("cpbPanel.ShowMenu"); }
  void ShowCupboardPanel(const Furniture* f) override { Note("cpbPanel.Show(" + Name(f) + ")"); }
  void Hide() override { Note("cpbPanel.Hide"); }
};

class FakeModuleManager : public Module::FurnitureModuleManager {
 public:
  void InitPrefabsHash() override { Note("module.InitPrefabsHash"); }
  // Only the item is recorded; the area and the controller are accepted and ignored.
  void Show(Module::FurnitureModuleArea*, const Furniture* f, FurnitureController*) override {
    Note("module.Show(" + Name(f) + ")");
  }
  void SetActiveFacades(bool a) override { Note("module.Facades(" + Flag(a) + ")"); }
  void HideCatalogMenu() override { Note("module.HideCatalogMenu"); }
  void Save() override { Note("module.Save"); }
  void ResetAnimation() override { Note("module.ResetAnimation"); }
  void UpdateMenuMaterialsPanel() override { Note("module.UpdateMaterials"); }
};

class FakeModuleMenu : public FurnitureModuleMenu {
 public:
  void SetActivePanel(bool a) override { Note("moduleMenu.SetActivePanel(" + Flag(a) + ")"); }
  void Hide() override { Note("moduleMenu.Hide"); }
};

// Member initialisation comes before the constructor's body, so the world, the log and the call
// list exist when the journal is pointed at calls. A test creates its fakes after that.
class OtherModes : public ::testing::Test {
 protected:
  OtherModes() {
    journal = &calls;
    // Settings, quality and render settings are reached through static calls and would outlast a
    // test. The store in memory and the two resets keep one test's values out of the next.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::QualitySettings::Reset();
    engine::RenderSettings::Reset();
  }
  // The body runs before the members are destroyed, so the journal is already null while the world
  // is taken down. No fake may note a call from its teardown.
  ~OtherModes() override { journal = nullptr; }

  template <class T>
  T* Add(const std::string& name) {
    return SceneObject::Create(name)->AddComponent<T>();
  }
  // Objects whose creation step reads fields: built inactive, switched on by the test.
  template <class T>
  T* AddInactive(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    // The object is still inactive when the component is returned. The test fills the fields first
    // and then activates the object itself.
    return object->AddComponent<T>();
  }

  engine::World world;
  testing_support::LogCapture log;
  Calls calls;
};

}  // namespace other_modes_test
