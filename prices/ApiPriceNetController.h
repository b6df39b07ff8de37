#pragma once
// ApiPriceNetController: the price server client. Uses the MonoSingleton creation step.

#include "core/base/MonoSingleton.h"

namespace DuduverudIzeriv {

class ApiPriceNetController : public MonoSingleton<ApiPriceNetController> {};

}  // namespace DuduverudIzeriv
