#pragma once
// The records of the price API (`/api/v2/prices…`, `/api/v2/personal_prices…`): the content format
// and price type sent by name, one price list as the server describes it (PriceResponse) and the
// answer of the personal-price list requests (PriceListResponse). They sit with the server client
// so that the price-conversion client and the price loader share them.
//
// The server's replies are read strictly: a reply that is not a JSON object (or, for a list, an
// array of objects), or a known key of the wrong type, is an error with a text saying what was
// wrong; nothing is guessed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

enum class ContentFormat : std::int32_t { EXCEL = 0, JSON = 1 };
enum class PriceType : std::int32_t { TEMPLATE = 0, KEY_PRICE = 1, RETAIL = 2, PERSONAL = 3, ROLE_PRICE = 4 };
const char* ToString(ContentFormat format);
const char* ToString(PriceType type);

struct PriceResponse : engine::JsonRecord {
  std::string file;
  std::string json;
  std::string routerName;
  std::string format;
  std::int32_t status = 0;
  std::string companyName;
  std::int64_t updatedTime = 0;

  // Client-side marks, never sent nor stored.
  bool Loaded = false;
  bool NeedUpdate = false;

  bool IsError() const { return status != 1 && status != 2; }
  bool IsInProgress() const { return status == 2; }

  // The stored form (the settings record "RolePrice_<company>"): the seven fields, no marks.
  void Fields(engine::JsonFields& f) override {
    f("file", file);
    f("json", json);
    f("routerName", routerName);
    f("format", format);
    f("status", status);
    f("companyName", companyName);
    f("updatedTime", updatedTime);
  }

  // One price from the server's JSON object; nullopt with `error` set when the text is not one.
  static std::optional<PriceResponse> Parse(const std::string& text, std::string& error);
};

struct PriceListResponse {
  std::vector<PriceResponse> priceResponses;
  bool HaveUpdate = false;
  // The list from the server's JSON array; nullopt with `error` set when the text is not one.
  static std::optional<PriceListResponse> Parse(const std::string& text, std::string& error);
};

}  // namespace DuduverudIzeriv
