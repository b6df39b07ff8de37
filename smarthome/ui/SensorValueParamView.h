#pragma once
// SensorValueParamView: one value label of a device badge — its text, its background and an
// optional panel that SetActive switches. Named after the parameter it shows.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class SensorValueParamView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> Text;
  engine::Handle<engine::ui::Image> Background;
  engine::Handle<engine::SceneObject> Panel;

  // Switches Panel when it is set.
  void SetActive(bool active);
  void SetText(const std::string& text);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
