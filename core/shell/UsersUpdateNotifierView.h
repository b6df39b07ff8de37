#pragma once
// UsersUpdateNotifierView: the window that lists the available updates (prices, application,
// models, textures, catalogs), one row each, with a confirm button that closes it. A row's own
// button hides that row, closes the window once no row is left and then runs the row's update;
// the application's row closes the window at once. Without a slide animation the window shows
// and hides at once. Lifecycle: none of its own.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ShowHideAnimation;

class UsersUpdateNotifierView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> titleText, descriptionText;
  engine::Handle<ShowHideAnimation> showHideComponent;  // may be absent
  engine::Handle<engine::ui::Button> confirmButton;
  engine::Handle<engine::SceneObject> shadowGO;
  engine::Handle<engine::SceneObject> priceNotifier, appNotifier, modelsNotifier, texturesNotifier, catalogNotifier;
  engine::Handle<engine::SceneObject> window;  // the panel itself
  std::function<void()> onUpdateApp, onUpdatePrice, onUpdateTextures, onUpdateModels, onUptateCatalog;

  // Shows exactly the rows whose flag is set; the confirm button then closes the window. The
  // title is not shown and the window is not opened.
  void InitNotifier(const std::string& title, bool app, bool models, bool price, bool textures, bool catalog);
  // Sets both texts, binds the confirm button (the event, when given, then closing) and shows.
  void InitNotifier(const std::string& title, const std::string& description, std::function<void()> onConfirmEvent);
  // At least one row is shown.
  bool IsActive() const;
  // Shows the window when at least one row is shown.
  void ShowNotifier();
  // The dimming background, then the panel slides in.
  void Show();
  // The panel slides out and the background hides.
  void Hide();
  bool IsShown() const;
  void SetUpdateCallbacks(std::function<void()> updateApp, std::function<void()> updatePrice,
                          std::function<void()> updateTextures, std::function<void()> updateModels,
                          std::function<void()> updateCatalog);

  /* THE ROWS' BUTTONS */
  void OnUpdateApp();
  void OnUpdateModels();
  void OnUpdateTextures();
  void OnUpdateCatalog();
  void OnUpdatePrices();

 private:
  // Hides the row, the window when no row is left, then runs the action.
  void RowDone(const engine::Handle<engine::SceneObject>& row, const std::function<void()>& action);
};

}  // namespace DuduverudIzeriv
