#pragma once
// DummySelectedObjetPanel: the placeholder shown in the side panel while nothing is selected; its
// three buttons select the last composite object, the last simple object or show the objects list.

#include <functional>
#include <utility>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class DummySelectedObjetPanel : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The actions of the three buttons.
  Action onSelectComplex, onSelectSimpleObject, onShowList;

  void SetCallbacks(Action selectComplex, Action selectSimpleObject, Action showList) {
    onSelectComplex = std::move(selectComplex);
    onSelectSimpleObject = std::move(selectSimpleObject);
    onShowList = std::move(showList);
  }
};

}  // namespace DuduverudIzeriv
