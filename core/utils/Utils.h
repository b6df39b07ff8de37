#pragma once
// Utils: every helper role under one name, for code that uses several; include the role header
// when one role is enough. Roles: UtilsGeometry (constants, tolerances, planar geometry,
// selections), UtilsHierarchy (tree walks and object creation), UtilsBounds (boxes, corners and
// transforms), UtilsObjectBounds (boxes of objects from their renderers and meshes), UtilsQueries
// (pointer and physics queries), UtilsTextures (textures, shaders, materials), UtilsUI (layout
// tasks), UtilsUrls (links, names, platform and device checks).

#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsGeometry.h"
#include "core/utils/UtilsHierarchy.h"
#include "core/utils/UtilsObjectBounds.h"
#include "core/utils/UtilsQueries.h"
#include "core/utils/UtilsTextures.h"
#include "core/utils/UtilsUI.h"
#include "core/utils/UtilsUrls.h"

namespace DuduverudIzeriv {

class Utils : public UtilsGeometry,
              public UtilsHierarchy,
              public UtilsBounds,
              public UtilsObjectBounds,
              public UtilsQueries,
              public UtilsTextures,
              public UtilsUI,
              public UtilsUrls {
 public:
  Utils() = delete;
};

}  // namespace DuduverudIzeriv
