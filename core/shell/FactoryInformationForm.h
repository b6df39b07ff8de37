#pragma once
// FactoryInformationForm: the client company's information card (logo, name, web address,
// phone, e-mail, address, description) filled from the loaded company configuration.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class FactoryInformationForm : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> name, url, phone, email, fullAdress, description, activity;

  // Activates the card and fills it.
  void Show();
  // Fills the labels from the catalog loader's company configuration; `activity` stays as it is.
  void ViewInformationForm();
  void Hide() { GetSceneObject().SetActive(false); }
  // Opens the address shown in the e-mail label as a mail link in a new window.
  void OpenUrl();
};

}  // namespace DuduverudIzeriv
