#pragma once
// RoomsPanel: the room size panel. Uses the Singleton creation step.

#include <functional>

#include "core/base/Singleton.h"
#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

class RoomsPanel : public Singleton<RoomsPanel> {
 public:
  using SizeChanged = std::function<void(float)>;

  // Fills the panel with the sizes (metres) and their allowed ranges (minimum, maximum); the
  // callbacks get new sizes in metres.
  virtual void Init(float height, float width, float length, engine::Vector2 heightRange, engine::Vector2 widthRange,
                    engine::Vector2 lengthRange, SizeChanged onHeightChanged, SizeChanged onWidthChanged,
                    SizeChanged onLengthChanged) {
    (void)height, (void)width, (void)length, (void)heightRange, (void)widthRange, (void)lengthRange;
    (void)onHeightChanged, (void)onWidthChanged, (void)onLengthChanged;
  }
};

}  // namespace DuduverudIzeriv
