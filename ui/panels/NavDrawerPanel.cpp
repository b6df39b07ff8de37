/*
 * Runs a side drawer that fits the company logo into its frame, opens the company link and slides
 * in and out. The logo comes from CatalogLoader, at start and again when the catalogs are loaded,
 * and both paths end in IconSizing. Open and Close share closeCoroutine and opened: closing is a
 * delayed task, and opening stops it first.
 */
#include "ui/panels/NavDrawerPanel.h"

#include "content/CatalogLoader.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

void Hide(engine::Handle<engine::SceneObject>& o) {
  if (o.Exists()) o->SetActive(false);
}

// Lowers A to Z in the text but not in the prefix, so callers must pass the prefix in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool NavDrawerPanel::OpenCompanyUrl(const std::string& url) {
  const bool web = (StartsWithNoCase(url, "http://") && url.size() > 7) ||
                   (StartsWithNoCase(url, "https://") && url.size() > 8);
  if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
    engine::Log::Warning("NavDrawerPanel: the company address is not an http or https address and is not opened");
    return false;
  }
  UtilsUrls::OpenUrl(url);
  return true;
}

void NavDrawerPanel::OnStart() {
  if (!materialNavDrawer.Exists()) materialNavDrawer = GetSceneObject().GetComponentInChildren<engine::ui::NavDrawer>(true);
  StartTask(IconSizing(false));
  if (openCompanyUrlButton.Exists())
    openCompanyUrlButton->onClick.AddListener([] {
      if (const CatalogLoader* loader = CatalogLoader::Instance()) OpenCompanyUrl(loader->GetCompanyUrl());
    });
  Hide(exitButton);
  Hide(getPriceFromXxlButton);
  Hide(resetPriceButton);
  Hide(controlsButton);
  Hide(exportToFBXButton);
  Hide(collapseButton);
  if (CatalogLoader* loader = CatalogLoader::Instance()) {
    engine::Handle<NavDrawerPanel> self(this);
    // The handle lets the callback notice a destroyed panel.
    catalogsLoaded_ = loader->OnLoaded.Subscribe([self] {
      if (!self.Exists()) return;
      if (const CatalogLoader* l = CatalogLoader::Instance()) self->SetCompanyIcon(l->GetCompanyLogo());
    });
  }
}

void NavDrawerPanel::OnDestroy() { catalogsLoaded_.Reset(); }

void NavDrawerPanel::SetActiveExportButtons(bool flag) {
  (void)flag;
  Hide(exportToFBXButton);
  Hide(exportToObjButton);
}

void NavDrawerPanel::SetCompanyIcon(std::shared_ptr<engine::ui::Sprite> sprite) {
  if (icon.Exists()) icon->SetSprite(std::move(sprite));
  if (GetSceneObject().ActiveInHierarchy()) StartTask(IconSizing(true));
}

void NavDrawerPanel::UpdateIconSize() {
  if (GetSceneObject().ActiveInHierarchy()) StartTask(IconSizing(false));
}

engine::Task NavDrawerPanel::IconSizing(bool hidePanel) {
  const CatalogLoader* loader = CatalogLoader::Instance();
  std::shared_ptr<engine::ui::Sprite> logo = loader ? loader->GetCompanyLogo() : nullptr;
  if (logo && icon.Exists()) {
    icon->SetSprite(logo);
    icon->SetNativeSize();
    co_await engine::NextFrame();
    auto* rect = engine::ui::RectTransform::Of(icon->GetSceneObject());
    const engine::Vector2 native = rect ? rect->GetSizeDelta() : engine::Vector2();
    auto tooBig = [&] {
      if (!rect || !companyIconPanel.Exists()) return false;
      const engine::Rect frame = companyIconPanel->GetRect();
      const engine::Rect own = rect->GetRect();
      return own.width > frame.width || own.height > frame.height;
    };
    // Each factor applies to the native size, not to the previous result: a logo 180 wide in a
    // frame 100 wide goes to 120, still too big, then to 90 and stops. After the last factor there
    // is no further test.
    for (const float factor : {1 / 1.5f, 0.5f, 1 / 2.3f}) {
      if (!tooBig()) break;
      rect->SetSizeDelta(native * factor);
      if (factor != 1 / 2.3f) co_await engine::NextFrame();
    }
  }
  // With hidePanel set, a drawer object that is active but not opened is switched off once the
  // logo is sized.
  if (!opened && hidePanel) GetSceneObject().SetActive(false);
}

void NavDrawerPanel::Open() {
  // A close still waiting would otherwise switch the reopened drawer off.
  StopTask(closeCoroutine);
  opened = true;
  GetSceneObject().SetActive(true);
  if (materialNavDrawer.Exists()) materialNavDrawer->Open();
}

void NavDrawerPanel::Close() {
  if (!GetSceneObject().ActiveSelf()) return;
  StopTask(closeCoroutine);
  closeCoroutine = StartTask(CloseTask());
}

engine::Task NavDrawerPanel::CloseTask() {
  float wait = 1;
  if (materialNavDrawer.Exists()) {
    wait += materialNavDrawer->AnimationDuration();
    materialNavDrawer->Close();
  }
  // The object stays on, and opened stays true, for the slide plus one second: a 0.5 s animation
  // waits 1.5 s.
  co_await engine::WaitForSeconds(wait);
  opened = false;
  GetSceneObject().SetActive(false);
}

}  // namespace DuduverudIzeriv
