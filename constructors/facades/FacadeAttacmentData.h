#pragma once
// FacadeAttacmentData: the attachment of a facade to a piece of furniture; so far only the side
// it is attached on. It is the facade place kind that fits its facade to its room object.
#include <cstdint>

#include "scene/room/FacadeInterface.h"

namespace DuduverudIzeriv {

class FacadeAttacmentData : public Facade::FacadeInterface {
 public:
  enum class Side : std::int32_t { Unknown = 0, Left = 1, Right = 2, Center = 3, NotDefined = 4 };

  bool IsAttachmentData() const override { return true; }
};

}  // namespace DuduverudIzeriv
