#pragma once
// The project-file container lives in its own library (core/base/container), which links no world.

#include "core/base/container/OnlineUtils.h"
