/*
 * Rebuilds a row of radio buttons by cloning a template toggle for each map entry, and hands the
 * key of a switched-on button to the stored callback.
 */
#include "views/presence/CharacterMenu.h"

#include "core/utils/UtilsUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

void CharacterMenu::SetAnimations(const std::map<std::string, std::string>& animations,
                                  std::function<void(const std::string&)> onSelectAnimation) {
  if (animations.empty()) {
    GetSceneObject().SetActive(false);
    return;
  }
  GetSceneObject().SetActive(true);
  // Old buttons go at once rather than later, so the layout rebuilt below measures just the new
  // ones. A handle whose toggle is gone is skipped.
  for (const auto& old : _materialRadios)
    if (engine::ui::Toggle* t = old.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
  _materialRadios.clear();
  const engine::ui::Toggle* templ = _animationRadioButton.Get();
  engine::ui::RectTransform* container = _animationRadioButtonsContainer.Get();
  if (templ && container) {
    for (const auto& [name, caption] : animations) {
      engine::SceneObject* copy = engine::SceneObject::Instantiate(templ->GetSceneObject(), &container->GetTransform());
      copy->SetActive(true);
      copy->SetName(name);
      for (engine::ui::Text* text : copy->GetComponentsInChildren<engine::ui::Text>(true)) text->SetText(caption);
      engine::ui::Toggle* toggle = copy->GetComponent<engine::ui::Toggle>();
      if (!toggle) continue;
      // The listener reads the callback member when the toggle changes, so setting that member
      // after the loop is early enough. Switching off reports nothing.
      toggle->onValueChanged.AddListener([this, name](bool on) {
        if (on && _onSelectAnimation) _onSelectAnimation(name);
      });
      _materialRadios.emplace_back(toggle);
    }
  }
  _onSelectAnimation = std::move(onSelectAnimation);
  if (container) StartTask(UtilsUI::RebuildLayout(engine::Handle<engine::ui::RectTransform>(container)));
}

}  // namespace DuduverudIzeriv
