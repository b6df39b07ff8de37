#pragma once
// The state of one pricing of the Tarvik router, shared by its kitchen and collection sections:
// the four components of the price, the parts read, and the lines that make up the carcass
// component, so that a section that prices the carcass anew takes the earlier lines back.

#include <string>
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
  std::vector<Line> carcassLines;

  const std::string* Find(const char* key) const { return router_kit::Find(parts, key); }
  const std::string& Need(const char* key) const { return router_kit::Need(parts, key); }
};

}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::tarvik_rules {

// A line of amount 1, size 0, no tag and no article; its key. Lines are keyed by name, module
// system, colour and size; a part of another kind under a key already taken (a module's carcass
// and its facade, both named by the module code) gets a line of its own, so that neither is
// counted as the other.
inline std::string Record(TarvikRouter& router, const std::string& name, float price, const std::string& colour,
                          const std::string& ms, ExportModuleType type) {
  std::string key = router_kit::Lower(name + ":" + ms + ":" + colour + ":" + router_kit::DefaultFloatText(0.0f));
  const ExportModuleData* taken = router.exportModulesData.Find(key);
  if (!taken || taken->exportModuleType == type) {
    router.AddModuleData(name, 1, price, colour, ms, type, 0.0f, "", "");
    return key;
  }
  key += ":" + std::to_string(static_cast<int>(type));
  if (ExportModuleData* line = router.exportModulesData.Find(key)) {
    line->amount += 1;
    line->price += price;
    return key;
  }
  ExportModuleData& line = router.exportModulesData[key];
  line.name = name;
  line.amount = 1;
  line.price = price;
  line.moduleSystem = ms;
  line.color = colour;
  line.exportModuleType = type;
  line.size = 0.0f;
  if (FurnitureController* piece = router.CurrentCalculatedModule()) line.furnitureId = piece->GUID();
  return key;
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
  for (const TarvikRouter::Pricing::Line& line : p.carcassLines) Withdraw(router, line);
  p.carcassLines.clear();
  p.carcassPrice = price;
  p.carcassLines.push_back({Record(router, name, price, colour, ms, type), price});
}

// A part added to the carcass component.
inline void AddCarcass(TarvikRouter& router, TarvikRouter::Pricing& p, const std::string& name, float price,
                       const std::string& colour, const std::string& ms, ExportModuleType type) {
  p.carcassPrice += price;
  p.carcassLines.push_back({Record(router, name, price, colour, ms, type), price});
}

}  // namespace DuduverudIzeriv::tarvik_rules
