/*
 * Keeps the right-hand slot for panels and drives the textures panel through it, passing add,
 * delete and edit requests on to the local, palette, personal and cloud stores. The slot is static
 * state shared by its callers: a newly shown panel displaces the current one, which is remembered
 * one step deep. Show(catalogName) is the common opening path and resets the mode flags, so its
 * callers set their own flags after it returns. Stores and the view are looked up at the moment of
 * use, and a missing one makes that step do nothing.
 */
#include "materials/textures/TexturesPanelController.h"

#include <filesystem>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/FileDialogs.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/PersonalTextureManager.h"
#include "materials/textures/TexturesEditorForm.h"
#include "materials/textures/TexturesColor.h"
#include "materials/textures/TexturesLocal.h"
#include "materials/textures/TexturesSaver.h"

namespace DuduverudIzeriv {

// Only a different panel moves the current one into previous_, so showing the same panel twice
// keeps the way back. With A shown, then B, then B again, previous_ is still A; showing C makes it
// B, and A is forgotten.
void TexturesRightSlot::ShowCurrentPanel(engine::SceneObject& panel) {
  engine::SceneObject* current = current_.Get();
  if (current != &panel) {
    if (current) current->SetActive(false);
    previous_ = current_;
    current_ = &panel;
  }
  panel.SetActive(true);
  if (ArrowAnimation* a = arrow.Get()) a->Show();
}

// The step back works once: previous_ is emptied as it becomes current, so a second call in a row
// hides that panel and leaves the slot empty.
void TexturesRightSlot::ShowPreviousPanel() {
  if (engine::SceneObject* current = current_.Get()) current->SetActive(false);
  current_ = previous_;
  previous_.Reset();
  if (engine::SceneObject* previous = current_.Get()) previous->SetActive(true);
}

// No other panel takes the hidden one's place. When it was current, the next ShowCurrentPanel
// overwrites previous_ with the emptied current_.
void TexturesRightSlot::HidePanel(engine::SceneObject& panel) {
  panel.SetActive(false);
  if (current_.Get() == &panel) current_.Reset();
}

bool TexturesRightSlot::IsCurrentPanel(const engine::SceneObject& panel) {
  return current_.Get() == &panel && panel.ActiveSelf();
}

engine::SceneObject* TexturesRightSlot::CurrentShown() {
  engine::SceneObject* current = current_.Get();
  return current && current->ActiveSelf() ? current : nullptr;
}

// Drops both handles without hiding their panels.
void TexturesRightSlot::Reset() {
  current_.Reset();
  previous_.Reset();
}

void TexturesPanelController::OnStart() {
  TexturesLocal* local = TexturesLocal::Instance();
  if (local && view.Exists()) {
    const engine::Handle<TexturesItemsPanel> panel = view;
    // Holds a handle, since the event belongs to TexturesLocal and can be raised after the view is
    // gone.
    local->onAddTexture.Add([panel] {
      if (panel.Exists()) panel->UpdateCurrentCatalog();
    });
    // The last part of the folder's path is its subcatalog's name: "D:/Pictures/Wood" selects
    // "Wood". The tab changes only while the local catalog is open.
    local->onAddTexturesFolder.Add([panel](const std::string& folder) {
      if (panel.Exists() && panel->IsCatalogOpened(TexturesItemsPanel::kLocalCatalogName))
        panel->OnSelectSubcatalog(std::filesystem::path(folder).filename().string());
    });
  }
  if (TexturesItemsPanel* panel = view.Get()) {
    const engine::Handle<TexturesPanelController> self(this);
    panel->onBack = [self] {
      if (self.Exists()) self->Hide();
    };
  }
}

// Opens with an empty catalog name, which ShowSingly(false) later reads as one mark of a
// standalone panel.
void TexturesPanelController::Show() {
  if (TexturesItemsPanel* panel = view.Get()) panel->ResetCallbacks();
  Show(std::string());
  if (TexturesItemsPanel* panel = view.Get()) {
    panel->SetTitle("Текстуры");
    panel->SetDeleteButtonDraggble(true);
  }
  InitLocalTextures();
}

void TexturesPanelController::Show(const std::string& catalogName) {
  TexturesItemsPanel* panel = view.Get();
  if (!panel) return;
  panel->SetActiveCloseButton(false);
  showenSingly = false;
  // init is set only once the registry exists; an opening before that shows the view without this
  // data, and the next opening tries again.
  if (!init)
    if (FurnitureData* registry = FurnitureData::inst()) {
      panel->SetData(registry->textures);
      init = true;
    }
  currentCatalog = catalogName;
  TexturesRightSlot::ShowCurrentPanel(panel->GetSceneObject());
  panel->ShowTexturesPanel(catalogName);
  panel->ResetCallbacks();
  IsShownForCurrentObject = false;
}

// Closing is conditional: only a panel opened standalone, with an empty catalog name, is closed,
// so one opened for a surface stays.
void TexturesPanelController::ShowSingly(bool show) {
  TexturesItemsPanel* panel = view.Get();
  if (!panel) return;
  if (show) {
    if (TexturesRightSlot::IsCurrentPanel(panel->GetSceneObject())) return;
    Show();
    // Show() clears this flag and hides the close button, so both are set after it.
    showenSingly = true;
    panel->SetActiveCloseButton(true);
  } else if (currentCatalog.empty() && showenSingly) {
    showenSingly = false;
    Close();
  }
  IsShownForCurrentObject = false;
}

void TexturesPanelController::ShowForRoomObject(const std::string& catalogName) {
  InitLocalTextures();
  Show(catalogName);
  // The panel serves the chosen surface: a selection change hides it.
  IsShownForCurrentObject = true;
}

// While the panel is current, the previous one is swapped in; otherwise only the view is hidden
// and the slot keeps the panel it has.
void TexturesPanelController::Hide() {
  IsShownForCurrentObject = false;
  TexturesItemsPanel* panel = view.Get();
  if (!panel) return;
  if (TexturesRightSlot::IsCurrentPanel(panel->GetSceneObject())) {
    TexturesRightSlot::ShowPreviousPanel();  // the panel's disabling raises its onDisable
  } else {
    panel->Hide();
  }
}

// Unlike Hide, this brings no earlier panel back.
void TexturesPanelController::Close() {
  IsShownForCurrentObject = false;
  if (TexturesItemsPanel* panel = view.Get()) {
    panel->Hide();
    TexturesRightSlot::HidePanel(panel->GetSceneObject());
  }
}

void TexturesPanelController::InitLocalTextures() {
  TexturesLocal* local = TexturesLocal::Instance();
  TexturesItemsPanel* panel = view.Get();
  if (!local || !panel) return;
  panel->SetUsersData(local->UpdateTexturesFromFolder());
}

std::string TexturesPanelController::GetCurrentSubcatalogName() const {
  const TexturesItemsPanel* panel = view.Get();
  return panel ? panel->currentSubcatalog : std::string();
}

void TexturesPanelController::AddLocalTexture() {
  const engine::Handle<TexturesPanelController> self(this);
  // The open dialog; where none opens, the file's path is typed.
  ChooseFileOrTypePath(
      FileDialogKind::Open, "Локальные текстуры", kTextureFileFilter, "Путь к файлу текстуры (PNG, JPEG)", "Добавить",
      [self](const std::string& path) {
        // The answer may arrive after the controller is gone, so both objects are checked here and
        // not when the prompt opens.
        TexturesLocal* local = TexturesLocal::Instance();
        if (!self.Exists() || !local) return;
        std::string subcatalog;
        // The open tab counts only when it belongs to the local catalog; otherwise the name stays
        // empty and the file goes to the default subcatalog.
        if (const TexturesItemsPanel* panel = self->view.Get())
          if (panel->currentCatalog == local->LocalTexturesCatalogName()) subcatalog = panel->currentSubcatalog;
        std::string why;
        if (!local->AddTextureFromOpenDialog(path, subcatalog, &why))
          engine::ui::DialogManager::ShowToast("Не удалось добавить текстуру: " + why, engine::ui::kToastLongSeconds);
      });
}

void TexturesPanelController::OnAddLocalTexturesFolder() {
  TexturesLocal* local = TexturesLocal::Instance();
  if (!local) return;
  if (TexturesItemsPanel* panel = view.Get(); panel && !panel->IsCatalogOpened(local->LocalTexturesCatalogName()))
    panel->ShowTexturesPanel(local->LocalTexturesCatalogName());
  local->SelectFolderForTextures();
}

// The record found in the open tab decides which store deletes the texture, tested in the order
// palette colour, local, personal (it has a download address), cloud. False means that no tile was
// taken from the view.
bool TexturesPanelController::OnDeleteTextureItem(const std::string& url, const std::string& textureName) {
  TexturesItemsPanel* panel = view.Get();
  if (!panel) return false;
  const std::string subcatalog = panel->currentSubcatalog;
  FurnitureData* registry = FurnitureData::inst();
  CatalogTexture* catalog = registry ? registry->GetTextureCatalog(panel->currentCatalog) : nullptr;
  SubcatalogTexture* sub = catalog ? catalog->GetSubcatalogByName(subcatalog) : nullptr;
  const MaterialTexture* texture = sub ? sub->GetTexture(textureName) : nullptr;
  // A saved colour of the palette goes through the palette first.
  if (TexturesColor* palette = TexturesColor::Instance(); palette && texture && !texture->hexColor.empty())
    if (palette->OnDeleteTextureItem(textureName, false)) {
      panel->RemoveItem(textureName);
      return true;
    }
  // A tile without a catalog record is tried as a local one too; when its address is empty, its
  // name is used to find the file.
  if (!texture || texture->isLocal) {
    TexturesLocal* local = TexturesLocal::Instance();
    if (!local || !local->RemoveTexture(url.empty() ? textureName : url, subcatalog)) return false;
    panel->RemoveItem(textureName);
    return true;
  }
  if (!texture->downloadUrl.empty()) {
    // A personal texture: the server deletes it first; its controller refreshes the view.
    if (PersonalTextureController* personal = PersonalTextureController::inst()) personal->DeleteTexture(subcatalog, textureName);
    return true;
  }
  if (TexturesSaver* saver = TexturesSaver::inst()) saver->DeleteTexture(textureName);
  if (registry) registry->RemoveTextureByUrl(url, subcatalog);
  panel->RemoveItem(textureName);
  return true;
}

void TexturesPanelController::OnEditTexture(const std::string& name, const std::string& url, bool isLocal) {
  TexturesEditorForm* form = TexturesEditorForm::inst();
  TexturesSaver* saver = TexturesSaver::inst();
  if (!form || !saver) return;
  if (isLocal) {
    // A local texture without stored settings gets a fresh record carrying only its name, so the
    // form still opens; a cloud texture without a record opens nothing.
    TextureData record;
    if (const TextureData* stored = saver->GetLocalTexture(name)) {
      record = *stored;
    } else {
      record.name = name;
      record.info.name = name;
    }
    form->SetLocalData(url, record);
    return;
  }
  if (const TextureData* record = saver->GetTexture(name)) form->SetData(*record);
}

}  // namespace DuduverudIzeriv
