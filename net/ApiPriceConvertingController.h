#pragma once
// ApiPriceConvertingController: the price-conversion service client. Uses the MonoSingleton
// creation step. It fetches key prices as JSON through the price API client, which it reaches
// through IPriceInfoSource (PriceSource()).

#include "core/base/MonoSingleton.h"
#include "core/base/Provider.h"
#include "net/IPriceInfoSource.h"

namespace DuduverudIzeriv {

class ApiPriceConvertingController : public MonoSingleton<ApiPriceConvertingController> {
 public:
  float m_requestPricesTimeout = 0.0f;  // seconds
  // The price API client; null while the scene has none.
  static IPriceInfoSource* PriceSource() { return Provider<IPriceInfoSource>::Get(); }
};

}  // namespace DuduverudIzeriv
