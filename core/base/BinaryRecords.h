#pragma once
// The binary records live with the project-file container (core/base/container).

#include "core/base/container/BinaryRecords.h"
