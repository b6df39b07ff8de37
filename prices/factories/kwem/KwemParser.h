#pragma once
// KwemParser: the price list of the factory Kwem, rebuilt from the prices of the factory's web
// shop: its sections, products and priced modules (one row per shop offer), with the lookups the
// price rules use. The exclusive module systems (exlusiveMS) map a collection's module codes to
// the price-list names of their carcass and facade; the router sets them before every pricing.
//
// The lookups compare normalised texts (lower case, trimmed) exactly; they take the rows in list
// order and give the first match (GetModule the last), or null. A row without fullName, or absent
// arguments, are errors (router_kit::PriceRuleError) the pricing catches.
//
// So that a look-up does not scan the whole list, the rows' normalised names are indexed on the
// first look-up: each row's sections and the rows holding each three-byte piece of a name, so a
// look-up tests only the rows that hold the rarest piece of what it searches. A list whose
// storage or size changed is indexed again on its next look-up; a list whose rows were edited in
// place is to be indexed again by Reindex().

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv {

using KwemText = std::optional<std::string>;

struct KwemSection {
  std::int32_t id = 0;
  KwemText name;
  std::optional<std::int32_t> parentId;
  KwemSection() = default;
  KwemSection(std::int32_t id_, std::string name_) : id(id_), name(std::move(name_)) {}
  KwemSection(std::int32_t id_, std::string name_, std::int32_t parent) : id(id_), name(std::move(name_)), parentId(parent) {}
};

struct KwemProduct {
  std::int32_t id = 0;
  std::int32_t parentId = 0;
  KwemText name;
};

struct KwemModule {
  std::int32_t sectionId = 0;
  KwemText sectionName;
  std::int32_t productId = 0;
  std::int32_t parentId = 0;
  KwemText vendorCode;
  KwemText fullName;
  float price = 0.0f;
  KwemText name;
  KwemText color;
};

struct KwemExclusiveModule {
  KwemText name;
  KwemText corpus;
  KwemText facade;
  bool operator==(const KwemExclusiveModule&) const = default;
};

struct KwemMSExlusive {
  KwemText name;
  std::vector<KwemExclusiveModule> eModules;
  bool operator==(const KwemMSExlusive&) const = default;
};

enum class KwemTabltopOrientation : std::int32_t { LEFT = 0, RIGHT = 1, DEFAULT = 2 };

std::string KwemTabltopOrientationToString(KwemTabltopOrientation orientation);

class KwemParser {
 public:
  std::vector<KwemSection> sections;
  std::vector<KwemProduct> products;
  std::vector<KwemModule> modules;
  std::optional<std::vector<KwemMSExlusive>> exlusiveMS;
  // The collections whose rows the carcass lookup never takes without an exclusive mapping.
  std::vector<std::string> excludedCorpusCollections = DefaultExcludedCorpusCollections();

  static std::vector<std::string> DefaultExcludedCorpusCollections();
  // The section of the carcass rows.
  static constexpr const char* kCorpusSection = "Корпуса для модулей МДФ";

  const KwemModule* GetModule(const std::string& name) const;
  const KwemModule* GetCorpus(const std::string& name, const std::string& color, const std::string& ms) const;
  const KwemModule* GetFacade(const std::string& name, const std::string& color, const std::string& ms,
                              const std::string& moduleName) const;
  const KwemModule* GetTabletop(const std::string& sectionName, const std::string& name, const std::string& color,
                                const std::string& size, bool isRadius, KwemTabltopOrientation orientation) const;
  const KwemModule* GetKitckenSet(const std::string& name, const std::string& color) const;
  const KwemModule* GetModuleBySection(const std::string& sectionName, const std::string& name) const;
  const KwemModule* GetModuleBySection(const std::string& sectionName, const std::string& name,
                                       const std::string& color, const std::string& size) const;

  // Whether a row named `fullName` (normalised) may answer `key`: a key without a size fraction
  // never takes a row whose name carries one ("600/720").
  static bool PassesSizeFraction(const std::string& key, const std::string& fullName);

  // The next look-up indexes the rows again.
  void Reindex() const { index_.reset(); }
  // Indexes the rows now (the router does with every read, so that the first piece priced after
  // it costs what the later ones do); nothing when they are indexed already.
  void BuildIndex() const { Indexed(); }
  // Whether the rows as they are now are indexed.
  bool IsIndexed() const;
  // A number naming the rows as the look-ups see them, new each time they are indexed (the list's
  // storage or size changed, or Reindex); 0 while a row without fullName has the look-ups scan.
  std::uint64_t Version() const;

  router_kit::Json ToJson() const;
  // router_kit::PriceRuleError (or nlohmann's errors) when the text is no Kwem list.
  static KwemParser FromJson(const router_kit::Json& json);

 private:
  struct Index;
  const KwemExclusiveModule* Exclusive(const std::string& ms, const std::string& moduleName) const;
  // The index of the rows as they are; null when some row has no fullName (the look-ups then scan
  // the rows, so that they raise their error where a scan meets that row).
  const Index* Indexed() const;
  const KwemModule* ScanModule(const std::string& n) const;
  const KwemModule* ScanCorpus(const std::string& key, bool mapped, const std::string& c) const;
  const KwemModule* ScanFacade(const std::string& key, const std::string& c, const std::string& s) const;
  const KwemModule* ScanTabletop(const std::string& section, const std::string& n, const std::string& c,
                                 const std::string& size, bool isRadius, const std::string& side) const;
  const KwemModule* ScanKitckenSet(const std::string& name, const std::string& color) const;
  const KwemModule* ScanModuleBySection(const std::string& section, const std::string& n, const std::string& c,
                                        bool fallBack) const;
  bool Excluded(const std::string& f) const;

  mutable std::shared_ptr<const Index> index_;
  // excludedCorpusCollections normalised, and the list they were made from.
  mutable std::vector<std::string> excludedSource_, excludedNormalised_;
};

}  // namespace DuduverudIzeriv
