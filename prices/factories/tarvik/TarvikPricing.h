#pragma once
// The state of one pricing of the Tarvik router, shared by its kitchen and collection sections:
// the four components of the price, the parts read, and the lines that make up the carcass
// component, so that a section that prices the carcass anew takes the earlier lines back.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "furniture/FurnitureController.h"
#include "prices/factories/tarvik/TarvikRouter.h"

namespace DuduverudIzeriv {

struct TarvikRouter::Pricing {
  // A line this pricing recorded: its key and the price it added.
  struct Line {
    std::string key;
    float price = 0.0f;
  };

  const PartsDictionary& parts;
  const TarvikRouterParser& list;
  float carcassPrice = 0.0f;
  float facadePrice = 0.0f;
  float tabletopPrice = 0.0f;
  float wallPanelPrice = 0.0f;
  // The first carcassLineCount lines are this pricing's; those past them are kept storage (the
  // router hands the same lines from pricing to pricing, so their keys make no text anew).
  std::vector<Line> carcassLines;
  std::size_t carcassLineCount = 0;

  Line& AddCarcassLine() {
    if (carcassLineCount == carcassLines.size()) carcassLines.emplace_back();
    return carcassLines[carcassLineCount++];
  }

  const std::string* Find(std::string_view key) const { return router_kit::Find(parts, key); }
  const std::string& Need(const char* key) const { return router_kit::Need(parts, key); }
};

}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::tarvik_rules {

// A row's text, empty when absent (read where it stands, not copied).
inline const std::string& TextOf(const std::optional<std::string>& text) {
  static const std::string kNone;
  return text ? *text : kNone;
}

// A line of amount 1, size 0, no tag and no article; its key written into `keyOut` when one is
// given. Lines are keyed by name, module system, colour and size; a part of another kind under a
// key already taken (a module's carcass and its facade, both named by the module code) gets a line
// of its own, so that neither is counted as the other.
inline void Record(TarvikRouter& router, const std::string& name, float price, const std::string& colour,
                   const std::string& ms, ExportModuleType type, std::string* keyOut = nullptr) {
  const std::string& key = router.KeptLineKey(name, colour, ms, 0.0f);
  const std::size_t hash = router.LineKeyHash(key);
  const ExportModuleData* taken = router.exportModulesData.FindHashed(key, hash);
  if (!taken || taken->exportModuleType == type) {
    if (keyOut) *keyOut = key;
    static const std::string kNone;
    router.AddModuleDataUnderKey(key, hash, name, 1, price, colour, ms, type, 0.0f, kNone, kNone);
    return;
  }
  std::string typed = key + ":" + std::to_string(static_cast<int>(type));
  if (ExportModuleData* line = router.exportModulesData.Find(typed)) {
    line->amount += 1;
    line->price += price;
  } else {
    ExportModuleData& added = router.exportModulesData[typed];
    added.name = name;
    added.amount = 1;
    added.price = price;
    added.moduleSystem = ms;
    added.color = colour;
    added.exportModuleType = type;
    added.size = 0.0f;
    if (FurnitureController* piece = router.CurrentCalculatedModule()) added.furnitureId = piece->GUID();
  }
  if (keyOut) *keyOut = std::move(typed);
}

inline void Report(TarvikRouter& router, const std::string& name, const std::string& colour, ExportModuleType type,
                   const std::string& ms) {
  router.AddNotFoundModuleData(name, colour, type, ms, "");
}

// Takes back a line recorded by this pricing: its amount and price leave the line, which goes
// when nothing is left of it.
inline void Withdraw(TarvikRouter& router, const TarvikRouter::Pricing::Line& line) {
  ExportModuleData* recorded = router.exportModulesData.Find(line.key);
  if (!recorded) return;
  recorded->amount -= 1;
  recorded->price -= line.price;
  if (recorded->amount <= 0) router.exportModulesData.erase(line.key);
}

// The carcass component priced anew: the lines of the earlier carcass price are taken back.
inline void SetCarcass(TarvikRouter& router, TarvikRouter::Pricing& p, const std::string& name, float price,
                       const std::string& colour, const std::string& ms, ExportModuleType type) {
  for (std::size_t i = 0; i < p.carcassLineCount; ++i) Withdraw(router, p.carcassLines[i]);
  p.carcassLineCount = 0;
  p.carcassPrice = price;
  TarvikRouter::Pricing::Line& line = p.AddCarcassLine();
  line.price = price;
  Record(router, name, price, colour, ms, type, &line.key);
}

// A part added to the carcass component.
inline void AddCarcass(TarvikRouter& router, TarvikRouter::Pricing& p, const std::string& name, float price,
                       const std::string& colour, const std::string& ms, ExportModuleType type) {
  p.carcassPrice += price;
  TarvikRouter::Pricing::Line& line = p.AddCarcassLine();
  line.price = price;
  Record(router, name, price, colour, ms, type, &line.key);
}

}  // namespace DuduverudIzeriv::tarvik_rules
