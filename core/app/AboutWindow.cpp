/*
 * Builds the about dialog hidden, on a canvas of its own, and connects it to a new row of the main
 * menu. The row's click handler is where the parts meet: it reads the company's address, shows or
 * hides the site row, then opens the dialog and the company card. Company data is therefore read
 * at each click and not while the window is built, when the configuration may not be loaded yet.
 */
#include "core/app/AboutWindow.h"

#include <string>
#include <utility>

#include "content/CatalogLoader.h"
#include "core/projects/OpenLinkHelper.h"
#include "core/shell/AboutProgramController.h"
#include "core/shell/FactoryInformationForm.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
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

engine::ui::Text& AboutLabel(SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                             engine::Vector2 size, int fontSize) {
  return form::Label(parent, name, text, at, size, fontSize, engine::Color(0.12f, 0.12f, 0.14f, 1));
}

}  // namespace

// Each call builds another canvas, controller and menu row, so a scene needs one call. The
// returned controller is a component of the scene's managers object, which owns it.
AboutProgramController& InstallAboutWindow(StartScene& scene) {
  // The window keeps a margin of 20 on the left and right, so its content is 460 - 40 = 420 wide.
  // A label that starts at x inside a row is 420 - x wide: 330 for the address at 90, 360 for the
  // card's texts at 60.
  constexpr float kWidth = 460, kHeight = 336;
  SceneObject& canvasObject = engine::ui::CreateUIObject("AboutProgramCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(27);
  SceneObject& window = engine::ui::CreateUIObject("AboutProgramView", &canvasObject.GetTransform());
  form::Place(window, {0, 0}, {kWidth, kHeight}, {0.5f, 0.5f});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* view = window.AddComponent<AboutProgramView>();
  view->panel = &window;
  AboutLabel(window, "Title", "О программе", {20, 12}, {kWidth - 40, 30}, 18);
  AboutLabel(window, "VersionTitle", "Версия", {20, 56}, {90, 26}, 14);
  view->buildVersion = &AboutLabel(window, "BuildVersion", "", {110, 56}, {kWidth - 130, 26}, 14);
  // The company's web address, opened in the desktop's browser by a click on it; the row is shown
  // only when the company's configuration names one.
  SceneObject& site = form::Block(window, "CompanySite", {20, 90}, {kWidth - 40, 26});
  AboutLabel(site, "SiteTitle", "Сайт", {0, 0}, {90, 26}, 14);
  engine::ui::Text& address = AboutLabel(site, "SiteLink", "", {90, 0}, {kWidth - 130, 26}, 14);
  address.SetColor(engine::Color(0.1f, 0.35f, 0.8f, 1));
  address.SetRaycastTarget(true);
  address.SetEnabled(false);
  auto* link = address.GetSceneObject().AddComponent<OpenLinkHelper>();
  link->simpleText = &address;
  // The row stays hidden until the menu handler finds an address that is not empty.
  site.SetActive(false);
  // The client company's card under the site: its logo, name, phone, e-mail, postal address and
  // description, filled from the company's configuration each time the dialog opens.
  SceneObject& cardObject = form::Block(window, "FactoryInformationForm", {20, 126}, {kWidth - 40, 150});
  auto* card = cardObject.AddComponent<FactoryInformationForm>();
  SceneObject& logo = form::Block(cardObject, "CompanyLogo", {0, 0}, {48, 48});
  card->icon = logo.AddComponent<engine::ui::Image>();
  card->icon->preserveAspect = true;
  card->icon->SetRaycastTarget(false);
  card->name = &AboutLabel(cardObject, "CompanyName", "", {60, 0}, {kWidth - 100, 24}, 16);
  card->phone = &AboutLabel(cardObject, "CompanyPhone", "", {60, 26}, {kWidth - 100, 22}, 14);
  card->email = &AboutLabel(cardObject, "CompanyEmail", "", {60, 48}, {kWidth - 100, 22}, 14);
  card->fullAdress = &AboutLabel(cardObject, "CompanyAddress", "", {60, 70}, {kWidth - 100, 22}, 14);
  card->description = &AboutLabel(cardObject, "CompanyDescription", "", {0, 98}, {kWidth - 40, 48}, 14);
  // The description can run over several lines, so it starts at the top of its 48 high box. The
  // box ends at 98 + 48 = 146, inside the card's 150.
  card->description->alignment = engine::ui::TextAnchor::UpperLeft;
  // The site row's address is the card's web address.
  card->url = &address;
  cardObject.SetActive(false);
  CreateCornerCloseButton(window, *view);
  window.SetActive(false);

  auto* controller = scene.Managers().AddComponent<AboutProgramController>();
  controller->aboutProgramView = view;
  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  // Without the configuration or the group the dialog is still built and returned, but gets no
  // menu row. The row goes in at index 1, so A, B becomes A, row, B; an empty list takes it at
  // index 0, because begin() + 1 would lie past the end.
  if (ShowupMenuConfigGroup* common = config ? config->GetShowupMenuConfig("CommonButton") : nullptr) {
    ShowupMenuConfigItem row;
    row.id = "AboutProgramButton";
    row.name = "О программе";
    // The menu configuration can outlive the scene's objects, so the handler holds handles and
    // does nothing once the controller is gone.
    row.clickedEvent->AddListener([c = engine::Handle<AboutProgramController>(controller),
                                   l = engine::Handle<OpenLinkHelper>(link), siteRow = engine::Handle<SceneObject>(&site),
                                   f = engine::Handle<FactoryInformationForm>(card)] {
      if (!c.Exists()) return;
      if (OpenLinkHelper* helper = l.Get()) {
        const CatalogLoader* loader = CatalogLoader::Instance();
        // A missing loader counts as an empty address, which hides the row below. The text gets
        // the same string as the link, so what is shown is what a click opens.
        helper->link = loader ? loader->GetCompanyUrl() : std::string();
        if (engine::ui::Text* text = helper->simpleText.Get()) text->SetText(helper->link);
        if (siteRow.Exists()) siteRow->SetActive(!helper->link.empty());
      }
      c->Show();
      if (f.Exists()) f->Show();
    });
    // After «Новости».
    common->items.insert(common->items.begin() + (common->items.empty() ? 0 : 1), std::move(row));
  }
  return *controller;
}

}  // namespace DuduverudIzeriv
