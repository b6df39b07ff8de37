#pragma once
// TexturesExelLoader: the component the catalog registry keeps on its scene object for loading
// texture lists from price workbooks; it has no settings and no behaviour of its own.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class TexturesExelLoader : public engine::Component {};

}  // namespace DuduverudIzeriv
