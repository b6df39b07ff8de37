#pragma once
// UsersUpdateNotifierView: the window that lists the available updates (application, models,
// prices, textures, catalogs), one entry each, with a confirm button that closes it. Lifecycle:
// OnStart (hidden unless shown before).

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

class UsersUpdateNotifierView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> app, models, price, textures, catalog;  // the five entries
  engine::Handle<engine::SceneObject> window, shadow;
  engine::Handle<engine::ui::Button> confirmButton;
  engine::Handle<engine::ui::Text> titleText, descriptionText;

  // Switches the five entries; the confirm button then closes the window. `title` is not shown.
  void InitNotifier(const std::string& title, bool app, bool models, bool price, bool textures, bool catalog);
  // Sets both texts, binds the confirm button (the event, when given, then closing) and shows.
  void InitNotifier(const std::string& title, const std::string& description, std::function<void()> onConfirmEvent);
  bool IsActive() const;
  // Shows the window with its shadow when any entry is on.
  void ShowNotifier();
  void Hide();
  bool IsShown() const;

 private:
  void Show();
};

}  // namespace DuduverudIzeriv
