#pragma once
// CompanyLogoView: the company's logo on the main screen, fitted into its panel, with a button over
// it (the company's address) and the change-company button beside it.
// The fitting gives the image its native size, then, one frame apart, while it is wider or taller
// than the panel: two thirds, one half and 1/2.3 of the native size (each step scales the native
// size, not the step before).

#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

// The size of the panel the logo is fitted into on the main screen.
inline constexpr engine::Vector2 kCompanyLogoPanel{200, 80};
// The logo's block at the top right of the screen: it hangs this many canvas units from the top
// edge and, with the change-company row under the panel, is this many units high. The panels down
// the right edge begin under what of it shows (RightEdgeTopBlock).
inline constexpr float kCompanyLogoFromTop = 56;
inline constexpr float kCompanyLogoHeight = 120;

class CompanyLogoView : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> companyLogo;
  engine::Handle<engine::ui::RectTransform> panel;
  engine::Handle<engine::ui::Button> openCompanyUrlButton;
  engine::Handle<engine::SceneObject> changeCompanyButton;
  // The change-company button's action, handed by the company choice; nothing while empty.
  std::function<void()> onChangeCompany;

  // Adds the action as a click listener of the button over the logo.
  void Init(std::function<void()> openCompanyUrl);
  // Starts SetCompanyIconTask on this view.
  void SetCompanyIcon(std::shared_ptr<engine::ui::Sprite> sprite);
  void SetActiveChangeCatalogButton(bool active) {
    if (changeCompanyButton.Exists()) changeCompanyButton->SetActive(active);
  }
  engine::Task SetCompanyIconTask(std::shared_ptr<engine::ui::Sprite> newIcon);
};

}  // namespace DuduverudIzeriv
