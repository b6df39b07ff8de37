#pragma once
// The furniture component's saved state lives with the project records.

#include "scene/records/FurnitureControllerData.h"
