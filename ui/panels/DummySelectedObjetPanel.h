#pragma once
// DummySelectedObjetPanel: the placeholder shown in the side panel while nothing is selected; its
// three buttons select the last composite object, the last simple object or show the objects list.

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class DummySelectedObjetPanel : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Handle<engine::SceneObject> title, showObjectsLitsPanel, selectComplexObjectPanel, selectObjectPanel;
  engine::Handle<engine::ui::Text> complexObjectTitle, simpleObjectTitle;
  engine::Handle<engine::ui::Button> selectComplexButton, selectSimpleButton, showFurnituresButton;
  engine::Handle<engine::SceneObject> dummyButtonsPanel;  // optional

  // The actions of the three buttons.
  Action onSelectComplex, onSelectSimpleObject, onShowList;

  // Adds the three click actions to the buttons.
  void SetCallbacks(Action selectComplex, Action selectSimpleObject, Action showList);
  // A choice is shown only for a name that is not empty.
  void Show(const std::string& complexObjectName, const std::string& simpeObjectName);
  void Hide();
};

}  // namespace DuduverudIzeriv
