/*
 * Passes logos from the catalog loader to the view and opens the company's address on a click.
 * OnStart gives the view its click action, subscribes to the loader's main-configuration event and
 * shows a logo the loader already holds. The start and the event both go through LoaderIcon to the
 * sprite overload of SetCompanyIcon, where the texture overload ends too. The callbacks check a
 * handle to the controller before they use it, and OnDestroy drops the subscription.
 */
#include "prices/CompanyLogoController.h"

#include "content/CatalogLoader.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= text.size()) return false;
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return text.size() > i;
}

}  // namespace

bool CompanyLogoController::OpenCompanyUrl(const std::string& url) {
  if (url.empty()) return false;
  const bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
  // A space, tab or line break anywhere refuses the address, even after a good scheme.
  if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
    engine::Log::Warning("[CompanyLogoController] The company address is not an http or https address and is not opened");
    return false;
  }
  UtilsUrls::OpenUrl(url);
  return true;
}

void CompanyLogoController::OnStart() {
  catalogLoader = CatalogLoader::Instance();
  const engine::Handle<CompanyLogoController> self(this);
  if (companyLogoView.Exists())
    companyLogoView->Init([self] {
      if (!self.Exists()) return;
      // The address is read at the moment of the click.
      if (CatalogLoader* loader = self->catalogLoader.Get()) OpenCompanyUrl(loader->GetCompanyUrl());
    });
  if (CatalogLoader* loader = catalogLoader.Get()) {
    mainConfigLoaded_ = loader->onMainConfigLoaded.Subscribe([self] {
      if (self.Exists()) self->OnMainConfigLoaded();
    });
    // The configuration may have loaded before the subscription, and no event would then bring the
    // logo, so it is also asked for here.
    if (std::shared_ptr<engine::ui::Sprite> icon = LoaderIcon()) SetCompanyIcon(std::move(icon));
  }
}

void CompanyLogoController::OnDestroy() { mainConfigLoaded_.Reset(); }

std::shared_ptr<engine::ui::Sprite> CompanyLogoController::LoaderIcon() const {
  const CatalogLoader* loader = catalogLoader.Get();
  if (!loader) return nullptr;
  // The loader's icon comes first; its logo is the fallback and may itself be null.
  if (std::shared_ptr<engine::ui::Sprite> icon = loader->CompanyIcon()) return icon;
  return loader->GetCompanyLogo();
}

void CompanyLogoController::SetCompanyIcon(std::shared_ptr<engine::ui::Sprite> sprite) {
  if (!GetSceneObject().ActiveInHierarchy() || !companyLogoView.Exists()) return;
  // The fitting runs on the view, whose parts it changes, so it ends with the view.
  companyLogoView->SetCompanyIcon(std::move(sprite));
}

void CompanyLogoController::SetCompanyIcon(engine::Object* imageTexture) {
  auto* texture = dynamic_cast<engine::Texture*>(imageTexture);
  // A texture without width or height would give an empty sprite, so the present logo stays.
  if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return;
  const float w = static_cast<float>(texture->GetWidth()), h = static_cast<float>(texture->GetHeight());
  SetCompanyIcon(engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), {w, h}, {0, 0, w, h}, {0, 0}));
}

void CompanyLogoController::SetActiveChangeCatalogButton(bool active) {
  if (companyLogoView.Exists()) companyLogoView->SetActiveChangeCatalogButton(active);
}

void CompanyLogoController::OnMainConfigLoaded() {
  if (std::shared_ptr<engine::ui::Sprite> icon = LoaderIcon()) SetCompanyIcon(std::move(icon));
}

}  // namespace DuduverudIzeriv
