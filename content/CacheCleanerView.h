#pragma once
// CacheCleanerView: the popup of the cache cleaner: four switches (models, textures, icons,
// configurations) and a confirm button that reports the switches' states through onClean.

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/PopupPanel.h"

namespace engine::ui {
class Toggle;
}

namespace DuduverudIzeriv {

class CacheCleanerView : public PopupPanel {
 public:
  engine::Handle<engine::ui::Toggle> cleanBundles, cleanTextures, cleanIcons, cleanConfigs;
  // bundles, configurations, textures, icons
  engine::Event<bool, bool, bool, bool> onClean;

  // The confirm button: raises onClean with the four switches (an absent switch counts as off).
  void OnClean();
};

}  // namespace DuduverudIzeriv
