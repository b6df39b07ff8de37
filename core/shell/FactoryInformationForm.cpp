/*
 * Fills the company card from the configuration in force and opens the shown e-mail address as a
 * link. Show activates the card before filling it. OpenUrl reads the address back from the label,
 * not from the configuration, so it follows what the card displays.
 */
#include "core/shell/FactoryInformationForm.h"

#include "content/CatalogLoader.h"
#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {
namespace {

void SetLabel(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* target = label.Get()) target->SetText(text);
}

// A bare address becomes a mail link; text that already names a scheme is kept.
std::string MailLink(const std::string& text) {
  const auto colon = text.find(':');
  const auto at = text.find('@');
  if (colon != std::string::npos && (at == std::string::npos || colon < at)) return text;
  return "mailto:" + text;
}

}  // namespace

void FactoryInformationForm::Show() {
  GetSceneObject().SetActive(true);
  ViewInformationForm();
}

void FactoryInformationForm::ViewInformationForm() {
  CatalogLoader* loader = CatalogLoader::Instance();
  // The configuration in force: the one the catalogs load brought, else the build's own asset.
  const MainConfig* inForce = loader && loader->mainConfig ? &*loader->mainConfig
                              : loader && loader->companyConfig ? &loader->companyConfig->companyConfig
                                                                : nullptr;
  // Returning here leaves the labels as they were. Past this check the loader is not null, as both
  // configurations come from it.
  if (!inForce) {
    engine::Log::Warning("FactoryInformationForm: no company configuration loaded");
    return;
  }
  const MainConfig& config = *inForce;
  if (engine::ui::Image* logo = icon.Get()) logo->SetSprite(loader->GetCompanyLogo());
  SetLabel(name, config.companyName);
  SetLabel(url, config.companyUrl);
  SetLabel(phone, config.phone);
  SetLabel(email, config.companyEmail);
  SetLabel(fullAdress, config.address);
  SetLabel(description, config.description);
}

void FactoryInformationForm::OpenUrl() {
  const engine::ui::Text* label = email.Get();
  const std::string text = label ? label->GetText() : std::string();
  // Empty text is passed on unprefixed, since the prefix alone would make a link without an
  // address.
  Utils::OpenURLinNewWindow(text.empty() ? text : MailLink(text));
}

}  // namespace DuduverudIzeriv
