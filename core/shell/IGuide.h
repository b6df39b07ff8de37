#pragma once
// IGuide: one first-run guide that GuidesManager shows in turn.

#include "engine/core/Event.h"

namespace DuduverudIzeriv {

class IGuide {
 public:
  virtual ~IGuide() = default;
  virtual bool IsShowen() const = 0;
  virtual void SetIsShowen(bool value) = 0;
  virtual bool NotShowByDefault() = 0;
  virtual void SetNotShowByDefault(bool value) = 0;
  // Raised when the guide has hidden.
  virtual engine::Event<>& onHide() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace DuduverudIzeriv
