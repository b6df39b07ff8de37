#pragma once
// BakedPlanManager: the scene singleton of the baked-plan scene; while one exists, no autosave.

#include "core/base/MonoSingleton.h"

namespace DuduverudIzeriv {

class BakedPlanManager : public MonoSingleton<BakedPlanManager> {};

}  // namespace DuduverudIzeriv
