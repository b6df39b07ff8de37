// The Nrx router's price sheets: the grids compiled into the flat table's keys (the column's
// module system and the row's name, with the collections' and decors' key sets), the pencil
// elements' two prices and the side panels' look-ups.
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::ReplaceAll;
using router_kit::Trim;

void ReadValue(const router_kit::Json& j, NrxWords& w, const char* what) {
  router_kit::NeedObject(j, what);
  // The table ties each JSON member to its field of the words. A new text word needs a row here as
  // well as its field, or it is not read from the JSON.
  for (auto [name, field] : std::initializer_list<std::pair<const char*, std::string*>>{
           {"brenna", &w.brenna},       {"quivel", &w.quivel},         {"dorvik", &w.dorvik},
           {"vornet", &w.vornet},       {"velbrik", &w.velbrik},       {"sorvanta", &w.sorvanta},
           {"kimlo", &w.kimlo},         {"tusvel", &w.tusvel},         {"ravko", &w.ravko},
           {"tamsk", &w.tamsk},         {"fyrn", &w.fyrn},             {"zanver", &w.zanver},
           {"haskel", &w.haskel},       {"lomvey", &w.lomvey},         {"uzel", &w.uzel},
           {"pelmora", &w.pelmora},     {"dulcan", &w.dulcan},         {"pallith", &w.pallith},
           {"ostrel", &w.ostrel},       {"dunmere", &w.dunmere},       {"coffeeWithMilk", &w.coffeeWithMilk},
           {"chocolate", &w.chocolate}, {"tammor", &w.tammor},         {"wendrick", &w.wendrick},
           {"lorvet", &w.lorvet},       {"enamel", &w.enamel},         {"whiteEnamel", &w.whiteEnamel},
           {"greyEnamel", &w.greyEnamel}, {"kelvane", &w.kelvane},     {"plaster", &w.plaster},
           {"whitePlaster", &w.whitePlaster}, {"greyPlaster", &w.greyPlaster}, {"softWhite", &w.softWhite},
           {"greySoft", &w.greySoft},   {"pallithSoft", &w.pallithSoft}, {"oliveGreen", &w.oliveGreen},
           {"blackQuartz", &w.blackQuartz}, {"beigeQuartz", &w.beigeQuartz}, {"lightStone", &w.lightStone},
           {"darkStone", &w.darkStone}, {"moonlight", &w.moonlight},   {"whiteLeather", &w.whiteLeather},
           {"shelfOak", &w.shelfOak},   {"fiska", &w.fiska},           {"blackShagreen", &w.blackShagreen},
           {"kavi", &w.kavi},           {"nuvra", &w.nuvra},           {"zoltry", &w.zoltry},
           {"bravik", &w.bravik},       {"skelvo", &w.skelvo},         {"tirvana", &w.tirvana},
           {"wenzo", &w.wenzo},         {"jubra", &w.jubra},           {"stelvar", &w.stelvar},
           {"crevan", &w.crevan},       {"tirvanaKey", &w.tirvanaKey}, {"diamond", &w.diamond},
           {"bravikOakOld", &w.bravikOakOld}, {"bravikOakNew", &w.bravikOakNew}})
    ReadMember(j, name, *field);
  // The stone decors are a list and not a single text, so they do not fit the table above and are
  // read on their own.
  ReadMember(j, "stoneDecors", w.stoneDecors);
}

namespace {

// Double blanks made single until none is left.
std::string SingleBlanks(std::string text) {
  while (Contains(text, "  ")) text = ReplaceAll(text, "  ", " ");
  return text;
}

// A cell's text with "-" and "*" as "0", as a whole number (halves to even); none when it is no
// number.
std::optional<float> CellPrice(const std::string& cell) {
  // The copy is made only for a cell that holds a mark. A lone "-" reads as "0" and is therefore a
  // price of zero, not an unreadable cell.
  bool marks = false;
  for (const char c : cell) marks |= (c == '-') | (c == '*');
  std::string replaced;
  if (marks) {
    replaced = cell;
    for (char& c : replaced)
      if (c == '-' || c == '*') c = '0';
  }
  float value = 0;
  if (!router_kit::ParseDecimal(marks ? replaced : cell, value, true)) return std::nullopt;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return router_kit::RoundHalfToEven(value);
}

// A column past the row's end and an empty cell both give null, so callers need one test for rows
// of unequal length. The pointer leads into the grid and holds while the row is unchanged.
const Opt<std::string>* Cell(const std::vector<Opt<std::string>>& row, std::size_t column) {
  return column < row.size() && row[column] ? &row[column] : nullptr;
}

}  // namespace

/* THE GRIDS */

namespace {
// The standard row entered under its name alone when its module system names no collection.
constexpr std::string_view kLoneStandardName = "бутылочница 2-х уровневая";
}  // namespace

void PriceReaderNrxUpdater3::FillArrays(const std::string& text) {
  JsonExelData sheet;
  try {
    // The text is read into a local sheet first, so when it does not read, the grids keep what
    // they held before the call.
    engine::JsonUtility::FromJsonOverwrite(text, sheet);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The sheet text does not read: " + e.what());
    return;
  }
  // The flat list holds the rows one after another, with x as the number of rows and y as the
  // number of columns. In a sheet of 2 rows and 3 columns, the last cell of the second row is at 1
  // * 3 + 2 = 5.
  auto grid = [&](const std::vector<std::string>& flat, const engine::Vector2& length, const char* what) {
    // Converting a negative, infinite or not-a-number float to an unsigned size is undefined in
    // C++, so such lengths count as 0 and give an empty grid.
    auto count = [](float v) { return std::isfinite(v) && v > 0 ? static_cast<std::size_t>(v) : std::size_t(0); };
    const std::size_t rows = count(length.x), columns = count(length.y);
    // A list shorter than its claimed size is logged but still used; the cells it lacks stay
    // empty.
    if (rows * columns > flat.size())
      engine::Log::Error("[" + RouterName() + "] The sheet " + what + " claims " + std::to_string(rows * columns) +
                         " cells and holds " + std::to_string(flat.size()));
    Grid made(rows, std::vector<Opt<std::string>>(columns));
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < columns; ++j)
        if (const std::size_t at = i * columns + j; at < flat.size() && !flat[at].empty()) made[i][j] = flat[at];
    return made;
  };
  // These four grids come from the sheet text. The metaboxes and shelf grids that
  // ArrayToDictionary also reads are not set here.
  stringArray = grid(sheet.stringArray, sheet.stringArrayLength, "stringArray");
  countertopArray = grid(sheet.countertopArray, sheet.countertopArrayLength, "countertopArray");
  kitchenArray = grid(sheet.kitchenArray, sheet.kitchenArrayLength, "kitchenArray");
  highModules = grid(sheet.highModulesArray, sheet.highModulesArrayLength, "highModulesArray");
}

PriceTable& PriceReaderNrxUpdater3::Target() {
  // During a compile the new table is the target, so the key writers below work the same for a
  // whole compile and for a single price entered into the live table, which is made on first need.
  if (compiling_) return *compiling_;
  if (!furnituresPrices) furnituresPrices = PriceTable();
  return *furnituresPrices;
}

void PriceReaderNrxUpdater3::Enter(const std::string& key, float price) {
  // While StandardFormsOf records, the key is kept exactly as written and the price is ignored; no
  // table is touched.
  if (recording_) {
    recording_->push_back(key);
    return;
  }
  // The normalised key goes into a member buffer that is reused from call to call. A key entered
  // again takes the later price.
  router_kit::NormTo(key, enterKey_);
  Target()[enterKey_] = price;
  // A single price changes the live table at once, so the modules are cleared here; a compile does
  // this once, after its table is in place.
  if (!compiling_) ClearAllModules();
}

PriceReaderNrxUpdater3::StandardKeyForms PriceReaderNrxUpdater3::StandardFormsOf(const std::string& ms) {
  // The column's keys are gathered once with a mark for the row's name, and each row's keys are
  // then written from them: the module system's tests are made once a column, not once a cell.
  static const std::string kMark = "\x1F";
  StandardKeyForms out;
  const NrxWords& w = words;
  // The list has to name the same collections as the tests in EnterStandard. One added there but
  // not here would be treated as a plain column and written under its whole header.
  const bool collection = Contains(ms, w.brenna) || Contains(ms, w.dorvik) || Contains(ms, w.vornet) ||
                          Contains(ms, w.velbrik) || Contains(ms, w.sorvanta) || Contains(ms, w.kimlo) ||
                          Contains(ms, w.tusvel) || Contains(ms, w.tamsk) || Contains(ms, w.fyrn) ||
                          Contains(ms, w.zanver) || Contains(ms, w.haskel) || Contains(ms, w.lomvey) ||
                          Contains(ms, w.uzel);
  // A header that already holds the mark could not be split at the right place, so its column
  // takes the slow way through EnterStandard for each cell.
  if (Contains(ms, kMark)) {
    out.direct = true;
    return out;
  }
  std::vector<std::string> keys;
  if (collection) {
    recording_ = &keys;
    // Enter must stop recording even if a key writer throws, since recording_ points to the local
    // list; the destructor sees to it at the end of this block.
    struct Reset {
      std::vector<std::string>*& target;
      ~Reset() { target = nullptr; }
    } reset{recording_};
    // The mark stands in for the row's name, which works because the collections' writers test the
    // module system and merely copy the name into the key. A header that matches no case of its
    // writer records no key, and its cells then enter nothing.
    EnterStandard(ms, kMark, 0.0f);
  } else {
    // Without a collection a row is entered under the module system and its name; one name alone
    // (the cell loop tells it).
    out.plain = true;
    keys.push_back(ms + " " + kMark);
  }
  for (const std::string& key : keys) {
    // Each key must hold the name exactly once to be split into a text before and a text after it.
    // If one does not, the forms gathered so far are dropped and the whole column goes the direct
    // way.
    const std::size_t at = key.find(kMark);
    if (at == std::string::npos || key.find(kMark, at + 1) != std::string::npos) {
      out.direct = true;
      out.forms.clear();
      return out;
    }
    StandardKeyForm& form = out.forms.emplace_back();
    form.before = key.substr(0, at);
    form.after = key.substr(at + kMark.size());
    const std::string_view before = engine::TextCase::Trim(form.before);
    const std::string_view after = engine::TextCase::Trim(form.after);
    // A form is normal when its texts are lower case and have no blank at the outer ends;
    // comparing the pointers shows that Trim cut nothing there. Blanks next to the name are fine,
    // as in "x " and " y" around it. For such forms the compile can skip NormTo.
    form.normal = engine::TextCase::IsLower(form.before) && engine::TextCase::IsLower(form.after) &&
                  !before.empty() && before.data() == form.before.data() &&
                  (form.after.empty() || (!after.empty() && after.data() + after.size() == form.after.data() + form.after.size()));
  }
  return out;
}

bool PriceReaderNrxUpdater3::ArrayToDictionary() {
  // The new table is built aside, so the live one keeps answering with its old prices until the
  // compile has come to its end.
  PriceTable compiled;
  // Room for about as many keys as the table the compile replaces.
  if (furnituresPrices) compiled.reserve(furnituresPrices->size());
  // The keys of the table the last compile replaced lend their storage to this one's new keys:
  // a key text is written into one of them and moved into its entry.
  std::vector<PriceTable::value_type> spare = std::move(replacedEntries_);
  replacedEntries_.clear();
  auto enterAt = [&](std::string& text) {
    const std::size_t before = compiled.size();
    const std::size_t place = compiled.PositionOf(std::move(text));
    // A grown table means that the key was new and its text was moved away, so the buffer gets the
    // storage of a spare key. Either way the caller must write the buffer anew before using it
    // again.
    if (compiled.size() != before) {
      if (spare.empty()) {
        text = std::string();
      } else {
        text = std::move(spare.back().first);
        spare.pop_back();
      }
    }
    return place;
  };
  // From here on Enter writes to the new table. The guard below resets the pointer on every way
  // out, as it would otherwise point to a local table that is gone.
  compiling_ = &compiled;
  struct Reset {
    PriceTable*& target;
    ~Reset() { target = nullptr; }
  } reset{compiling_};
  auto bad = [&](const char* grid, std::size_t row, std::size_t column, const std::string& text) {
    engine::Log::Error("[" + RouterName() + "] The cell " + std::to_string(row + 1) + ", " + std::to_string(column + 1) +
                       " of " + grid + " is no price: \"" + text + "\"");
  };
  auto modules = [&](const Opt<Grid>& grid, const char* what, auto add) {
    if (!grid) return;
    for (std::size_t i = 0; i < grid->size(); ++i) {
      const auto& row = (*grid)[i];
      // The name is in the second column and the prices start in the third. The sheet's own column
      // number is handed on, so the header lists must be indexed by the same numbers.
      const Opt<std::string>* name = Cell(row, 1);
      for (std::size_t j = 2; j < row.size(); ++j) {
        const Opt<std::string>* cell = Cell(row, j);
        if (!cell) continue;
        const std::optional<float> price = CellPrice(**cell);
        if (!price) {
          bad(what, i, j, **cell);
          continue;
        }
        // A row without a name enters nothing, but its cells are still read, so an unreadable
        // price in it is logged.
        if (name) add(**name, j, *price);
      }
    }
  };
  // The standard grid: each row's name normalised once, each column's module system lowered once.
  std::vector<std::string> standardSystems;
  for (const std::string& header : moduleSystemsStandard) standardSystems.push_back(Lower(header));
  // The forms of a column are made at its first priced cell, so a column without prices costs
  // nothing.
  std::vector<std::optional<StandardKeyForms>> standardForms(standardSystems.size());
  // Columns under the same module system write the same keys for a row: a row's keys are looked
  // up at the first of them, whose places the others' prices are written at (the later price of a
  // key stays, as it would entered again).
  constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
  std::vector<std::size_t> standardGroup(standardSystems.size());
  for (std::size_t c = 0; c < standardSystems.size(); ++c) {
    // With the headers a, b, a the groups are 0, 1, 0: the third column uses the places found for
    // the first.
    standardGroup[c] = c;
    for (std::size_t first = 0; first < c; ++first)
      if (standardSystems[first] == standardSystems[c]) {
        standardGroup[c] = first;
        break;
      }
  }
  std::vector<std::size_t> placesRow(standardSystems.size(), kNoRow);
  std::vector<std::vector<std::size_t>> places(standardSystems.size());
  std::size_t nameRow = 0;  // counts the row names made, so that places hold for one name
  std::string rowName, rowNameOf, key;
  bool rowNormal = false;
  modules(stringArray, "stringArray", [&](const std::string& n, std::size_t c, float p) {
    if (c >= standardSystems.size()) return;
    // The cells of a row arrive one after another with the same name, so the name is normalised
    // once for the row. The test for an empty result covers the first call, when nothing has been
    // made yet.
    if (rowNameOf != n || rowName.empty()) {
      rowName = StandardName(n);
      rowNameOf = n;
      rowNormal = !rowName.empty() && engine::TextCase::IsLower(rowName) &&
                  engine::TextCase::Trim(rowName).size() == rowName.size();
      // The new number makes the stored places of all columns stale at once, without clearing each
      // list.
      ++nameRow;
    }
    if (!standardForms[c]) standardForms[c] = StandardFormsOf(standardSystems[c]);
    const StandardKeyForms& forms = *standardForms[c];
    // A plain column enters the lone standard name without its header, which the prepared form
    // would add, so that row goes through EnterStandard as well.
    if (forms.direct || (forms.plain && rowName == kLoneStandardName)) {
      EnterStandard(standardSystems[c], rowName, p);
      return;
    }
    const std::size_t group = standardGroup[c];
    std::vector<std::size_t>& at = places[group];
    if (placesRow[group] != nameRow) {
      at.clear();
      // The keys are entered once for the row and the group, and their positions are kept. This
      // relies on a position staying valid while further keys are added to the table.
      for (const StandardKeyForm& form : forms.forms) {
        key.assign(form.before).append(rowName).append(form.after);
        if (form.normal && rowNormal) {
          at.push_back(enterAt(key));
        } else {
          router_kit::NormTo(key, enterKey_);
          at.push_back(enterAt(enterKey_));
        }
      }
      placesRow[group] = nameRow;
    }
    // If columns 2 and 5 share a header and hold 100 and 150, the keys are looked up at column 2
    // and first get 100; column 5 then writes 150 to the same places.
    for (const std::size_t place : at) compiled.ValueAt(place) = p;
  });
  // The high modules follow the standard grid, so where both write the same key the price from
  // this grid stays.
  modules(highModules, "highModules", [&](const std::string& n, std::size_t c, float p) { AddTopModulePrice(n, c, p); });
  if (metaboxesArray) {
    std::size_t columns = 0;
    // The widest row sets the number of columns for all rows, so a short row also gets its missing
    // cells entered, as zeros.
    for (const auto& row : *metaboxesArray) columns = std::max(columns, row.size());
    for (std::size_t i = 0; i < metaboxesArray->size(); ++i) {
      const auto& row = (*metaboxesArray)[i];
      const Opt<std::string>* name = Cell(row, 0);
      if (!name) continue;
      for (std::size_t j = 3; j < columns; ++j) {
        const Opt<std::string>* cell = Cell(row, j);
        // Here an absent cell counts as the price 0 and is entered, while the standard and high
        // grids skip it. A text with either mark is 0 as a whole, where CellPrice would exchange
        // the mark alone.
        std::string text = cell ? **cell : "0";
        if (Contains(text, "-") || Contains(text, "*")) text = "0";
        const std::optional<float> price = CellPrice(text);
        if (!price) {
          bad("metaboxesArray", i, j, text);
          continue;
        }
        AddEndFacadesModulePrice(**name, j, *price);
      }
    }
  }
  if (shelfArray)
    for (std::size_t i = 0; i < shelfArray->size(); ++i) {
      const auto& row = (*shelfArray)[i];
      const Opt<std::string>* name = Cell(row, 1);
      const Opt<std::string>* cell = Cell(row, 2);
      if (!name || !cell) continue;
      const std::optional<float> price = CellPrice(**cell);
      if (!price) {
        bad("shelfArray", i, 2, **cell);
        continue;
      }
      // Shelf rows bypass the collections: their single price is entered under a fixed text, the
      // shelf oak's word and the row's name.
      Enter(Trim(SingleBlanks("корпус универсальный " + words->shelfOak + " " + Lower(**name))), *price);
    }
  // The replaced table's entries are kept for the next compile's keys.
  if (furnituresPrices) replacedEntries_ = furnituresPrices->TakeEntries();
  // The live table changes here, after the grids have been read; the modules are cleared next
  // because the entries made during the compile did not do it.
  furnituresPrices = std::move(compiled);
  ClearAllModules();
  return true;
}

/* ONE CELL */

namespace {
enum class Sheet { Standard, Top, EndFacade };
}

std::string PriceReaderNrxUpdater3::StandardName(const std::string& name) {
  std::string n = Trim(name);
  // One closing star is dropped before the other stars turn into "х", or it would end the name as
  // a letter: "600*720*" becomes "600х720".
  if (!n.empty() && n.back() == '*') n.pop_back();
  n = Norm(ReplaceAll(n, "*", "х"));
  if (Contains(n, "(фасад с")) {
    n = ReplaceAll(ReplaceAll(n, "\n", ""), "\t", "");
    // The blank before the bracket separates the size from the remark, so that the first two words
    // are the name: "шн 600(фасад с ручкой)" gives "шн 600". Without it the second word would be
    // "600(фасад".
    n = ReplaceAll(SingleBlanks(n), "0(", "0 (");
    const std::vector<std::string> pieces = router_kit::Words(n);
    n = pieces.size() >= 2 ? pieces[0] + " " + pieces[1] : n;
  }
  return n;
}

void PriceReaderNrxUpdater3::AddStandardModulePrice(const std::string& name, std::size_t column, float price) {
  if (column >= moduleSystemsStandard.size()) return;
  // The same key rules as in the compile, without prepared forms: this way enters one cell at a
  // time.
  EnterStandard(Lower(moduleSystemsStandard[column]), StandardName(name), price);
}

void PriceReaderNrxUpdater3::EnterStandard(const std::string& ms, const std::string& n, float price) {
  const NrxWords& w = words;
  // The order decides for headers that name several collections. One with Sorvanta and Tusvel goes
  // to the Velbrik and Sorvanta writer, which has a case for that mix, and does not reach the
  // Kimlo and Tusvel one.
  if (Contains(ms, w.brenna)) AddBrennaPrice(ms, n, price);
  else if (Contains(ms, w.dorvik)) AddDorvikPrice(ms, n, price);
  else if (Contains(ms, w.vornet)) AddVornetPrice(ms, n, price);
  else if (Contains(ms, w.velbrik) || Contains(ms, w.sorvanta)) AddVelbrikOrSorvantaPrice(ms, n, price);
  else if (Contains(ms, w.kimlo) || Contains(ms, w.tusvel)) AddKimloOrTusvelPrice(ms, n, price);
  else if (Contains(ms, w.tamsk) || Contains(ms, w.fyrn)) AddTamskOrFyrnPrice(ms, n, price);
  else if (Contains(ms, w.zanver)) AddZanverPrice(ms, n, price);
  else if (Contains(ms, w.haskel)) AddHaskelPrice(ms, n, price);
  else if (Contains(ms, w.lomvey)) AddLomveyPrice(ms, n, price);
  else if (Contains(ms, w.uzel)) AddUzelPrice(ms, n, price);
  else if (n == kLoneStandardName) Enter(n, price);
  else Enter(ms + " " + n, price);
}

void PriceReaderNrxUpdater3::AddTopModulePrice(const std::string& name, std::size_t column, float price) {
  if (column >= moduleSystemsTop.size()) return;
  // The names of this grid are normalised without the cuts of StandardName: a closing star becomes
  // "х" too, and a remark in brackets stays.
  const std::string n = Norm(ReplaceAll(name, "*", "х"));
  const std::string ms = Lower(moduleSystemsTop[column]);
  const NrxWords& w = words;
  if (Contains(ms, w.brenna)) AddBrennaPrice(ms, n, price);
  else if (Contains(ms, w.dorvik)) AddDorvikPrice(ms, n, price);
  else if (Contains(ms, w.vornet)) AddVornetPrice(ms, n, price);
  else if (Contains(ms, w.velbrik) || Contains(ms, w.sorvanta)) AddVelbrikOrSorvantaPrice(ms, n, price);
  else if (Contains(ms, w.kimlo) || Contains(ms, w.tusvel)) AddKimloOrTusvelPrice(ms, n, price);
  else if (Contains(ms, w.tamsk) || Contains(ms, w.fyrn)) AddTamskOrFyrnPrice(ms, n, price);
  else if (Contains(ms, w.zanver)) AddZanverPrice(ms, n, price);
  else if (Contains(ms, w.haskel)) AddHaskelPrice(ms, n, price);
  else if (Contains(ms, w.lomvey)) AddLomveyPrice(ms, n, price);
  else if (Contains(ms, w.uzel)) AddUzelPrice(ms, n, price);
  else Enter(ms + " " + n, price);
}

void PriceReaderNrxUpdater3::AddEndFacadesModulePrice(const std::string& name, std::size_t column, float price) {
  if (column >= moduleSystemsEndFacade.size()) return;
  std::string n = Lower(ReplaceAll(name, "*", "х"));
  // The size 400 is set apart from the text before it, "фт400" becoming "фт 400", and the prefix
  // "пн/пня м" is removed, so the key begins with what follows it.
  n = Trim(router_kit::RemoveAll(Trim(ReplaceAll(n, "400", " 400")), "пн/пня м"));
  const std::string ms = Lower(moduleSystemsEndFacade[column]);
  const NrxWords& w = words;
  // End facades have their own writer for Brenna and Quivel, as their decors differ from those of
  // the other two grids; the other collections share the common writers.
  if (Contains(ms, w.brenna) || Contains(ms, w.quivel)) AddBrennaOrQuivelPriceForEndFacades(ms, n, price);
  else if (Contains(ms, w.dorvik)) AddDorvikPrice(ms, n, price);
  else if (Contains(ms, w.vornet)) AddVornetPrice(ms, n, price);
  else if (Contains(ms, w.velbrik) || Contains(ms, w.sorvanta)) AddVelbrikOrSorvantaPrice(ms, n, price);
  else if (Contains(ms, w.kimlo) || Contains(ms, w.tusvel)) AddKimloOrTusvelPrice(ms, n, price);
  else if (Contains(ms, w.tamsk) || Contains(ms, w.fyrn)) AddTamskOrFyrnPrice(ms, n, price);
  else if (Contains(ms, w.zanver)) AddZanverPrice(ms, n, price);
  else if (Contains(ms, w.lomvey)) AddLomveyPrice(ms, n, price);
  else if (Contains(ms, w.uzel)) AddUzelPrice(ms, n, price);
  else Enter(ms + " " + n, price);
}

/* THE COLLECTIONS' KEY SETS */

void PriceReaderNrxUpdater3::AddBrennaPrice(const std::string& ms, const std::string& name, float price) {
  const NrxWords& w = words;
  const std::string base = w.brenna + " " + name;
  // A column headed with Pallith holds the price of three decors and fills three keys. Any other
  // Brenna header shrinks to the collection and the name, so two such columns share a key and the
  // later price stays.
  if (Contains(ms, w.brenna) && Contains(ms, w.pallith)) {
    for (const std::string* decor : {&w.pallith, &w.ostrel, &w.dunmere}) Enter(base + " " + *decor, price);
    return;
  }
  Enter(base, price);
}

void PriceReaderNrxUpdater3::AddBrennaOrQuivelPriceForEndFacades(const std::string& ms, const std::string& name,
                                                                 float price) {
  const NrxWords& w = words;
  // The end facades of such a column are entered for two decors, without the Dunmere key that
  // AddBrennaPrice also writes.
  if (Contains(ms, w.brenna) && Contains(ms, w.pallith)) {
    for (const std::string* decor : {&w.pallith, &w.ostrel}) Enter(w.brenna + " " + name + " " + *decor, price);
    return;
  }
  // One gloss column serves two collections in three decors, which makes six keys for a name.
  if (Contains(ms, w.brenna) && Contains(ms, w.quivel) && Contains(ms, "глянец")) {
    for (const std::string* collection : {&w.brenna, &w.quivel})
      for (const std::string& decor : {std::string("белый глянец"), w.coffeeWithMilk, w.chocolate})
        Enter(*collection + " " + name + " " + decor, price);
    return;
  }
  Enter(ms + " " + name, price);
}

void PriceReaderNrxUpdater3::AddDorvikPrice(const std::string& ms, const std::string& name, float price) {
  const NrxWords& w = words;
  // A header with the white plaster stands for the grey one too, so one price fills both keys.
  if (Contains(ms, w.dorvik) && Contains(ms, w.whitePlaster)) {
    for (const std::string* decor : {&w.whitePlaster, &w.greyPlaster}) Enter(w.dorvik + " " + name + " " + *decor, price);
    return;
  }
  Enter(w.dorvik + " " + name, price);
}

void PriceReaderNrxUpdater3::AddVornetPrice(const std::string& ms, const std::string& name, float price) {
  const NrxWords& w = words;
  // The header's plain "белый" is entered under the soft white decor, the word the key has to
  // carry; a quartz header fills the black and the beige key.
  if (Contains(ms, w.vornet) && Contains(ms, "белый")) {
    Enter(w.vornet + " " + name + " " + w.softWhite, price);
  } else if (Contains(ms, w.vornet) && Contains(ms, "кварц")) {
    for (const std::string* decor : {&w.blackQuartz, &w.beigeQuartz}) Enter(w.vornet + " " + name + " " + *decor, price);
  } else {
    Enter(w.vornet + " " + name, price);
  }
}

void PriceReaderNrxUpdater3::AddVelbrikOrSorvantaPrice(const std::string& ms, const std::string& name, float price) {
  const NrxWords& w = words;
  const bool both = Contains(ms, w.velbrik) && Contains(ms, w.sorvanta);
  auto pair = [&](const std::string& decor) {
    Enter(w.velbrik + " " + name + " " + decor, price);
    Enter(w.sorvanta + " " + name + " " + decor, price);
  };
  // The first case that fits decides: a header with Lorvet fills the Velbrik key alone, even if it
  // names other decors. Wendrick and Tammor together in a header of both collections give four
  // keys.
  if (Contains(ms, w.velbrik) && Contains(ms, w.lorvet)) {
    Enter(w.velbrik + " " + name + " " + w.lorvet, price);
  } else if (both && Contains(ms, w.wendrick)) {
    pair(w.wendrick);
    if (Contains(ms, w.tammor)) pair(w.tammor);
  } else if (both && Contains(ms, w.tammor)) {
    pair(w.tammor);
  } else if (Contains(ms, w.sorvanta) && Contains(ms, w.tusvel) && Contains(ms, w.enamel)) {
    for (const std::string* collection : {&w.sorvanta, &w.tusvel})
      for (const std::string* decor : {&w.whiteEnamel, &w.greyEnamel})
        Enter(*collection + " " + name + " " + *decor, price);
  }
}

void PriceReaderNrxUpdater3::AddKimloOrTusvelPrice(const std::string& ms, const std::string& name, float price) {
  const NrxWords& w = words;
  // When both collections are named the keys have no decor. A white Tusvel column without enamel
  // also covers Kelvane, so the name gets two keys.
  if (Contains(ms, w.tusvel) && Contains(ms, w.kimlo)) {
    Enter(w.tusvel + " " + name, price);
    Enter(w.kimlo + " " + name, price);
  } else if (Contains(ms, w.tusvel) && Contains(ms, "белый") && !Contains(ms, w.enamel)) {
    Enter(w.tusvel + " " + name + " белый", price);
    Enter(w.tusvel + " " + name + " " + w.kelvane, price);
  } else if (Contains(ms, w.tusvel)) {
    Enter(w.tusvel + " " + name, price);
  }
  // Ravko is tested apart from the chain above, so its key comes in addition to those already
  // entered.
  if (Contains(ms, w.ravko)) Enter(w.ravko + " " + name, price);
}

void PriceReaderNrxUpdater3::AddTamskOrFyrnPrice(const std::string& ms, const std::string& name, float price) {
  const NrxWords& w = words;
  const std::string base = w.tamsk + " " + name;
  // A header with both collections gives Tamsk one key for each stone decor, and the Fyrn test at
  // the end adds one plain key: with two stone decors that makes three.
  if (Contains(ms, w.tamsk) && Contains(ms, w.fyrn)) {
    for (const std::string& decor : w.stoneDecors) Enter(base + " " + decor, price);
  } else if (Contains(ms, w.tamsk) && Contains(ms, "кварц")) {
    for (const std::string* decor : {&w.blackQuartz, &w.beigeQuartz}) Enter(base + " " + *decor, price);
  } else if (Contains(ms, w.tamsk) && Contains(ms, w.greyEnamel)) {
    Enter(base + " " + w.greyEnamel, price);
  } else if (Contains(ms, w.tamsk) && Contains(ms, w.softWhite)) {
    Enter(base + " " + w.softWhite, price);
  } else if (Contains(ms, w.tamsk)) {
    Enter(base, price);
  }
  if (Contains(ms, w.fyrn)) Enter(w.fyrn + " " + name, price);
}

void PriceReaderNrxUpdater3::AddZanverPrice(const std::string&, const std::string& name, float price) {
  // The header's other words are dropped, so several Zanver columns write the same key and the
  // last price stays.
  Enter(words->zanver + " " + name, price);
}

void PriceReaderNrxUpdater3::AddLomveyPrice(const std::string& ms, const std::string& name, float price) {
  const NrxWords& w = words;
  // A stone column fills the light and the dark decor; a header without the word gives one key
  // without a decor.
  if (Contains(ms, "камень")) {
    for (const std::string* decor : {&w.lightStone, &w.darkStone}) Enter(w.lomvey + " " + name + " " + *decor, price);
    return;
  }
  Enter(w.lomvey + " " + name, price);
}

void PriceReaderNrxUpdater3::AddUzelPrice(const std::string&, const std::string& name, float price) {
  Enter(words->uzel + " " + name, price);
}

void PriceReaderNrxUpdater3::AddHaskelPrice(const std::string&, const std::string& name, float price) {
  Enter(words->haskel + " " + name, price);
}

/* PENCILS */

void PriceReaderNrxUpdater3::AddPencilModulePrice(const std::string& name, std::size_t column,
                                                  const Opt<std::string>& firstPrice,
                                                  const Opt<std::string>& secondPrice) {
  if (column >= moduleSystemsTop.size()) return;
  // An absent price and an unreadable one both come back as none, but the unreadable one alone is
  // logged.
  auto read = [&](const Opt<std::string>& text) -> std::optional<float> {
    if (!text) return std::nullopt;
    std::optional<float> price = CellPrice(*text);
    if (!price) engine::Log::Error("[" + RouterName() + "] The pencil price of " + name + " is no price: \"" + *text + "\"");
    return price;
  };
  const std::optional<float> first = read(firstPrice), second = read(secondPrice);
  const NrxWords& w = words;
  const std::string& h = moduleSystemsTop[column];
  std::string n = ReplaceAll(name, "*", "х");
  while (!n.empty() && n.back() == ' ') n.pop_back();
  const std::string e = h + " " + n;
  auto both = [&](const std::string& key) {
    if (first) Enter(Lower(key), *first);
    // The second price lives under the same key with "#1" added, so a reader of the table needs
    // the first key alone to find both.
    if (second) Enter(Lower(key) + "#1", *second);
  };
  if (Contains(h, w.brenna))
    for (const std::string* decor : {&w.ostrel, &w.pallith, &w.dunmere}) both(w.brenna + " " + e + " " + *decor);
  // These tests are not exclusive: a header that fits several of them gets the keys of each one.
  if (Contains(h, w.kimlo) && Contains(h, w.tusvel)) {
    both(w.kimlo + " " + e);
    both(w.tusvel + " " + e);
  }
  if (Contains(h, w.tusvel) && Contains(h, "белый")) {
    both(w.tusvel + " " + e + " белый");
    both(w.tusvel + " " + e + " " + w.kelvane);
  }
  if (Contains(h, w.velbrik) || Contains(h, w.sorvanta)) {
    const bool pair = Contains(h, w.velbrik) && Contains(h, w.sorvanta);
    if (pair && Contains(h, w.tammor)) {
      both(w.sorvanta + " " + w.tammor + " " + e);
      both(w.velbrik + " " + w.tammor + " " + e);
    }
    if (pair && Contains(h, w.wendrick)) {
      both(w.sorvanta + " " + w.wendrick + " " + e);
      both(w.velbrik + " " + w.wendrick + " " + e);
    }
    if (Contains(h, w.velbrik) && Contains(h, w.lorvet)) both(w.velbrik + " " + w.lorvet + " " + e);
  }
  // Besides the collections' keys, the pencil is entered under its whole header, but an entry that
  // is already there is kept. The key is normalised first because the table's keys are, and a
  // missing second price is stored as 0.
  if (first) {
    PriceTable& table = Target();
    const std::string key = Norm(e);
    if (!table.contains(key)) Enter(key, *first);
    if (!table.contains(key + "#1")) Enter(key + "#1", second.value_or(0.0f));
  }
}

/* SIDE PANELS */

bool PriceReaderNrxUpdater3::LosesColour(const std::string& ms, const std::string& color) const {
  // The listed pairs of module system and colour keep their colour, and other pairs lose it. The
  // module system must come in lower case and match an entry as a whole; with the switch off no
  // colour is lost.
  if (!isSpecificColors) return false;
  for (const NRXSpecialColors& entry : spicialColorsEndFacades.Value())
    if (Lower(entry.ms) == ms && std::find(entry.colors.begin(), entry.colors.end(), color) != entry.colors.end())
      return false;
  return true;
}

float PriceReaderNrxUpdater3::UBPriceForPenal(const std::string& ms, const std::string& color, std::string& UBName) {
  const NrxWords& w = words;
  std::string m = Norm(ms), c = Norm(color);
  std::string k = m + " уб для пеналов (боковина пеналов)";
  // The colour once at the key's end (a later step may name it again).
  auto addColour = [&] {
    if (!k.ends_with(" " + c)) k += " " + c;
  };
  // Passing to another collection changes three things together: the word in the key, the colour
  // at its end, and m, so that the steps further down see the new collection.
  auto towards = [&](const std::string& from, const std::string& to) {
    k = ReplaceAll(k, from, to);
    addColour();
    m = to;
  };
  if (Contains(m, w.brenna)) {
    // The colour is brought to the word used in the keys before it is compared, so "белый" is
    // entered as "белый глянец". The changed colour also holds for the steps that follow.
    if (Contains(c, "кофе")) c = w.coffeeWithMilk;
    if (c == "белый") c = "белый глянец";
    for (const std::string* decor : {&w.pallith, &w.ostrel, &w.dunmere, &w.coffeeWithMilk, &w.chocolate})
      if (c == *decor) {
        addColour();
        break;
      }
    if (c == "белый глянец") addColour();
  }
  if (Contains(m, w.quivel)) {
    // The gloss is removed for all colours and then given back to white: "белый глянец" passes
    // through "белый" and comes out as it was.
    c = Trim(router_kit::RemoveAll(c, "глянец"));
    if (c == "белый") c = "белый глянец";
    if (c == "белый глянец" || c == w.coffeeWithMilk || c == w.chocolate) addColour();
  }
  if (Contains(m, w.velbrik) || Contains(m, w.sorvanta)) addColour();
  if (Contains(m, w.tusvel)) {
    if (Contains(c, "белый") && !Contains(c, "патина"))
      addColour();
    else if (c == w.kelvane || Contains(c, w.enamel))
      addColour();
  }
  if (Contains(m, w.dorvik) && Contains(c, w.plaster)) addColour();
  if (Contains(m, w.vornet)) towards(w.vornet, w.tamsk);
  if (Contains(m, w.pelmora)) towards(w.pelmora, w.tamsk);
  // This must stay before the Fyrn step: a Zanver panel in a concrete colour goes to Fyrn here and
  // from there to Dorvik, whose key is then searched.
  if (Contains(m, w.zanver)) towards(w.zanver, w.fyrn);
  if (Contains(m, w.fyrn) && Contains(c, "бетон")) towards(w.fyrn, w.dorvik);
  // The two leather and moonlight colours go to Dulcan before the general Haskel step below. As m
  // is then Dulcan, that step no longer applies to them.
  if (Contains(m, w.haskel) && (Contains(c, w.moonlight) || Contains(c, w.whiteLeather))) towards(w.haskel, w.dulcan);
  if (Contains(m, w.tamsk)) {
    bool decor = Contains(c, w.blackQuartz) || Contains(c, w.beigeQuartz) || Contains(c, w.greyEnamel) ||
                 Contains(c, w.softWhite);
    for (const std::string& stone : w.stoneDecors) decor = decor || Contains(c, stone);
    if (decor) addColour();
  }
  if (Contains(m, w.lomvey) && Contains(c, "камень")) addColour();
  if (Contains(m, w.haskel)) towards(w.haskel, w.dorvik);
  if (Contains(m, w.uzel)) towards(w.uzel, w.dorvik);
  // The colour is taken out last, when the collection and the colour have their final words, and
  // the gap it leaves is closed. The name handed back is the key that was searched.
  if (LosesColour(m, c)) k = Trim(SingleBlanks(router_kit::RemoveAll(k, c)));
  UBName = k;
  return GetModulePriceByName(k);
}

float PriceReaderNrxUpdater3::UBPriceForANP(const std::string& ms, const std::string& color, std::string& UBName) {
  const NrxWords& w = words;
  std::string m = Norm(ms), c = Norm(color);
  if (Contains(m, w.brenna)) {
    if (Contains(c, "кофе")) c = w.coffeeWithMilk;
    if (c == "белый") c = "белый глянец";
  }
  if (Contains(m, w.quivel)) {
    c = Trim(router_kit::RemoveAll(c, "глянец"));
    if (c == "белый") c = "белый глянец";
  }
  // The collections are exchanged in the same order as in UBPriceForPenal, but here the whole
  // module system is replaced by the new word, since the key is made afterwards.
  if (Contains(m, w.vornet)) m = w.tamsk;
  if (Contains(m, w.pelmora)) m = w.tamsk;
  if (Contains(m, w.zanver)) m = w.fyrn;
  if (Contains(m, w.fyrn) && Contains(c, "бетон")) m = w.dorvik;
  if (Contains(m, w.haskel) && (Contains(c, w.moonlight) || Contains(c, w.whiteLeather))) m = w.dulcan;
  if (Contains(m, w.haskel)) m = w.dorvik;
  if (Contains(m, w.uzel)) m = w.dorvik;
  const std::string k = m + " уб для антресоли анп " + c;
  // The caller gets the name with its colour, even when the price is then searched under the key
  // without it.
  UBName = k;
  const std::string asked = LosesColour(m, c) ? Trim(SingleBlanks(router_kit::RemoveAll(k, c))) : k;
  return GetModulePriceByName(asked);
}

std::optional<std::pair<std::string, std::string>> PriceReaderNrxUpdater3::SplitString(const std::string& arg) {
  std::vector<std::string> pieces = router_kit::Words(arg);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The first word with a slash is split and the rest repeated around each half: "шн 600
    // белый/серый" gives "шн 600 белый" and "шн 600 серый". Later words with a slash stay whole,
    // and a text without one gives none.
    if (!Contains(pieces[i], "/")) continue;
    const std::vector<std::string> halves = router_kit::Split(pieces[i], "/");
    auto with = [&](const std::string& word) {
      std::vector<std::string> joined = pieces;
      joined[i] = word;
      std::string out;
      for (std::size_t k = 0; k < joined.size(); ++k) out += (k ? " " : "") + joined[k];
      return out;
    };
    return std::make_pair(with(halves[0]), with(halves.size() > 1 ? halves[1] : std::string()));
  }
  return std::nullopt;
}

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
