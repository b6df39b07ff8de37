// The main screen frame's compositions panel and the windows of the menus' items (hot keys,
// saving an object).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/RoomTestGUI.h"
#include "editor/tools/HotKeysManager.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/CompositionLoader.h"
#include "ui/panels/ScreenFrameKit.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/SmallViews.h"

namespace DuduverudIzeriv::screen_frame {

/* COMPOSITIONS, KITS, HOT KEYS */

void BuildCompositionPanel(SceneObject& canvasObject) {
  // The panel is filled while its object is active and is switched off at the end; the listeners
  // added on the way hold a handle to its component, not the bare pointer.
  SceneObject& panel = ui::CreateUIObject("CompositionLoaderPanel", &canvasObject.GetTransform());
  Place(panel, {0.5f, 0}, {0.5f, 0}, {0, 200}, {520, 44});
  panel.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* composition = panel.AddComponent<CompositionLoaderPanel>();
  SceneObject& dropdownObject = ui::CreateUIObject("CompositionsDropdown", &panel.GetTransform());
  Place(dropdownObject, {0, 1}, {0, 1}, {8, -6}, {180, 32});
  dropdownObject.AddComponent<ui::Image>()->SetColor(engine::Color(0.95f, 0.96f, 0.98f, 1));
  auto* dropdown = dropdownObject.AddComponent<ui::Dropdown>();
  dropdown->captionText = &Label(dropdownObject, "Caption", "", 14, ui::TextAnchor::MiddleLeft, {8, -3}, {164, 26});
  composition->compositionsDropdown = dropdown;
  // The button and selection callbacks are stored outside this function, so they capture a handle
  // and test it on each call. A captured raw pointer would dangle once the panel is destroyed.
  const engine::Handle<CompositionLoaderPanel> handle(composition);
  auto button = [&](const char* name, const char* label, float x, void (CompositionLoaderPanel::*action)()) {
    SceneObject& b = NamedButton(panel, name, label, {x, -6}, {0, 1});
    // With the pivot at the top left, x is the button's left edge. The dropdown starts at 8 and is
    // 180 wide, so it ends at 188, and the first button at 196 leaves a gap of 8.
    ui::RectTransform::Of(b)->SetPivot({0, 1});
    b.GetComponent<ui::Button>()->onClick.AddListener([handle, action] {
      if (handle.Exists()) (handle.Get()->*action)();
    });
    return b.GetComponent<ui::Button>();
  };
  composition->selectComposition = button("SelectComposition", "Применить", 196, &CompositionLoaderPanel::OnSelectComposition);
  composition->saveCompositionToPlayerPrefs =
      button("SaveComposition", "Сохранить", 300, &CompositionLoaderPanel::OnSaveCompositionToPlayerPrefs);
  composition->deleteComposition = button("DeleteComposition", "Удалить", 404, &CompositionLoaderPanel::OnDeleteComposition);
  composition->saveCompositionToFile =
      button("SaveCompositionToFile", "В файл", 404, &CompositionLoaderPanel::OnSaveCompositionToFile);
  panel.SetActive(false);
  // The side panel of the selected piece shows it for the piece's compositions.
  if (DescriptionMenu* side = engine::World::Current().FindObjectOfType<DescriptionMenu>(true))
    side->compositionLoaderPanel = composition;
  // The panel follows the selection: a kit offers its compositions.
  if (RoomTestGUI* editor = RoomTestGUI::inst())
    editor->onSelectRoomObject.Add([handle](bool) {
      // This listener belongs to the editor and can outlast the panel. The bool argument is
      // ignored; the selection is read afresh from the editor instead.
      if (!handle.Exists()) return;
      RoomTestGUI* e = RoomTestGUI::inst();
      RoomObject* selected = e ? e->CurrentRoomObject.Get() : nullptr;
      // The cast gives null for a null pointer as well as for a piece that is no kit. A missing
      // editor, an empty selection and an ordinary piece therefore all pass a null loader, which
      // replaces the one of the kit selected before.
      auto* kit = dynamic_cast<ComplexObject*>(selected);
      handle->SetCompositionLoader(kit ? kit->GetCompositionLoader() : nullptr);
    });
}

// Builds the list container and one hidden row, then hands both to the HotKeysPanel component as
// the prefab and the parent for its rows. The controller is wired last, since it needs the
// finished panel.
void BuildHotKeysWindow(SceneObject& canvasObject) {
  SceneObject& window = Window(canvasObject, "HotKeysWindow", "Горячие клавиши", {520, 560});
  SceneObject& list = ui::CreateUIObject("HotKeysList", &window.GetTransform());
  // The width is the window's 520 less 16 on both sides. The height starts at 0 because the size
  // fitter below takes it from the rows.
  Place(list, {0, 1}, {0, 1}, {16, -52}, {488, 0});
  auto* layout = list.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 2;
  layout->childForceExpandHeight = false;
  layout->childControlHeight = false;
  list.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  // The template hangs on the window and not on the list, so the layout group does not count it as
  // a row.
  SceneObject& templ = ui::CreateUIObject("HotKeyItem", &window.GetTransform());
  Place(templ, {0, 1}, {0, 1}, {0, 0}, {488, 30});
  templ.AddComponent<ui::LayoutElement>()->preferredHeight = 30;
  auto* item = templ.AddComponent<HotKeyItem>();
  item->_title = &Label(templ, "Title", "", 14, ui::TextAnchor::MiddleLeft, {0, -2}, {140, 26});
  // The title takes 140 units and the description starts at 146, so it ends at 486, inside the
  // row's 488.
  item->_description = &Label(templ, "Description", "", 14, ui::TextAnchor::MiddleLeft, {146, -2}, {340, 26});
  templ.SetActive(false);
  auto* panel = window.AddComponent<HotKeysPanel>();
  panel->_hotKeyItemPrefab = &templ;
  panel->_container = &list;
  auto* controller = window.AddComponent<HotKeysController>();
  controller->hotKeysPanel = panel;
  controller->hotKeysManager = engine::World::Current().FindObjectOfType<HotKeysManager>(true);
}

void BuildSaveObjectWindow(SceneObject& canvasObject) {
  SceneObject& window = Window(canvasObject, "SaveObjectPanel", "Сохранить как набор", {420, 150});
  Label(window, "Caption", "Название", 14, ui::TextAnchor::MiddleLeft, {16, -56}, {90, 28});
  ui::InputField& name = Input(window, "ObjectNameInput", {110, -56}, {290, 30});
  auto* save = window.AddComponent<SaveObjectPanel>();
  save->inputName = &name;
  SceneObject& button = NamedButton(window, "SaveObjectButton", "Сохранить", {-16, 14}, {1, 0});
  // Anchor and pivot are both the bottom right corner, so the offset {-16, 14} keeps the button 16
  // from the right edge and 14 from the bottom whatever its label's width.
  ui::RectTransform::Of(button)->SetPivot({1, 0});
  const engine::Handle<SaveObjectPanel> handle(save);
  button.GetComponent<ui::Button>()->onClick.AddListener([handle] {
    if (!handle.Exists()) return;
    // A false result shows the hint and leaves the window open, with the typed name still in it.
    // Only a successful save goes on to hide the window.
    if (!handle->OnSaveCurrentComplexObject()) {
      engine::ui::DialogManager::ShowToast("Выберите объект, чтобы сохранить его");
      return;
    }
    // The component sits on the window's own object, so switching that object off closes the whole
    // window.
    handle->GetSceneObject().SetActive(false);
  });
}

// Shows the (inactive) window that carries a component of type T, over the others.

}  // namespace DuduverudIzeriv::screen_frame
