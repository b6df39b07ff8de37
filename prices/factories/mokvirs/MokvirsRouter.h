#pragma once
// MokvirsRouter: the price router of the retailer Mokvirs, which prices a placed piece from the
// retailer's product list with offers (one per colour variant) instead of a price table of its
// own. Nothing of that list is stored: the colour mapper arrives (SetColors), then the product
// list is requested from the REST server and prepared; until it has arrived every price is 0.
// When it arrives the router becomes the working, active router of the price manager's current
// catalog (when that catalog holds it) and the placed pieces are repriced: its reads answer false,
// so the price manager would not take it for the company's router otherwise. A failed request
// keeps the list held before.
//
// Pricing (MokvirsRules.cpp) turns the piece's carcass name, module system and colour into a
// product name and an offer colour in the retailer's terms: growing tables and chairs, desk
// accessories, the storage system, textiles, then the furniture of a collection (the collection
// rules fix colour names collection by collection), a fallback by carcass colour, and the markup.
//
// Settings (the "settings" of its price-catalog entry): "garmoshkaLeft", "garmoshkaRight" (the
// product names of the corner wardrobes with a folding door) and "words" (MokvirsWords: the
// collection words and decor colour texts the rules match; members as below).
//
// Main thread only.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "prices/factories/mokvirs/MokvirsApiController.h"
#include "prices/factories/mokvirs/MokvirsProducts.h"
#include "prices/model/ExelReader.h"
#include "prices/model/IFurnitureCalculator.h"
#include "prices/model/IRouterSettings.h"

namespace DuduverudIzeriv {

// The collection and decor words of the rules (lower case where they are looked for).
struct MokvirsWords {
  std::string c1 = "растимир";     // growing beds and shelves
  std::string c2 = "зарница";      // narrow shelves, corner wardrobes
  std::string c3 = "полинка";      // small shelves
  std::string c4 = "лучик";        // wardrobes, beds, chests, cubes
  std::string c5 = "мозаика";      // desk cabinets, printed chests
  std::string c6 = "горница";      // bunk beds, transformer desks
  std::string chairCollection = "растимир";
  std::string textileCollection = "сонька";
  std::string printShort = "зоо";
  std::string printFull = "зоопарк";
  std::string d1 = "топаз / белый";
  std::string d2 = "аквамарин / белый";
  std::string d3 = "имбирь / белый";
  std::string d4 = "розовый / белый";
  std::string d4Pink = "фламинго";
  std::string d5 = "аква / белый";
  std::string d6 = "розовый кварц / белый";
  std::string d7 = "аква / белая";
  std::string d8 = "розовая / белая";
  std::string d9 = "серый / белый";
  std::string d10 = "бежевый / белый";
  std::string d11 = "бежевая / белая";
  std::string d12Lime = "лайм / белый";
  std::string d12Topaz = "топаз / белый";
  std::string d12Violet = "фиолет / белый";
  std::string dFull = "дуб / белый / графит";
  std::string dShort = "дуб / белый";
};

class MokvirsRouter : public ExelReader, public IFurnitureCalculator, public IRouterSettings {
 public:
  static constexpr const char* kTypeName = "MokvirsRouter";

  // Registers the router type with the price manager.
  static void Register();
  // The router of the scene, or null.
  static MokvirsRouter* Instance() { return instance_.Get(); }

  std::string garmoshkaLeft = "шкаф угловой левый гармошка слева";
  std::string garmoshkaRight = "шкаф угловой правый гармошка справа";
  MokvirsWords words;
  MokvirsProducts products;
  MokvirColorMapper mokvirColorMapper;
  engine::Event<const MokvirsProducts&> OnProductLoaded;
  engine::Event<const MokvirColorMapper&> OnMapperUpdated;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  /* CATALOG */
  // The colour mapper's text: the mapper replaced (a text that does not read is logged, the mapper
  // stays), then the product list requested.
  void SetColors(const std::string& json);
  // The product list arrived / failed (the API controller's events).
  void HandleProductsLoaded(const std::vector<MokvirsProduct>& loaded);
  void HandleProductsError(const HttpResponse& response);
  std::optional<std::string> GetColor(const std::optional<std::string>& color, const std::string& ms) const {
    return mokvirs::GetColor(mokvirColorMapper, color, ms);
  }

  /* IExelReader: every read requests the product list and answers false. */
  bool Read() override;
  bool Read(const std::string& text) override;
  bool ReadFromPath(const std::string& filepath) override;
  std::string ToJson(std::string& routerName) override;
  void FillDictionary(const JsonPriceData& data) override { (void)data; }
  void ClearPrices() override {}
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::vector<std::string>(); }

  /* IFurnitureCalculator */
  bool UseVendorCode() const override { return useVendorCode_; }
  void UseVendorCode(bool value) override { useVendorCode_ = value; }
  bool UseVenderCodeAndDescription() const override { return useVenderCodeAndDescription_; }
  void UseVenderCodeAndDescription(bool value) override { useVenderCodeAndDescription_ = value; }
  bool UseSquareCalculator() const override { return useSquareCalculator_; }
  void UseSquareCalculator(bool value) override { useSquareCalculator_ = value; }
  float Markup() const override { return markup_; }
  void Markup(float value) override { markup_ = value; }
  FurnitureController* CurrentCalculatedModule() const override { return currentModule_; }
  void CurrentCalculatedModule(FurnitureController* module) override { currentModule_ = module; }
  float GetModulePrice(const PartsDictionary& parts) override;
  float GetModulePrice(const std::string& vendorCode) override {
    (void)vendorCode;
    return 0.0f;
  }
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override {
    (void)vendorCodes;
    (void)parts;
    return 0.0f;
  }
  void SetMarkup(int markup) override { markup_ = static_cast<float>(markup); }
  float GetPriceWithMarkup(float price, float markup) override;
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override {
    (void)parts;
    return {};
  }

  void ApplySettings(const nlohmann::ordered_json& settings) override;

  // The price before the markup.
  float PriceWithoutMarkup(const PartsDictionary& parts) const;

 private:
  void RequestProducts();
  MokvirsApiController* Api();
  // Makes this router the active, working router of the price manager's current catalog when
  // that catalog holds it, and reprices the room.
  void BecomeCompanysRouter();

  static inline engine::Handle<MokvirsRouter> instance_;
  MokvirsApiController* apiController_ = nullptr;
  bool useVendorCode_ = false;
  bool useVenderCodeAndDescription_ = false;
  bool useSquareCalculator_ = false;
  float markup_ = 0.0f;
  FurnitureController* currentModule_ = nullptr;
};

}  // namespace DuduverudIzeriv
