#pragma once
// AddValueToInput: adds a fixed value to a field's number from a button.
// Lifecycle: OnStart (binds the click of a button on the same object).
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"

namespace DuduverudIzeriv {

class AddValueToInput : public engine::Component {
 public:
  float value = 0;
  engine::Vector2 minMax;  // (0, 0) is unlimited
  engine::Handle<engine::ui::InputField> targetInput;
  // Raised after a change wrote its number back (the owning size field takes it as an entry).
  engine::Event<> onValueChanged;

  // Whole-number fields stay whole; other fields keep their decimals (4 at most).
  void ChangeValue();

 protected:
  void OnStart() override;
  // A copy adds to the copied field.
  void OnCloned(const engine::CloneMap& map) override;
};

// ButtonInputValueModifire: adds `step` to a field's number and ends the field's edit, so the
// owning size field takes it as a user entry.
class ButtonInputValueModifire : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> input;
  float step = 0;

  void ChangeValue();

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
