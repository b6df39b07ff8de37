#pragma once
// The catalog entry record lives with the project records.

#include "scene/records/LoadCatalog.h"
