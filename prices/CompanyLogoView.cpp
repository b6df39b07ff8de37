/*
 * Shows a logo sprite and shrinks it in up to three steps while it overflows its panel. Init ties
 * the click action to the button; SetCompanyIcon starts the task that sets the sprite and measures
 * it again a frame after each change of size.
 */
#include "prices/CompanyLogoView.h"

namespace DuduverudIzeriv {

void CompanyLogoView::Init(std::function<void()> openCompanyUrl) {
  if (openCompanyUrlButton.Exists() && openCompanyUrl) openCompanyUrlButton->onClick.AddListener(std::move(openCompanyUrl));
}

void CompanyLogoView::SetCompanyIcon(std::shared_ptr<engine::ui::Sprite> sprite) {
  if (GetSceneObject().ActiveInHierarchy()) StartTask(SetCompanyIconTask(std::move(sprite)));
}

engine::Task CompanyLogoView::SetCompanyIconTask(std::shared_ptr<engine::ui::Sprite> newIcon) {
  if (!newIcon || !companyLogo.Exists()) co_return;
  // Without a logo the image waits hidden: an empty image would take the clicks at its place.
  companyLogo->GetSceneObject().SetActive(true);
  companyLogo->SetSprite(newIcon);
  companyLogo->SetNativeSize();
  co_await engine::NextFrame();
  // The image can be destroyed during a wait, so its handle is checked after each one, before rect
  // is used.
  if (!companyLogo.Exists()) co_return;
  auto* rect = engine::ui::RectTransform::Of(companyLogo->GetSceneObject());
  if (!rect) co_return;
  const engine::Vector2 native = rect->GetSizeDelta();
  auto tooLarge = [&] {
    if (!panel.Exists()) return false;
    const engine::Rect frame = panel->GetRect();
    const engine::Rect own = rect->GetRect();
    return own.width > frame.width || own.height > frame.height;
  };
  if (!tooLarge()) co_return;
  // In a 200 by 80 panel, an unstretched 400 by 100 logo becomes about 267 by 67, still too wide;
  // half gives 200 by 50, which fits, as equal sizes pass.
  rect->SetSizeDelta(native / 1.5f);
  co_await engine::NextFrame();
  if (!companyLogo.Exists() || !tooLarge()) co_return;
  rect->SetSizeDelta(native * 0.5f);
  co_await engine::NextFrame();
  if (!companyLogo.Exists() || !tooLarge()) co_return;
  rect->SetSizeDelta(native / 2.3f);
}

}  // namespace DuduverudIzeriv
