#pragma once
// MultiControlSensorViewContainer: fans several control badges out on the slots of a control
// badge's template. Attached views beyond the slots stay detached under the container, hidden.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace DuduverudIzeriv {

class MultiControlSensorViewContainer : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> Positions;  // the slots
  engine::Vector3 TargetSize{1, 1, 1};
  float AnimationDuration = 0.2f;  // seconds
  std::vector<engine::Handle<engine::Transform>> _attachedTransforms;

  void AttachView(engine::ui::RectTransform* view);
  // Scales the container to TargetSize (Show) or to zero (Hide) in AnimationDuration.
  void Show();
  void Hide();

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
