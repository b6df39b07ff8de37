#pragma once
// PriceGuideView and GraphicsGuideView: the sliding views of the first-run guides.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

class PriceGuideView : public engine::Component {
 public:
  engine::Handle<ShowHideAnimation> showHideAnimation;  // may be missing
  engine::Handle<engine::SceneObject> onlineGuide, offlineGuide;  // either may be missing
  // Raised when an animated hide has finished.
  engine::Event<> onHideComplete;

  void Show();
  // Without an animation: off at once and no hide-complete event.
  void Hide();
  void SetActiveOnlineGuide();
  void SetActiveOfflineGuide();
};

class GraphicsGuideView : public engine::Component {
 public:
  engine::Handle<ShowHideAnimation> showHideAnimation;  // may be missing

  void Show();
  void Hide();
};

}  // namespace DuduverudIzeriv
