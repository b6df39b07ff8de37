#pragma once
// SmartHomeServerHttpRequest: the HTTP GET a device parameter sends to a real device: the address
// with its query, and the name of the query pair that carries the parameter's value.

#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct SmartHomeServerHttpRequest : engine::JsonRecord {
  std::string url;  // the full address with its query; the user may edit it
  std::string paramName;
  bool isStaticUrl = false;  // carried in the catalog

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("url", url);
    f("paramName", paramName);
    f("isStaticUrl", isStaticUrl);
  }

  void UpdateUrl(std::string newUrl) { url = std::move(newUrl); }
  // Gives every pair of the query (between the first "?" and a second one) named exactly
  // `paramName` the value `valueText`, percent-encoded; no pair is added, everything else of the
  // address (a part after a second "?" included) stays as it was. An address without "?" is left
  // as it is.
  void SetRequestParam(const std::string& paramName, const std::string& valueText);
};

}  // namespace DuduverudIzeriv
