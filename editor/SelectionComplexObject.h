#pragma once
// SelectionComplexObject: a group of room objects selected together, handled as one composite
// object while the selection lasts. Lifecycle: that of the room object.

#include "scene/room/ComplexObject.h"

namespace DuduverudIzeriv {

class SelectionComplexObject : public ComplexObject {};

}  // namespace DuduverudIzeriv
