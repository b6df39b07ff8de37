#pragma once
// IItemTextSizeFitter: a list item view that asks for its full title to be shown and hidden.
#include "engine/core/Event.h"

namespace DuduverudIzeriv {

class IItemTextSizeFitter {
 public:
  virtual ~IItemTextSizeFitter() = default;
  engine::Event<> onShowFullTitle;
  engine::Event<> onHideFullTitle;
};

}  // namespace DuduverudIzeriv
