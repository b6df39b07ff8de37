#include "core/app/ChangelogWindow.h"

#include <string>
#include <utility>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/shell/ChangelogController.h"
#include "core/shell/ChangelogView.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;

const engine::Color kChangelogInk(0.12f, 0.12f, 0.14f, 1);

engine::ui::Text& ChangelogLabel(SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                                 engine::Vector2 size, int fontSize) {
  return form::Label(parent, name, text, at, size, fontSize, kChangelogInk);
}

// The settings key under which the catalog registry keeps the version it last recorded.
constexpr const char* kRecordedVersionKey = "BuildVersion";

// Once the company's configuration is in, the start-up download of the descriptions, then the
// program's version recorded: a version the
// data folder has not seen opens the window once the list that may describe it is in (the
// download's failure or a text it cannot read keeps the built-in list). A data folder that never
// recorded a version takes it silently, as nothing is new to a new user.
engine::Task UpdateChangelogThenRecordVersion(engine::Handle<ChangelogController> controller) {
  co_await engine::NextFrame();
  // The company's configuration first: the window leaves out the sections of other companies.
  co_await engine::WaitUntil([] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return !loader || loader->MainConfigLoaded;
  });
  if (!controller.Exists()) co_return;
  const engine::TaskHandle update = controller->StartTask(controller->UpdateChangelog());
  co_await update;
  if (!engine::Settings::HasKey(kRecordedVersionKey)) {
    engine::Settings::SetString(kRecordedVersionKey, FurnitureData::BuildVersion);
    engine::Settings::Save();
  }
  FurnitureData::SetVersion(FurnitureData::BuildVersion);
  engine::Log::Info("Changelog: the program's version " + FurnitureData::BuildVersion + " is recorded");
}

}  // namespace

ChangelogController& InstallChangelogWindow(StartScene& scene) {
  constexpr float kWidth = 560, kHeight = 460, kListWidth = kWidth - 40;
  SceneObject& canvasObject = engine::ui::CreateUIObject("ChangelogCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(27);
  SceneObject& window = engine::ui::CreateUIObject("ChangelogWindow", &canvasObject.GetTransform());
  form::Place(window, {0, 0}, {kWidth, kHeight}, {0.5f, 0.5f});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* view = window.AddComponent<ChangelogView>();
  ChangelogLabel(window, "Title", "Что нового", {20, 12}, {kWidth - 40, 30}, 18);
  ChangelogLabel(window, "VersionTitle", "Версия", {20, 50}, {90, 26}, 14);
  view->currentVersion = &ChangelogLabel(window, "CurrentVersion", "", {110, 50}, {kWidth - 130, 26}, 14);

  SceneObject& viewport = form::Block(window, "Viewport", {20, 86}, {kListWidth, kHeight - 156});
  viewport.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.96f, 0.96f, 0.97f, 1));
  viewport.AddComponent<engine::ui::Mask>();
  SceneObject& content = form::Block(viewport, "Content", {8, 8}, {kListWidth - 16, kHeight - 172});
  auto* text = content.AddComponent<engine::ui::Text>();
  text->fontSize = 14;
  text->alignment = engine::ui::TextAnchor::UpperLeft;
  text->SetColor(kChangelogInk);
  text->SetRaycastTarget(false);
  view->changelogText = text;

  CreateCornerCloseButton(window, *view);
  window.SetActive(false);

  auto* controller = scene.Managers().AddComponent<ChangelogController>();
  controller->changelogView = view;
  controller->changelogData->changelogUrl = kChangelogFile;
  controller->updateChangelogAtStart = false;  // started below, before the version is recorded
  controller->StartTask(UpdateChangelogThenRecordVersion(engine::Handle<ChangelogController>(controller)));

  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  if (ShowupMenuConfigGroup* common = config ? config->GetShowupMenuConfig("CommonButton") : nullptr) {
    ShowupMenuConfigItem row;
    row.id = "ChangelogButton";
    row.name = "Что нового";
    row.clickedEvent->AddListener([c = engine::Handle<ChangelogController>(controller)] {
      if (c.Exists()) c->Show();
    });
    // After «О программе».
    auto at = common->items.begin();
    while (at != common->items.end() && at->id != "AboutProgramButton") ++at;
    common->items.insert(at == common->items.end() ? at : at + 1, std::move(row));
  }
  return *controller;
}

}  // namespace DuduverudIzeriv
