// The collection sections of the Tarvik rules, after the kitchen ones: F the living-room,
// bedroom and hallway collections (the catalog's item name rewritten into the price list's, the
// two-tone collection priced as carcass plus fronts), G the dining table (support and printed
// glass top), H the interior beds and their bedside cabinets. All price whole items from the
// complex-module list.

#include "prices/factories/tarvik/TarvikPricing.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::PriceRuleError;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;
using tarvik_rules::AddCarcass;
using tarvik_rules::Record;
using tarvik_rules::Report;
using tarvik_rules::SetCarcass;

// Empty parts count as no match, so a blank vocabulary entry or an empty list selects nothing.
bool ContainsAny(const std::string& text, const std::vector<std::string>& parts) {
  for (const std::string& part : parts)
    if (!part.empty() && Contains(text, part)) return true;
  return false;
}

// `text` with its last two blanks written as no-break spaces.
std::string LastTwoBlanksUnbroken(std::string text) {
  // A replaced blank is no longer ' ', so the second pass finds the one before it: in "a b c d"
  // the blanks before "d" and "c" change and the first stays. A text with fewer blanks just ends
  // the loop early.
  for (int n = 0; n < 2; ++n) {
    const std::size_t at = text.rfind(' ');
    if (at == std::string::npos) break;
    text.replace(at, 1, "\u00A0");
  }
  return text;
}

// A text of the parts, read where it stands (absent when the parts have none).
struct PartText {
  // Borrowed from the parts, which must outlive it. Test it before using * or ->, which do not
  // check for null; value_or gives a copy and works either way.
  const std::string* text = nullptr;
  explicit operator bool() const { return text != nullptr; }
  const std::string& operator*() const { return *text; }
  const std::string* operator->() const { return text; }
  std::string value_or(const char* none) const { return text ? *text : std::string(none); }
};

// Only an absent colour throws; an empty one is returned as it stands.
const std::string& NeedColour(const PartText& colour, const char* what) {
  if (!colour) throw PriceRuleError(std::string("the parts have no \"Цвет\" for ") + what);
  return *colour;
}

}  // namespace

// Sections F, G and H each have their own test and run in order over the same Pricing. A missing
// part mostly switches off the section that needs it; PriceRuleError is kept for a text without
// which no row's name can be made.
void TarvikRouter::CollectionSections(Pricing& p) {
  const TarvikVocabulary& v = vocabulary;
  const std::string* body = p.Find("Корпус");
  const std::string* system = p.Find("Модульная система");
  const PartText colour{p.Find("Цвет")};

  // F. Collections.
  if (body && system && !Contains(*system, "Кухня")) {
    // Lowered before the rewriting, so the patterns below are written in lower case. The colour is
    // appended with its own case, which is why some later tests lower the name again.
    std::string name = Lower(*body);
    std::string coll = *system;
    if (colour && !colour->empty()) {
      // "корпус кровати 1,6 м" in "Дуб" becomes "кровать 1,6 корпус Дуб". In the composite
      // collection such a body usually takes the last branch and just gets the colour appended,
      // since "кровати" does not contain "кровать".
      if (Contains(name, "корпус кровати") && !Contains(coll, v.compositeCollection))
        name = "кровать " + Trim(RemoveAll(RemoveAll(name, "корпус кровати"), " м")) + " корпус " + *colour;
      else if (Contains(name, "кровать"))
        name = name + " корпус " + *colour;
      else
        name = Trim(name) + " " + Trim(*colour);
    }

    // This branch starts again from the body, so the name with the colour made above serves F1
    // alone.
    if (Contains(coll, v.twoToneCollection)) {
      // F2. Two-tone items: a carcass in "графит/белый", fronts in the chosen colour.
      coll = v.twoToneCollection;
      // Widths are looked up with a decimal comma: "1.6" becomes "1,6".
      const std::string name2 = Trim(ReplaceAll(Lower(*body), ".", ","));
      // A single-code item has its colour inside the carcass decor, as in "графит/белый/Дуб", and
      // so gets one look-up and no separate fronts.
      const bool single = Contains(name2, v.twoToneSingleCode);
      std::string carcassDecor = "графит/белый";
      if (single) carcassDecor += "/" + NeedColour(colour, "a two-tone item");
      if (const TarvikComplexModule* row = p.list.FindComplexModule(name2, coll, carcassDecor))
        SetCarcass(*this, p, tarvik_rules::TextOf(row->fullName), row->price, carcassDecor, coll, ExportModuleType::Other);
      else
        Report(*this, name2, carcassDecor, ExportModuleType::Other, coll);
      // The fronts are a second row under the same name and collection, told apart by the colour
      // alone. They are looked up even when the carcass was not found, so each half is priced or
      // reported by itself.
      if (!single && !ContainsAny(name2, v.twoToneOneLookupCodes)) {
        const std::string& front = NeedColour(colour, "a two-tone item's fronts");
        if (const TarvikComplexModule* row = p.list.FindComplexModule(name2, coll, front))
          AddCarcass(*this, p, tarvik_rules::TextOf(row->fullName), row->price, front, coll, ExportModuleType::Other);
        else
          Report(*this, name2, front, ExportModuleType::Facade, coll);
      }
    } else {
      // F1. The price list's name and collection.
      if (Contains(coll, v.mirrorCollection)) name = ReplaceAll(name, "с зеркалом", "с зерк.");
      if (Contains(coll, v.shelfCollection)) name = RemoveAll(name, " навесное");
      // "шкаф двухстворчатый левый" becomes "шкаф 2-х ств. лев.", the short spelling used for the
      // look-up.
      name = ReplaceAll(name, "двухстворчатый", "2-х ств.");
      name = ReplaceAll(name, "трехстворчатый", "3-х ств.");
      name = ReplaceAll(name, "левый", "лев.");
      name = ReplaceAll(name, "правый", "прав.");
      name = RemoveAll(name, " с отсеком для хранения");
      // From here on the tests read `coll` as already rewritten. Once it is cut down to the bare
      // collection name, a later test for a room word plus that same name can no longer hold, so
      // the order of these blocks decides which one applies.
      if (Contains(coll, "Гостиная " + v.shelfCollection)) {
        coll = v.shelfCollection;
        name = ReplaceAll(name, "навесная полка", "полка навесная");
        name = ReplaceAll(name, "с выдвижной штангой", "с выд.шт.");
        name = RemoveAll(name, " (надстраиваемый)");
        // The whole name gives way to the vocabulary's, so an appended colour is dropped too. The
        // no-break spaces matter because the look-up name must be spelt like the row's.
        if (!v.shelfNbspName.empty() && Contains(Lower(name), v.shelfNbspName))
          name = LastTwoBlanksUnbroken(v.shelfNbspName);
      }
      if (Contains(coll, "Прихожая " + v.shelfCollection)) coll = v.shelfCollection;
      if (Contains(coll, "Гостиная " + v.compositeCollection) || Contains(coll, "Спальня " + v.compositeCollection) ||
          (Contains(coll, v.compositeCollection) && ContainsAny(name, v.compositeModelNames))) {
        // Built anew from the body, which discards the abbreviations made above: "Комод" with the
        // carcass "Дуб" and the colour "Белый" gives "комод Дуб/Белый". Without a colour the name
        // ends in "/".
        name = Lower(*body) + " " + p.Need("Корпус цвет") + "/" + colour.value_or("");
        coll = v.compositeCollection;
      }
      if (Contains(coll, "Прихожая " + v.whiteTrimCollection)) {
        coll = v.whiteTrimCollection;
        // The mirror model goes without the suffix. An empty vocabulary entry means no exception,
        // so each item then gets "/белый".
        if (v.whiteTrimMirrorModel.empty() || !Contains(Lower(name), v.whiteTrimMirrorModel)) name += "/белый";
      }
      if (Contains(coll, "Гостиная " + v.plainCollection)) coll = v.plainCollection;
      if (Contains(coll, "Гостиная " + v.mirrorCollection)) coll = v.mirrorCollection;
      if (Contains(coll, "Прихожая " + v.compositeCollection)) {
        coll = v.compositeCollection;
        // There are three cases: without a plain or leather code the name is rebuilt with both
        // decors, with a leather code it takes the leather palette when the parts have one, and
        // with only a plain code it stays as it is. An item holding both codes goes by leather.
        if (!ContainsAny(name, v.hallwayPlainCodes) && !ContainsAny(name, v.hallwayLeatherCodes))
          name = Lower(*body) + " " + p.Need("Корпус цвет") + "/" +
                 Trim(RemoveAll(NeedColour(colour, "a hallway item"), v.compositeDecorToDrop));
        if (ContainsAny(name, v.hallwayLeatherCodes))
          if (const std::string* leather = p.Find("Палитра_Кожа")) name = Lower(*body) + " " + *leather;
      }

      // F3. The rewritten item, and its additional element.
      const TarvikComplexModule* module = p.list.FindComplexModule(name, coll);
      float additional = 0.0f;
      bool additionalLine = false;
      std::string additionalName;
      const std::string* extra = p.Find("Добавочные элементы");
      if (extra && !extra->empty() && !Contains(*extra, "Отсутствует")) {
        // The width codes are replaced by the fabric line's prefix and the width, such as " 1,4",
        // before the first look-up.
        std::string text = ReplaceAll(*extra, v.bedWidthCode14, v.fabricLinePrefix + " 1,4");
        text = ReplaceAll(text, v.bedWidthCode16, v.fabricLinePrefix + " 1,6");
        text = Trim(ReplaceAll(text, "из ДСП", "из ДСП 2с"));
        const TarvikComplexModule* part = p.list.FindAdditionalParts(text);
        if (!part) {
          // The second try drops the fabric line's prefix, for elements listed without it. If this
          // fails too, the shortened text is the one reported.
          text = Trim(RemoveAll(text, v.fabricLinePrefix + " "));
          part = p.list.FindAdditionalParts(text);
        }
        if (part) {
          additional = part->price;
          additionalName = tarvik_rules::TextOf(part->fullName);
          additionalLine = true;
        } else {
          Report(*this, text, "", ExportModuleType::Other, coll);
        }
      }
      // The element found enters the price whether or not the item itself is found.
      if (additionalLine)
        SetCarcass(*this, p, additionalName, additional, "", coll, ExportModuleType::Other);
      // The element, when found, has already gone through SetCarcass, so the item joins it through
      // AddCarcass; otherwise the item itself comes first.
      if (module) {
        if (additionalLine)
          AddCarcass(*this, p, tarvik_rules::TextOf(module->fullName), module->price, colour.value_or(""), coll,
                     ExportModuleType::Other);
        else
          SetCarcass(*this, p, tarvik_rules::TextOf(module->fullName), module->price, colour.value_or(""), coll,
                     ExportModuleType::Other);
      } else {
        Report(*this, name, "", ExportModuleType::Other, coll);
      }
    }
  }

  // G. Dining table.
  // (A body without "Стол " holds no table's name: the name is not written for it.)
  if (body && Contains(*body, "Стол ") && Contains(*body, "Стол " + v.diningTableModel)) {
    const std::string group = "столы обеденные";
    const std::string name = Lower(*body);
    const std::string* glassValue = p.Find("Стекло");
    const std::string glass = glassValue ? *glassValue : std::string();
    // The first width found wins, so "0,8" goes before "0,7". With none of the three the size is
    // empty, and the look-up of the top goes on without it.
    const std::string size = Contains(name, "0,8")   ? "1200х800"
                             : Contains(name, "0,7") ? "1100х700"
                             : Contains(name, "0,6") ? "1000х600"
                                                     : "";
    // The lowered model is only for the reports; the look-ups use the vocabulary's spelling.
    const std::string model = Lower(v.diningTableModel);
    if (const TarvikComplexModule* row = p.list.FindComplexModule("к с/о " + v.diningTableModel, "опоры"))
      SetCarcass(*this, p, tarvik_rules::TextOf(row->fullName), row->price, "", group, ExportModuleType::Other);
    else
      Report(*this, "опора к столу " + model, "", ExportModuleType::Other, group);
    if (const TarvikComplexModule* row = p.list.FindComplexModule(
            "к с/о " + v.diningTableModel + " " + size + " фотопечать " + glass, "столешница")) {
      // The top is kept as the facade price, apart from the support, which goes through
      // SetCarcass. Either may be missing without stopping the other.
      p.facadePrice = row->price;
      Record(*this, tarvik_rules::TextOf(row->fullName), row->price, "", group, ExportModuleType::Other);
    } else {
      Report(*this, "столешница к столу " + model + " " + size + " " + glass, "", ExportModuleType::Other, group);
    }
  }

  // H. Interior beds.
  const std::string* subcatalog = p.Find("НазваниеПодкаталога");
  if (body && subcatalog && Contains(*subcatalog, "Интерьерные кровати")) {
    const std::string group = "Интерьерные кровати";
    const std::string name = Trim(Lower(*body));
    const std::string colourText = colour.value_or("");
    std::string part;
    std::string lookupName;
    if (Contains(name, "кровать")) {
      part = "корпус";
      // For "кровать альфа (1,6)" the model is "альфа", the width left after removing the other
      // pieces is "1,6", and the look-up name starts "альфа интерьерной кровати (1,6м)". Without a
      // "(" find gives npos, so the whole name is taken and the width comes out empty.
      const std::string model = Trim(RemoveAll(name.substr(0, name.find('(')), "кровать"));
      if (model.empty()) throw PriceRuleError("the bed \"" + name + "\" names no model");
      const std::string width = Trim(RemoveAll(RemoveAll(RemoveAll(RemoveAll(name, "кровать"), model), "("), ")"));
      lookupName = model + " интерьерной кровати (" + width + "м) " + colourText;
    }
    // Not an else: a name holding both words is looked up as a bedside cabinet, because this block
    // overwrites `part` and `lookupName`.
    if (Contains(name, "тумба")) {
      part = "тумба";
      lookupName = "прикроватная интерьерная " + colourText;
    }
    // An item of the group that is neither a bed nor a bedside cabinet has no row to look for.
    if (part.empty()) return;
    // `part` stands in the collection's place in this look-up, while the lines and reports carry
    // `group`.
    if (const TarvikComplexModule* row = p.list.FindComplexModule(lookupName, part))
      SetCarcass(*this, p, tarvik_rules::TextOf(row->fullName), row->price, "", group, ExportModuleType::Other);
    else
      Report(*this, part + " " + lookupName, "", ExportModuleType::Other, group);
    const std::string* extra = p.Find("Добавочные элементы");
    if (extra && !extra->empty() && !Contains(*extra, "Отсутствует")) {
      // Unlike in section F, the text is only trimmed: no width codes are rewritten and there is
      // no second try.
      const std::string text = Trim(*extra);
      if (const TarvikComplexModule* row = p.list.FindAdditionalParts(text))
        AddCarcass(*this, p, tarvik_rules::TextOf(row->fullName), row->price, "", group, ExportModuleType::Other);
      else
        Report(*this, text, "", ExportModuleType::Other, group);
    }
  }
}

}  // namespace DuduverudIzeriv
