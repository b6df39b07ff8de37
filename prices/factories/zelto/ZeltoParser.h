#pragma once
// ZeltoRouterParser: the price list of the factory Zelto (kitchens, bedrooms, hallways,
// wardrobes, living rooms, small furniture): five lists of rows, kitchen carcasses, facades,
// tabletops, additional equipment (wall panels) and the modules of the other collections, kept in
// the order of the price text, with the header words of the factory's price sheets. Its JSON
// form, members named after the fields below, is Zelto's stored and uploaded price text.
//
// A list that the text gives as null is absent (nothing is found in it, written back as null); a
// row text given as null is absent and matches nothing, save a tabletop's orientation, which is
// then "without orientation".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv {

struct ZeltoModule {
  std::optional<std::string> name;
  std::optional<std::string> fullName;
  float price = 0.0f;
  std::optional<std::string> code;  // the article
  std::optional<std::string> color;
};

struct ZeltoCorpus : ZeltoModule {};
struct ZeltoFacade : ZeltoModule {
  std::optional<std::string> ms;  // the collection of the facade
};
struct ZeltoTabletop : ZeltoModule {
  std::optional<std::string> size;    // the length
  std::optional<std::string> weight;  // the thickness in millimetres
  std::optional<std::string> type;    // the shape
  std::optional<std::string> orient;  // the side
};
struct ZeltoAddEquipment : ZeltoModule {};
struct ZeltoCorpusModule : ZeltoModule {
  std::optional<std::string> category;  // the collection or kind of furniture
};

// The header words that start the sections of the factory's price sheets; carried in the price
// text, read by nothing here.
struct ZeltoRouterParserConfiguration {
  std::string starterWordForCorpuses = "Категория";
  std::string starterWordForMultifacadeList = "Категория";
  std::string starterWordForTabletops = "Толщина";
};

class ZeltoRouterParser {
 public:
  template <class Row>
  using List = std::optional<std::vector<Row>>;

  List<ZeltoCorpus> corpuses = std::vector<ZeltoCorpus>();
  List<ZeltoFacade> facades = std::vector<ZeltoFacade>();
  List<ZeltoTabletop> tabletops = std::vector<ZeltoTabletop>();
  List<ZeltoAddEquipment> addEq = std::vector<ZeltoAddEquipment>();
  List<ZeltoCorpusModule> corpusModules = std::vector<ZeltoCorpusModule>();
  std::optional<ZeltoRouterParserConfiguration> configuration = ZeltoRouterParserConfiguration();

  // The JSON form (an object; PriceRuleError or nlohmann's errors when it is not Zelto's form).
  static ZeltoRouterParser FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;

  /* LOOK-UPS: the first matching row in list order, or null. To normalise is to lower-case and
     trim. */
  // The carcass whose normalised name and colour equal the normalised arguments.
  const ZeltoCorpus* GetCorpus(const std::string& name, const std::string& color) const;
  // The facade whose normalised collection, name and colour equal the normalised arguments.
  const ZeltoFacade* GetFacade(const std::string& ms, const std::string& name, const std::string& color) const;
  // The module of exactly this category whose name holds the name and the colour (case-sensitive).
  // In the living room "гостиная лорна" a cornice ("карниз" in the name) is looked for among the
  // cornice rows by the name without that word, any other module among the rows without it.
  const ZeltoCorpusModule* GetCorpusModule(const std::string& category, const std::string& name,
                                           const std::string& color) const;
  // The equipment row named exactly "стеновая панель" of the normalised colour.
  const ZeltoAddEquipment* GetWallPanel(const std::string& color) const;
  // The tabletop whose thickness, length, colour, shape and side equal the arguments exactly; no
  // side matches only the rows without one (absent or empty).
  const ZeltoTabletop* GetTabletop(const std::string& weight, const std::string& size, const std::string& color,
                                   const std::string& type, const std::optional<std::string>& orient) const;

  // Indexes the normalised texts of the carcasses, facades and equipment for the look-ups
  // (FromJson does it); a list whose size changed is indexed again on its next look-up, a list
  // whose rows were edited in place is to be indexed again by this call.
  void Reindex() const;

 private:
  struct Index {
    std::size_t corpuses = 0, facades = 0, addEq = 0;
    // Per row its normalised texts; none for an absent text, which matches nothing.
    std::vector<std::optional<std::string>> corpusName, corpusColor, facadeMs, facadeName, facadeColor, addEqColor;
    std::vector<bool> addEqPanel;
  };
  const Index& Indexed() const;
  mutable std::shared_ptr<Index> index_;
};

}  // namespace DuduverudIzeriv
