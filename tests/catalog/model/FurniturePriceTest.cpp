// Tests of the full price of catalog items: chosen parts, shown parts and calculators.

#include <gtest/gtest.h>

#include "catalog/model/Furniture.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {
namespace {

// A calculator that records what it was asked.
class FakeCalculator : public IFurnitureCalculator {
 public:
  // The two flags tell the item which GetModulePrice overload to call; both false means pricing by
  // parts.
  bool vendorCode = false;
  bool vendorCodeAndDescription = false;
  float modulePrice = 1000.0f;
  // Holds the dictionary of the latest call that passed one. The overload taking just a vendor
  // code leaves it untouched, so a test must not read it after such a call.
  PartsDictionary lastParts;
  std::string lastVendorCode;
  FurnitureController* module = nullptr;

  bool UseVendorCode() const override { return vendorCode; }
  bool UseVenderCodeAndDescription() const override { return vendorCodeAndDescription; }
  void CurrentCalculatedModule(FurnitureController* m) override { module = m; }
  float GetModulePrice(const PartsDictionary& parts) override {
    lastParts = parts;
    return modulePrice;
  }
  float GetModulePrice(const std::string& code) override {
    lastVendorCode = code;
    return modulePrice;
  }
  float GetModulePrice(const std::string& code, const PartsDictionary& parts) override {
    lastVendorCode = code;
    lastParts = parts;
    return modulePrice;
  }
  // The answer is one fixed line whatever is passed in; tests check what was asked through
  // lastParts.
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override {
    lastParts = parts;
    return {{"Ручки", "Р1", 2, 50.0f}};
  }
};

// Base price 2000 with two part groups. "Р1" costs 300 with amount 2, and "Петля" is free but
// marked for the estimate, which gives it an extra description entry.
Furniture ItemWithParts() {
  Furniture item;
  item.price = 2000;
  AditionalPartsGroup handles;
  handles.name = "Ручки";
  handles.parts.resize(2);
  handles.parts[0].name = "Р1";
  handles.parts[0].price = 300.0f;
  handles.parts[0].amount = 2;
  handles.parts[1].name = "Петля";
  handles.parts[1].price = 0.0f;
  handles.parts[1].amount = 4;
  handles.parts[1].estimate = true;
  item.additionalParts.push_back(handles);
  AditionalPartsGroup legs;
  legs.name = "Ножки";
  legs.parts.resize(1);
  legs.parts[0].name = "Н1";
  legs.parts[0].price = 50.0f;
  legs.parts[0].amount = 1;
  item.additionalParts.push_back(legs);
  return item;
}

// The description a price starts from loses every key that holds a fittings or parts mark
// anywhere in it, and keeps the others, near misses included, in their order.
TEST(Furniture, PricingDropsEveryKeyHoldingAPartsMark) {
  Furniture item;
  item.price = 10;
  // The marks are "Фурнитура_" and "AdditionalParts_", underscore included. "Фурнитура" and
  // "AdditionalParts" without it stay, and so does "Additional_Parts_", where the underscore
  // splits the mark.
  PartsDictionary description = {{"Фурнитура_", "1"},
                                 {"Цвет_корпуса", "Дуб"},
                                 {"Старая Фурнитура_Ручка", "2"},
                                 {"AdditionalParts", "без черты"},
                                 {"_AdditionalParts_Ножки_", "3"},
                                 {"Additional_Parts_", "с чертой внутри"},
                                 {"Фурнитура", "без черты"},
                                 {"X_AdditionalParts_", "4"},
                                 {"___", "черты"}};
  // The dictionary is changed in place, so the caller's own description loses the marked keys.
  // With no parts chosen, the price is the plain 10.
  EXPECT_FLOAT_EQ(item.GetFullPrice(nullptr, nullptr, &description, nullptr, ""), 10.0f);
  EXPECT_EQ(description, (PartsDictionary{{"Цвет_корпуса", "Дуб"},
                                          {"AdditionalParts", "без черты"},
                                          {"Additional_Parts_", "с чертой внутри"},
                                          {"Фурнитура", "без черты"},
                                          {"___", "черты"}}));
}

TEST(Furniture, FullPriceWithChosenParts) {
  Furniture item = ItemWithParts();
  // Besides a valid choice there is an unknown part in a known group and an unknown group. Neither
  // may add to the price or leave an entry.
  const PartsDictionary chosen = {{"Ручки", "Р1"}, {"Ножки", "отсутствует"}, {"Нет группы", "X"}};
  PartsDictionary description = {{"Фурнитура_старое", "1"}, {"AdditionalParts_Ручки", "old"}, {"Цвет", "Дуб"}};

  // 2000 + 300 = 2300. The part's price is added once; its amount of 2 goes into the description
  // as "Р1|2" and does not multiply the price.
  EXPECT_FLOAT_EQ(item.GetFullPrice(nullptr, &chosen, &description, nullptr, "A1"), 2300.0f);
  EXPECT_EQ(description, (PartsDictionary{{"Цвет", "Дуб"}, {"AdditionalParts_Ручки", "Р1|2"}}));
  // Pricing again leaves one entry per group.
  EXPECT_FLOAT_EQ(item.GetFullPrice(nullptr, &chosen, &description, nullptr, "A1"), 2300.0f);
  EXPECT_EQ(description.size(), 2u);

  const PartsDictionary hinge = {{"Ручки", "Петля"}};
  item.GetFullPrice(nullptr, &hinge, &description, nullptr, "");
  // A part marked for the estimate is written twice: under its own name with the amount, and under
  // its group as "name|amount".
  EXPECT_EQ(description.at("Фурнитура_Петля"), "4");
  EXPECT_EQ(description.at("AdditionalParts_Ручки"), "Петля|4");

  // A price line's amount replaces the part's amount.
  AdditionalPartsForPrice forPrice;
  // The two numbers are added, 3 + 2 = 5, and stand in for the part's own amount of 2.
  forPrice["Ручки"] = {"Ручки", "Р1", 3, 2};
  item.GetFullPrice(nullptr, &chosen, &description, &forPrice, "");
  EXPECT_EQ(description.at("AdditionalParts_Ручки"), "Р1|5");

  // Null dictionaries are allowed.
  EXPECT_FLOAT_EQ(item.GetFullPrice(nullptr, nullptr, nullptr, nullptr, ""), 2000.0f);
}

TEST(Furniture, FullPriceCountsShownPartsOfThePlacedPiece) {
  engine::World world;
  engine::SceneObject* object = engine::SceneObject::Create("Шкаф");
  auto* fc = object->AddComponent<FurnitureController>();
  auto* shown = engine::SceneObject::Create("Ручки")->AddComponent<FurnitureChangeblePart>();
  // A changeable part counts as shown while it has a model, so the model is what the second half
  // of the test takes away.
  shown->model = engine::SceneObject::Create("model");
  fc->AddChangableParts(shown);

  Furniture item = ItemWithParts();
  const PartsDictionary chosen = {{"Ручки", "Р1"}};
  PartsDictionary description;
  item.GetFullPrice(fc, &chosen, &description, nullptr, "");
  EXPECT_EQ(description.at("AdditionalParts_Ручки"), "Р1|3");  // 2 pieces + 1 shown

  // Destruction has to be immediate, because the next line prices again and must already see the
  // model gone.
  engine::Object::DestroyImmediate(shown->model.Get());
  item.GetFullPrice(fc, &chosen, &description, nullptr, "");
  // The description is reused, so this also shows the earlier "Р1|3" being replaced and not added
  // to.
  EXPECT_EQ(description.at("AdditionalParts_Ручки"), "Р1|2");
  engine::Object::DestroyImmediate(object);
}

TEST(Furniture, FullPriceByCalculatorKind) {
  // A typed-in price replaces the base even with a calculator bound: 5000 + 300 = 5300. With a
  // vendor code the calculator's 1000 is final and the parts add nothing. By parts alone the 300
  // still goes on top, giving 1300.
  struct Case {
    const char* name;
    int editable;
    bool bound, vendor, vendorAndDescription;
    float expected;
  };
  const Case cases[] = {
      {"typed-in price", 5000, true, false, false, 5300.0f},
      {"no calculator", 0, false, false, false, 2300.0f},
      {"by vendor code", 0, true, true, false, 1000.0f},
      {"by vendor code and parts", 0, true, false, true, 1000.0f},
      {"by parts", 0, true, false, false, 1300.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Furniture item = ItemWithParts();
    FakeCalculator calculator;
    calculator.vendorCode = c.vendor;
    calculator.vendorCodeAndDescription = c.vendorAndDescription;
    if (c.bound) item.SetFurnitureCalculator(&calculator);
    // Zero means that no price was typed in, so the other rows go on to the calculator or the base
    // price.
    item.editablePrice(c.editable);
    const PartsDictionary chosen = {{"Ручки", "Р1"}};
    EXPECT_FLOAT_EQ(item.GetFullPrice(nullptr, &chosen, nullptr, nullptr, "A-1"), c.expected);
    // The description argument was null, yet the calculator still receives the part entries, so
    // they are built independently of the caller's dictionary. The plain vendor code row is left
    // out because its overload gets no parts, and at() would throw.
    if (c.bound && c.editable == 0 && !c.vendor) {
      EXPECT_EQ(calculator.lastParts.at("AdditionalParts_Ручки"), "Р1|2");
    }
    if (c.vendor || c.vendorAndDescription) {
      EXPECT_EQ(calculator.lastVendorCode, "A-1");
    }
  }
}

TEST(Furniture, EstimatePartsAndCalculatedModule) {
  Furniture item = ItemWithParts();
  const PartsDictionary chosen = {{"Ручки", "Р1"}};
  // Without a calculator there are no estimate lines, even though a part is chosen.
  EXPECT_TRUE(item.GetAdditionalPartsForEstimate(nullptr, &chosen, nullptr, nullptr).empty());
  item.SetCurrentCalculatedFurniture(nullptr);  // nothing bound: nothing happens

  FakeCalculator calculator;
  item.SetFurnitureCalculator(&calculator);
  const auto lines = item.GetAdditionalPartsForEstimate(nullptr, &chosen, nullptr, nullptr);
  // Fatal on a wrong size, because the next line indexes the first element.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].amount, 2);
  EXPECT_EQ(calculator.lastParts.at("AdditionalParts_Ручки"), "Р1|2");

  engine::World world;
  engine::SceneObject* object = engine::SceneObject::Create("Шкаф");
  auto* fc = object->AddComponent<FurnitureController>();
  // The item passes the placed piece on to its bound calculator, which is where the fake's
  // `module` gets its value.
  item.SetCurrentCalculatedFurniture(fc);
  EXPECT_EQ(calculator.module, fc);
  engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace DuduverudIzeriv
