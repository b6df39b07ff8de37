#pragma once
// ApiPriceNetController: the price server client's place in the scene. Uses the MonoSingleton
// creation step.

#include "core/base/MonoSingleton.h"

namespace DuduverudIzeriv {

// Not built yet: the price server client; the component sends and receives nothing.
class ApiPriceNetController : public MonoSingleton<ApiPriceNetController> {};

}  // namespace DuduverudIzeriv
