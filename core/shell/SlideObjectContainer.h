#pragma once
// SlideObjectContainer: on the root object of a downloaded help set; its slides and the events
// its slide controls raise.

#include <string>
#include <vector>

#include "core/shell/SlideObject.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class SlideObjectContainer : public engine::Component {
 public:
  engine::Event<int> onGoToSlide;
  engine::Event<> onButtonOpenClicked;
  SlideObject slideObject;
  std::string youtubeUrl;  // may be empty

  void GoToSlide(int index) { onGoToSlide.Invoke(index); }
  void OpenYoutube();
  void OpenFaqDocumentation() { onButtonOpenClicked.Invoke(); }
};

}  // namespace DuduverudIzeriv
