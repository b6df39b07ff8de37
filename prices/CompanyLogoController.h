#pragma once
// CompanyLogoController: takes the company's logo from the content loader at start and each time
// the main configuration is loaded (onMainConfigLoaded), and from the start-up company choice;
// a click on the logo opens the company's web address in the system browser. Only an http or
// https address is opened; an empty one does nothing, anything else is logged and refused.
// A logo arriving while the controller's object is inactive is not shown.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "prices/CompanyLogoView.h"

namespace engine {
class Object;
}

namespace DuduverudIzeriv {

class CatalogLoader;

class CompanyLogoController : public engine::Component {
 public:
  engine::Handle<CompanyLogoView> companyLogoView;
  engine::Handle<CatalogLoader> catalogLoader;

  void SetCompanyIcon(std::shared_ptr<engine::ui::Sprite> sprite);
  // A sprite of the whole image (pivot at the origin); a missing image or one that is not a
  // texture shows nothing.
  void SetCompanyIcon(engine::Object* imageTexture);
  void SetActiveChangeCatalogButton(bool active);
  void OnMainConfigLoaded();
  // Opens the address when it is an http(s) address; true when it was handed to the system.
  static bool OpenCompanyUrl(const std::string& url);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::ui::Sprite> LoaderIcon() const;
  engine::Subscription mainConfigLoaded_;
};

}  // namespace DuduverudIzeriv
