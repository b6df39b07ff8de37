#pragma once
// CharacterMenu: the avatar's part of the side panel: one radio button per animation the avatar
// offers (captioned in Russian, named by the animation), which plays it when switched on.
// Lifecycle: none (filled by the side panel).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

class CharacterMenu : public engine::Component {
 public:
  // The template button: a toggle whose texts below it are its captions.
  engine::Handle<engine::ui::Toggle> _animationRadioButton;
  engine::Handle<engine::ui::RectTransform> _animationRadioButtonsContainer;
  std::vector<engine::Handle<engine::ui::Toggle>> _materialRadios;

  // No or no animations: the menu hides. Otherwise it shows one button per entry (key: the
  // animation, value: its caption) in place of the ones before.
  void SetAnimations(const std::map<std::string, std::string>& animations,
                     std::function<void(const std::string&)> onSelectAnimation);

 private:
  std::function<void(const std::string&)> _onSelectAnimation;
};

}  // namespace DuduverudIzeriv
