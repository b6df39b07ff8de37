#pragma once
// CatalogItemBase: one entry of a catalog list, and the title entry above a list or the cards: a
// name, an item count, an icon, back, home and composite-item settings buttons; the main list's
// title swaps its title row for the search row. Select hands the shown record to onSelect, Back
// runs onBack (or, while the search row shows, toggles the search field's focus).

#include <functional>
#include <string>

#include "catalog/model/CatalogBase.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {
class Button;
}

namespace DuduverudIzeriv {

class ItemSpriteLoader;

class CatalogItemBase : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> amount;
  engine::Handle<engine::ui::Text> name;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::SceneObject> backButton, homeButton, complexObjectSettingsButton;
  std::function<void(CatalogBase*)> onSelect;
  std::function<void()> onBack;
  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::SceneObject> searchPanel, titlePanel;
  engine::Handle<ItemSpriteLoader> spriteLoader;
  engine::Color iconColor = engine::Color::White();
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Vector2 maxIconSize{30, 30};
  float titleLeftOffsetWithIcon = 65;
  float titleLeftOffsetWithoutIcon = 37.5f;
  bool hideHomekButton = true;
  CatalogBase* catalog = nullptr;  // owned by the catalog registry
  bool RootCatalogActive = false;

  virtual void SetView(CatalogBase* record);
  virtual void Select();
  virtual void Back();
  // A title without a record.
  void SetView(int count, const std::string& text);
  void SetName(const std::string& text);
  std::string GetName() const;
  void SetAmount(int count);
  void SetActiveHomeButton(bool active);
  void SetAcitveHomeButton(bool active);
  void SetActiveBackButton(bool active);
  void SetActiveComplexObjectSettingsButton(bool active);
  void ShowTitlePanel();
  void ShowSearchPanel();
  void SetSearchCallback(std::function<void(const std::string&)> callback);
  void SetActiveIcon(bool active);
  void SetBackgroundColor(const engine::Color& color);
  bool ShowInViewMode() const { return catalog && catalog->viewMode; }
  engine::ui::Button* Button() const;
  void LoadIcon();
  void LoadIconLocaly();
  void SetIconSize();

 protected:
  // Its own button (an entry's) selects it.
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetNameLeftInset(float inset);
  void SetNameRightInset(float inset);
};

}  // namespace DuduverudIzeriv
