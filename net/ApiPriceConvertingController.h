#pragma once
// ApiPriceConvertingController: the price-conversion service client. Uses the MonoSingleton
// creation step.

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class ApiPriceNetController;

class ApiPriceConvertingController : public MonoSingleton<ApiPriceConvertingController> {
 public:
  float m_requestPricesTimeout = 0.0f;  // seconds
  engine::Handle<ApiPriceNetController> apiPriceNetController;
};

}  // namespace DuduverudIzeriv
