/*
 * Builds the popup that opens a shared project by link, on a canvas of its own, and adds a row for
 * it to the file menu. The popup's button asks the helper component for the project, while the
 * menu row empties the link field and shows the popup. Both callbacks reach the helper through one
 * handle and do nothing once it is gone.
 */
#include "core/app/SharedLinkWindow.h"

#include <string>
#include <utility>

#include "core/projects/GetSharedProjectHelper.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "projects/RoomManagerNetController.h"
#include "scene/RoomManager.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;

const engine::Color kSharedLinkInk(0.12f, 0.12f, 0.14f, 1), kSharedLinkHint(0.55f, 0.55f, 0.58f, 1);

engine::ui::Text& SharedLinkLabel(SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                                  engine::Vector2 size, int fontSize, engine::Color ink) {
  return form::Label(parent, name, text, at, size, fontSize, ink);
}

}  // namespace

// Call it once: nothing here looks for an earlier window, so a second call would build another
// popup and insert another row.
GetSharedProjectHelper& InstallSharedLinkWindow(RoomManager& rooms) {
  constexpr float kWidth = 460, kHeight = 170;
  // Over the projects window and the account's popups, under the dialogs' alerts it raises.
  SceneObject& canvasObject = engine::ui::CreateUIObject("SharedLinkCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(27);
  SceneObject& window = engine::ui::CreateUIObject("SharedLinkWindow", &canvasObject.GetTransform());
  form::Place(window, {0, 0}, {kWidth, kHeight}, {0.5f, 0.5f});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  // The window is built inactive; the menu row is what shows it.
  window.SetActive(false);
  auto* popup = window.AddComponent<GetSharedProjectHelper>();
  popup->panel = &window;
  popup->roomManager = &rooms;
  // Read once at installation, so a controller created after this point is not picked up here.
  popup->roomManagerNetController = RoomManagerNetController::Instance();
  SharedLinkLabel(window, "Title", "Открыть по ссылке", {20, 12}, {kWidth - 40, 30}, 18, kSharedLinkInk);
  engine::ui::InputField& field = form::AddInput(window, "Link", {20, 56}, {kWidth - 40, 36}, kSharedLinkInk);
  field.GetSceneObject().GetComponent<engine::ui::Image>()->SetColor(engine::Color(0.94f, 0.94f, 0.95f, 1));
  // The hint is a child of the field, which is 420 wide (460 - 40); its width of 412 leaves 4 on
  // either side.
  engine::ui::Text& hint = SharedLinkLabel(field.GetSceneObject(), "Placeholder", "Ссылка на проект", {4, 0},
                                           {kWidth - 48, 36}, 15, kSharedLinkHint);
  field.placeholder = &hint;
  popup->link = &field;
  const engine::Handle<GetSharedProjectHelper> self(popup);
  SceneObject& open = CreateLabelledButton(window, "Открыть", {20, 16}, {0, 0});
  engine::ui::RectTransform::Of(open)->SetPivot({0, 0});
  open.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->GetProject();
  });
  CreateCornerCloseButton(window, *popup);

  // Without a menu configuration or its "FileButton" group the popup is still built and returned,
  // only without a row.
  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  if (ShowupMenuConfigGroup* file = config ? config->GetShowupMenuConfig("FileButton") : nullptr) {
    ShowupMenuConfigItem row;
    row.id = "OpenSharedProjectButton";
    row.name = "Открыть по ссылке";
    row.clickedEvent->AddListener([self] {
      if (!self.Exists()) return;
      // Drops the link left from the previous opening, so the popup starts with an empty field.
      if (engine::ui::InputField* text = self->link.Get()) text->SetText("");
      self->Show();
    });
    auto at = file->items.begin();
    while (at != file->items.end() && at->id != "OpenProjectsButton") ++at;
    // Goes right after the "OpenProjectsButton" row, or to the end when there is none. With that
    // row at index 1 of three, the new one lands at index 2 and the old third row moves to 3.
    // Adding 1 to the end iterator would be invalid, hence the test.
    file->items.insert(at == file->items.end() ? at : at + 1, std::move(row));
  }
  return *popup;
}

}  // namespace DuduverudIzeriv
