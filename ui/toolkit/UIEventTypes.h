#pragma once
// UI event types carrying one float, bindable when a screen is set up.
#include "engine/ui/UIEvent.h"

namespace DuduverudIzeriv {

class FloatValueEvent : public engine::ui::UIEvent<float> {};
class OnRotationUpdateEvent : public engine::ui::UIEvent<float> {};

}  // namespace DuduverudIzeriv
