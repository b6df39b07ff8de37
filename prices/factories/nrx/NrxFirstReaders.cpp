#include "prices/factories/nrx/NrxFirstReaders.h"
#include "prices/factories/router/RouterDownload.h"

#include <array>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

using nrx_old::Capitalised;
using nrx_old::CellAt;
using nrx_old::CellPrice;
using nrx_old::CompiledPrices;
using nrx_old::CompileError;
using nrx_old::Grid;
using nrx_old::TrimEnd;
using router_kit::Contains;
using router_kit::Find;
using router_kit::Lower;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;

/* THE SHARED FRAME */

void NrxDictionaryReader::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Nrx reader");
  nrx_old::NrxOldWords w = words;
  router_kit::ReadMember(settings, "words", w);
  words = std::move(w);
}

std::string NrxDictionaryReader::ToJson(std::string& routerName) {
  routerName = RouterName();
  JsonPriceData data;
  data.title = routerName;
  data.pricesDictionary = furnituresPrices;
  return data.ToJson();
}

void NrxDictionaryReader::FillDictionary(const JsonPriceData& data) {
  std::unordered_map<std::string, float> taken;
  taken.reserve(data.pricesDictionary.size());
  for (const auto& [key, price] : data.pricesDictionary) taken.emplace(Lower(key), price);
  furnituresPrices = std::move(taken);
}

float NrxDictionaryReader::GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) {
  (void)vendorCodes;
  (void)parts;
  throw std::logic_error("the Nrx reader does not price by vendor codes");
}

float NrxDictionaryReader::LookUp(const std::string& name) const {
  if (name.empty()) return 0.0f;
  thread_local std::string key;
  engine::TextCase::ToLower(name, key);
  const auto found = furnituresPrices.find(key);
  return found == furnituresPrices.end() ? 0.0f : found->second;
}

std::optional<std::string> NrxDictionaryReader::CheckPath() const {
  std::error_code error;
  if (fullpath.empty() || !std::filesystem::is_regular_file(fullpath, error)) return std::nullopt;
  return fullpath;
}

template <class Compile>
bool NrxDictionaryReader::CompileInto(Compile&& compile) {
  // The reader keeps its keys in a hash map: the compile makes that map itself.
  CompiledPrices out(CompiledPrices::Order::None);
  out.Reserve(furnituresPrices.size());
  try {
    compile(out);
  } catch (const std::exception& e) {
    engine::Log::Info("Error " + std::string(e.what()));
    engine::Log::Error("[" + RouterName() + "] The price list does not compile, the prices stay: " + e.what());
    return false;
  }
  furnituresPrices = std::move(out.Flat());
  return true;
}

std::string NrxDictionaryReader::PriceFileAddress() const {
  return router_kit::ResourcesFileAddress(localPath);
}

void NrxDictionaryReader::StartDownload() { StartTask(Download(PriceFileAddress())); }

engine::Task NrxDictionaryReader::Download(std::string address) {
  return router_kit::DownloadPriceFileAndDrop(address, kDownloadTimeoutSeconds);
}

namespace {

// The three or four grids of a sheet text (JsonExelData); CompileError when it does not read.
JsonExelData SheetOf(const std::string& text) {
  JsonExelData sheet;
  try {
    engine::JsonUtility::FromJsonOverwrite(text, sheet);
  } catch (const std::exception& e) {
    throw CompileError(std::string("the sheet text does not read: ") + e.what());
  }
  return sheet;
}

std::string LastWord(const std::string& text) {
  const std::vector<std::string> words = router_kit::Words(text);
  return words.empty() ? std::string() : words.back();
}

// A row's module name as its keys hold it: every "*" as the Cyrillic "х".
std::string ModuleName(const Grid& grid, std::size_t row, const char* what) {
  const auto& name = CellAt(grid, row, 1);
  if (!name) throw CompileError("the row " + std::to_string(row + 1) + " of " + std::string(what) + " has no name");
  return Contains(*name, "*") ? ReplaceAll(*name, "*", "х") : *name;
}

// A size in millimetres as metres with the invariant point (600 -> "0.6").
std::string Metres(const std::string& text) {
  float value = 0.0f;
  if (!router_kit::ParseDecimal(text, value, true)) throw CompileError("the countertop size \"" + text + "\" is no number");
  return router_kit::DefaultFloatText(value / 1000.0f);
}

std::string WithoutSides(const std::string& facade) { return RemoveAll(RemoveAll(facade, " левый"), " правый"); }

std::string WithoutComplexMarks(const std::string& value) {
  return RemoveAll(RemoveAll(value, " ст Я-к"), " ст Ве-к");
}

}  // namespace

/* PriceReaderNRX */

void PriceReaderNRX::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<PriceReaderNRX>();
  });
}

void PriceReaderNRX::FillArrays(const std::string& text) {
  const JsonExelData sheet = SheetOf(text);
  Grid main = nrx_old::MakeGrid(sheet.stringArray, sheet.stringArrayLength.x, sheet.stringArrayLength.y, "stringArray");
  Grid countertops = nrx_old::MakeGrid(sheet.countertopArray, sheet.countertopArrayLength.x,
                                       sheet.countertopArrayLength.y, "countertopArray");
  Grid kitchens =
      nrx_old::MakeGrid(sheet.kitchenArray, sheet.kitchenArrayLength.x, sheet.kitchenArrayLength.y, "kitchenArray");
  stringArray = std::move(main);
  countertopArray = std::move(countertops);
  kitchenArray = std::move(kitchens);
}

bool PriceReaderNRX::Read(const std::string& text) {
  return CompileInto([&](CompiledPrices& out) {
    FillArrays(text);
    ArrayToDictionary(out);
  });
}

void PriceReaderNRX::ArrayToDictionary(CompiledPrices& out) {
  const nrx_old::NrxOldWords& w = words;
  if (stringArray)
    for (std::size_t i = 0; i < stringArray->size(); ++i)
      for (std::size_t j = 3; j < (*stringArray)[i].size() && j <= 13; ++j) {
        const std::string name = ModuleName(*stringArray, i, "stringArray");
        const float price = CellPrice((*stringArray)[i][j], "stringArray", i, j);
        switch (j) {
          case 3: out.Add("Корпус универсальный серый " + name, price); break;
          case 4: out.Add(w.lomvey + " " + name, price); break;
          case 5: out.Add(w.tavrel + " " + name, price); break;
          case 6: out.Add(w.kostrun + " " + name, price); break;
          case 7:
            out.Add(w.brenna + " " + name, price);
            out.Add(w.quivel + " " + name, price);
            break;
          case 8: out.Add(w.sorvanta + " " + name, price); break;
          case 9: out.Add(w.velbrik + " " + name, price); break;
          case 10: out.Add(w.velbrik + " " + w.lorvet + " " + name, price); break;
          case 11: out.Add(w.ulvena + " " + name, price); break;
          case 12: out.Add(w.tirsa + " " + name, price); break;
          case 13: out.Add("Фотопечать " + name, price); break;
        }
      }
  if (countertopArray)
    for (std::size_t i = 0; i < countertopArray->size(); ++i) {
      std::optional<std::string>& cell = (*countertopArray)[i].empty() ? (*countertopArray)[i].emplace_back()
                                                                       : (*countertopArray)[i][0];
      if (!cell) continue;
      std::string text = RemoveAll(*cell, "угловая ");
      text = text == "850*850" ? "0.85х0.85" : Metres(text);
      cell = text;
      out.Add(text, CellPrice(CellAt(*countertopArray, i, 1), "countertopArray", i, 1));
    }
  if (kitchenArray)
    for (std::size_t i = 0; i < kitchenArray->size(); ++i) {
      const auto& cell = CellAt(*kitchenArray, i, 0);
      if (!cell) continue;
      const std::string key = ReplaceAll(RemoveAll(TrimEnd(*cell), "\""), "  ", " ");
      out.Add(key, CellPrice(CellAt(*kitchenArray, i, 1), "kitchenArray", i, 1));
    }
}

float PriceReaderNRX::GetModulePrice(const PartsDictionary& parts) {
  engine::Log::Info("GetModulePrice!!!");
  if (const std::string* print = router_kit::Find(parts, "Фотопечать"))
    return LookUp("Фасад фотопечать " + LastWord(*print) + " МДФ");
  if (const std::string* complex = router_kit::Find(parts, "Комплексный объект")) return LookUp(WithoutComplexMarks(*complex));
  std::string facade = router_kit::Find(parts, "Фасад") ? *router_kit::Find(parts, "Фасад") : std::string();
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string* top = router_kit::Find(parts, "Столешница");
  const std::string* colour = router_kit::Find(parts, "Цвет");
  if (colour && !colour->empty() && Contains(facade, *colour)) facade = RemoveAll(facade, *colour + " ");
  facade = WithoutSides(facade);
  return LookUp(facade) + (carcass ? LookUp("Корпус универсальный Серый " + *carcass) : 0.0f) +
         (top ? LookUp(LastWord(*top)) : 0.0f);
}

float PriceReaderNRX::GetModulePrice(const std::string& vendorCode) {
  (void)vendorCode;
  throw std::logic_error("the Nrx reader does not price by vendor code");
}

std::optional<std::pair<std::string, std::string>> PriceReaderNRX::SplitString(const std::string& text) {
  std::vector<std::string> pieces = router_kit::Words(text);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!Contains(pieces[i], "/")) continue;
    const std::vector<std::string> halves = router_kit::Split(pieces[i], "/");
    auto with = [&](const std::string& word) {
      std::string out;
      for (std::size_t k = 0; k < pieces.size(); ++k) out += (k ? " " : "") + (k == i ? word : pieces[k]);
      return out;
    };
    return std::make_pair(with(halves[0]), with(halves.size() > 1 ? halves[1] : std::string()));
  }
  return std::nullopt;
}

/* PriceReaderNrx1 */

void PriceReaderNrx1::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<PriceReaderNrx1>();
  });
}

std::string PriceReaderNrx1::GetFacadeName(const PartsDictionary& parts) const {
  const std::string* facade = router_kit::Find(parts, "Фасад");
  return "Фасад " + (facade ? *facade : std::string());
}

float PriceReaderNrx1::GetModulePrice(const PartsDictionary& parts) {
  if (const std::string* print = router_kit::Find(parts, "Фотопечать")) return LookUp("Фасад ст универсальный фотопечать " + *print);
  if (const std::string* complex = router_kit::Find(parts, "Комплексный объект")) return LookUp(WithoutComplexMarks(*complex));
  std::string facade = router_kit::Find(parts, "Фасад") ? *router_kit::Find(parts, "Фасад") : std::string();
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string* top = router_kit::Find(parts, "Столешница");
  const std::string* colour = router_kit::Find(parts, "Цвет");
  if (colour && !colour->empty() && Contains(facade, *colour)) facade = GetFacadeName(parts);
  const float m = Markup();
  return GetPriceWithMarkup(LookUp(facade), m) +
         GetPriceWithMarkup(carcass ? LookUp("Кухня корпус универсальный Серый " + *carcass) : 0.0f, m) +
         GetPriceWithMarkup(top ? LookUp("Столешница " + *top) : 0.0f, m);
}

std::optional<std::pair<std::string, std::string>> PriceReaderNrx1::GetCarcassName(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string a = text.substr(0, slash), b = text.substr(slash + 1);
  int number = 0;
  for (const std::string& word : router_kit::Words(b))
    if (!router_kit::ParseInt(word, number)) number = 0;
  const std::vector<std::string> wordsOfA = router_kit::Words(a);
  std::string head;
  for (std::size_t k = 0; k + 1 < wordsOfA.size(); ++k) head += (k ? " " : "") + wordsOfA[k];
  head = router_kit::Trim(head);
  const std::string last = wordsOfA.empty() ? std::string() : wordsOfA.back();
  return std::make_pair(head + " " + (number == -1 ? std::string() : last) + " " + std::to_string(number),
                        head + " " + b);
}

/* PriceReaderNrxUpdated */

void PriceReaderNrxUpdated::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<PriceReaderNrxUpdated>();
  });
}

void PriceReaderNrxUpdated::FillArrays(const std::string& text) {
  const JsonExelData sheet = SheetOf(text);
  Grid main = nrx_old::MakeGrid(sheet.stringArray, sheet.stringArrayLength.x, sheet.stringArrayLength.y, "stringArray");
  Grid countertops = nrx_old::MakeGrid(sheet.countertopArray, sheet.countertopArrayLength.x,
                                       sheet.countertopArrayLength.y, "countertopArray");
  Grid kitchens =
      nrx_old::MakeGrid(sheet.kitchenArray, sheet.kitchenArrayLength.x, sheet.kitchenArrayLength.y, "kitchenArray");
  Grid high = nrx_old::MakeGrid(sheet.highModulesArray, sheet.highModulesArrayLength.x,
                                sheet.highModulesArrayLength.y, "highModulesArray");
  stringArray = std::move(main);
  countertopArray = std::move(countertops);
  kitchenArray = std::move(kitchens);
  highModules = std::move(high);
}

bool PriceReaderNrxUpdated::Read(const std::string& text) {
  // Every text is read: a later price list replaces the earlier one (or fails and keeps it).
  return CompileInto([&](CompiledPrices& out) {
    FillArrays(text);
    ArrayToDictionary(out);
  });
}

bool PriceReaderNrxUpdated::Compile() {
  return CompileInto([&](CompiledPrices& out) { ArrayToDictionary(out); });
}

namespace {

// The key lines of the sheets, in the order of the column table.
enum Line : int {
  kCarcass, kBrennaDecors, kKimloTusvel, kRavko, kKimloDecors, kTusvelDecors, kPemmit, kLomvey, kTavrel, kKostrun,
  kBrenna, kQuivel, kDorvik, kTammor, kWendrick, kLorvet, kUlvena, kTirsa, kPhotoPrint, kLineCount
};

enum class SheetKind { Main, High, Pencil, Metabox };

// The column of each line per sheet (-1: none). High modules put both Tammor and Wendrick in 15.
constexpr std::array<std::array<int, kLineCount>, 4> kColumns = {{
    //  C  BD KT  R  KD TD  P  L  T  K  B  Q  D TM  W LO  U TI FP
    {{2, 4, 5, 6, -1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},    // main
    {{2, 4, 5, 6, -1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 16, -1, -1, -1}},    // high modules
    {{1, 4, 5, 6, -1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, -1, -1}},    // pencil cases
    {{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, -1, -1}},    // metaboxes
}};

// The texts the keys of the lines are joined of, as the words give them or in lower case.
struct LineTexts {
  std::string carcass = "Корпус универсальный серый", white = "Белый", photoPrint = "Фотопечать";
  std::string brenna, ostrel, pallith, dunmere, kimlo, tusvel, ravko, sorrit, kelvane, pemmit, lomvey, tavrel, kostrun,
      quivel, dorvik, sorvanta, velbrik, tammor, wendrick, lorvet, ulvena, tirsa;
  // Whether every text lowers letter by letter (always true of the lower-case texts made from such).
  bool byLetter = true;

  explicit LineTexts(const nrx_old::NrxOldWords& w)
      : brenna(w.brenna), ostrel(w.ostrel), pallith(w.pallith), dunmere(w.dunmere), kimlo(w.kimlo), tusvel(w.tusvel),
        ravko(w.ravko), sorrit(w.sorrit), kelvane(w.kelvane), pemmit(w.pemmit), lomvey(w.lomvey), tavrel(w.tavrel),
        kostrun(w.kostrun), quivel(w.quivel), dorvik(w.dorvik), sorvanta(w.sorvanta), velbrik(w.velbrik),
        tammor(w.tammor), wendrick(w.wendrick), lorvet(w.lorvet), ulvena(w.ulvena), tirsa(w.tirsa) {
    for (std::string* text : All()) byLetter = byLetter && nrx_old::LowersByLetter(*text);
  }
  // The texts in lower case (meant for texts that lower letter by letter).
  LineTexts Lowered() const {
    LineTexts lower = *this;
    for (std::string* text : lower.All()) *text = Lower(*text);
    return lower;
  }

 private:
  std::array<std::string*, 25> All() {
    return {&carcass, &white,  &photoPrint, &brenna,  &ostrel, &pallith,  &dunmere,  &kimlo,  &tusvel,
            &ravko,   &sorrit, &kelvane,    &pemmit,  &lomvey, &tavrel,   &kostrun,  &quivel, &dorvik,
            &sorvanta, &velbrik, &tammor,   &wendrick, &lorvet, &ulvena,  &tirsa};
  }
};

// The keys of one line for the module name, each given in pieces to `add(pieces, ifAbsent)`.
template <class Add>
void LineKeys(const LineTexts& w, Line line, SheetKind sheet, std::string_view name, std::string_view n, Add add) {
  const bool pencil = sheet == SheetKind::Pencil;
  switch (line) {
    case kCarcass: add({w.carcass, " ", name}, false); break;
    case kBrennaDecors:
      for (const std::string* decor : {&w.ostrel, &w.pallith, &w.dunmere}) add({w.brenna, " ", n, " ", *decor}, !pencil);
      break;
    case kKimloTusvel:
      add({w.kimlo, " ", name}, false);
      add({w.tusvel, " ", name}, false);
      break;
    case kRavko: add({w.ravko, " ", name}, false); break;
    case kKimloDecors:
      add({w.kimlo, " ", n, " ", w.pallith}, true);
      add({w.kimlo, " ", n, " ", w.sorrit}, true);
      break;
    case kTusvelDecors:
      add({w.tusvel, " ", n, " ", w.white}, !pencil);
      add({w.tusvel, " ", n, " ", w.kelvane}, !pencil);
      break;
    case kPemmit: add({w.pemmit, " ", name}, false); break;
    case kLomvey: add({w.lomvey, " ", name}, false); break;
    case kTavrel: add({w.tavrel, " ", name}, false); break;
    case kKostrun: add({w.kostrun, " ", name}, false); break;
    case kBrenna: add({w.brenna, " ", name}, false); break;
    case kQuivel: add({w.quivel, " ", name}, false); break;
    case kDorvik: add({w.dorvik, " ", name}, false); break;
    case kTammor:
      add({w.sorvanta, " ", w.tammor, " ", name}, false);
      add({w.velbrik, " ", w.tammor, " ", name}, false);
      break;
    case kWendrick:
      add({w.velbrik, " ", w.wendrick, " ", name}, false);
      add({w.sorvanta, " ", w.wendrick, " ", name}, false);
      break;
    case kLorvet: add({w.velbrik, " ", w.lorvet, " ", name}, false); break;
    case kUlvena: add({w.ulvena, " ", name}, false); break;
    case kTirsa: add({w.tirsa, " ", name}, false); break;
    case kPhotoPrint: add({w.photoPrint, " ", name}, false); break;
    case kLineCount: break;
  }
}

// Every column's lines of a sheet, by column.
std::vector<std::vector<Line>> LinesByColumn(SheetKind sheet) {
  std::vector<std::vector<Line>> lines(21);
  for (int line = 0; line < kLineCount; ++line)
    if (const int column = kColumns[static_cast<int>(sheet)][line]; column >= 0)
      lines[static_cast<std::size_t>(column)].push_back(static_cast<Line>(line));
  return lines;
}

}  // namespace

void PriceReaderNrxUpdated::ArrayToDictionary(CompiledPrices& out) {
  const nrx_old::NrxOldWords& w = words;
  // The texts of the keys, once per compile; a row whose name lowers letter by letter (as the
  // texts do) joins its keys of the lower-case texts and its lower-case name, lowering nothing per
  // key. Any other row's keys are joined as written and lowered whole.
  const LineTexts texts(w);
  const LineTexts lowerTexts = texts.Lowered();
  // The main, high-module and metabox sheets: every row, every column its grid has.
  auto modules = [&](const std::optional<Grid>& grid, SheetKind sheet, const char* what, bool skipNameless) {
    if (!grid) return;
    const std::vector<std::vector<Line>> lines = LinesByColumn(sheet);
    std::string name, n, lowerName;
    std::string_view lowerN;
    bool byLetter = false;
    for (std::size_t r = 0; r < grid->size(); ++r) {
      if (skipNameless && !CellAt(*grid, r, 1)) continue;
      bool named = false;  // the row's name is read at its first priced column
      for (std::size_t c = 2; c < (*grid)[r].size() && c < lines.size(); ++c) {
        if (lines[c].empty()) continue;
        if (!named) {
          name = ModuleName(*grid, r, what);
          n = TrimEnd(name);
          byLetter = texts.byLetter && nrx_old::LowersByLetter(name);
          if (byLetter) {
            engine::TextCase::ToLower(name, lowerName);
            lowerN = std::string_view(lowerName).substr(0, n.size());
          }
          named = true;
        }
        const float price = CellPrice((*grid)[r][c], what, r, c);
        for (Line line : lines[c]) {
          if (byLetter)
            LineKeys(lowerTexts, line, sheet, lowerName, lowerN,
                     [&](std::initializer_list<std::string_view> pieces, bool ifAbsent) {
                       out.AddLowerJoined(pieces, price, ifAbsent);
                     });
          else
            LineKeys(texts, line, sheet, name, n, [&](std::initializer_list<std::string_view> pieces, bool ifAbsent) {
              out.AddJoined(pieces, price, ifAbsent);
            });
        }
      }
    }
  };
  modules(stringArray, SheetKind::Main, "stringArray", false);
  modules(highModules, SheetKind::High, "highModules", false);

  if (countertopArray)
    for (std::size_t i = 0; i < countertopArray->size(); ++i) {
      if ((*countertopArray)[i].empty() || !(*countertopArray)[i][0]) continue;
      std::optional<std::string>& cell = (*countertopArray)[i][0];
      std::string text = RemoveAll(*cell, "угловая ");
      cell = text;
      text = RemoveAll(text, " (без кромки)");
      cell = text;
      if (text == "850*850") {
        text = "0.85";
      } else if (Contains(text, "торцевая")) {
        if (const std::size_t at = text.find(" торцевая (левая/правая)"); at != std::string::npos)
          text.erase(at, std::string(" торцевая (левая/правая)").size());
      } else {
        text = Metres(text);
      }
      cell = text;
      const auto column = static_cast<std::size_t>(countertopColPrice);
      out.Add(text, CellPrice(CellAt(*countertopArray, i, column), "countertopArray", i, column));
    }

  if (kitchenArray) {
    const std::vector<nrx_old::NrxPrintKit> kits = w.Kits();
    const std::string fiska = Capitalised(w.fiska);
    auto needPrice = [&](std::size_t r, std::size_t column) {
      if (column >= (*kitchenArray)[r].size())
        throw CompileError("the kitchen row " + std::to_string(r + 1) + " has no column " + std::to_string(column + 1));
      return CellPrice((*kitchenArray)[r][column], "kitchenArray", r, column);
    };
    for (std::size_t r = 0; r < kitchenArray->size(); ++r)
      for (std::size_t c = 0; c < (*kitchenArray)[r].size(); ++c) {
        const auto& cell = (*kitchenArray)[r][c];
        if (!cell) continue;
        if (c == 0)
          for (const nrx_old::NrxPrintKit& kit : kits)
            if (*cell == kit.title) {
              const float price = needPrice(r, 16);
              for (const std::string& print : kit.prints)
                out.Add("Фасад стандартный универсальный фотопечать " + print + " " + kit.length + " МДФ", price);
              break;
            }
        if (Contains(*cell, fiska + " 2,0")) out.Add(fiska + " 2.0", needPrice(r, 5));
        if (Contains(*cell, fiska + " - 2")) out.Add(fiska + " 1.6", needPrice(r, 5));
      }
  }

  if (pencilArray) {
    static const char* const kNames[] = {"ПН 600", "ПНЯ 600", "ПН 400", "ПНЯ 400"};
    const std::vector<std::vector<Line>> lines = LinesByColumn(SheetKind::Pencil);
    for (std::size_t r = 0; r < pencilArray->size(); r += 2) {
      if (r + 1 >= pencilArray->size())
        throw CompileError("the pencil-case row " + std::to_string(r + 1) + " has no second row");
      const std::string name = r / 2 < 4 ? kNames[r / 2] : "";
      for (std::size_t c = 1; c < (*pencilArray)[r].size() && c < lines.size(); ++c)
        for (Line line : lines[c]) {
          if (line == kCarcass) {
            out.Add("Корпус универсальный серый " + name, CellPrice(CellAt(*pencilArray, r, 2), "pencilArray", r, 2));
            continue;
          }
          const float first = CellPrice((*pencilArray)[r][c], "pencilArray", r, c);
          const float second = CellPrice(CellAt(*pencilArray, r + 1, c), "pencilArray", r + 1, c);
          const std::string n = TrimEnd(name);
          LineKeys(texts, line, SheetKind::Pencil, name, n,
                   [&](std::initializer_list<std::string_view> pieces, bool ifAbsent) {
                     (void)ifAbsent;
                     std::string key;
                     for (const std::string_view piece : pieces) key.append(piece);
                     out.Add(key, first);
                     out.Add(CompiledPrices::KeyOf(key) + "#1", second);
                   });
        }
    }
  }

  modules(metaboxesArray, SheetKind::Metabox, "metaboxesArray", true);
}

float PriceReaderNrxUpdated::GetModulePrice(const std::string& vendorCode) {
  (void)vendorCode;
  throw std::logic_error("the Nrx updated reader does not price by vendor code");
}

float PriceReaderNrxUpdated::GetModulePrice(const PartsDictionary& parts) {
  const nrx_old::NrxOldWords& w = words;
  if (const std::string* print = router_kit::Find(parts, "Фотопечать"))
    return LookUp("Фасад стандартный универсальный фотопечать " + *print + " МДФ");
  if (const std::string* complex = router_kit::Find(parts, "Комплексный объект")) return LookUp(WithoutComplexMarks(*complex));
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string fiska = Capitalised(w.fiska), brenna = Capitalised(w.brenna), tusvel = Capitalised(w.tusvel);
  const std::vector<std::string> lines = {
      Capitalised(w.velbrik) + " " + Capitalised(w.lorvet), Capitalised(w.velbrik) + " " + Capitalised(w.wendrick),
      Capitalised(w.sorvanta) + " " + Capitalised(w.wendrick), Capitalised(w.velbrik) + " " + Capitalised(w.tammor),
      Capitalised(w.sorvanta) + " " + Capitalised(w.tammor)};
  // Steps 3.1 to 3.5 of a facade with its colour part.
  auto facadeKey = [&](std::string f, const std::string* colour) {
    if (Contains(f, fiska)) f = carcass ? *carcass : std::string();
    bool line = false;
    for (const std::string& l : lines) line = line || Contains(f, l);
    const bool given = colour && !colour->empty();
    if (!line && given && Contains(f, *colour)) f = RemoveAll(f, *colour + " ");
    if (given) {
      const std::string c = Lower(*colour);
      if (Contains(f, brenna) && (c == w.ostrel || c == w.pallith || c == w.dunmere)) f += " " + *colour;
      if (Contains(f, tusvel) && (c == "белый" || c == w.kelvane)) f += " " + *colour;
    }
    return WithoutSides(f);
  };
  const std::string* facade = router_kit::Find(parts, "Фасад");
  const std::string f = facadeKey(facade ? *facade : std::string(), router_kit::Find(parts, "Цвет"));
  float facadePrice = LookUp(f);
  if (const std::string* second = router_kit::Find(parts, "Фасад2")) {
    const std::string f2 = facadeKey(*second, router_kit::Find(parts, "Цвет2"));
    if (!f2.empty()) facadePrice += LookUp(f2 + "#1");
  }
  const float carcassPrice = carcass ? LookUp("Корпус универсальный Серый " + *carcass) : 0.0f;
  const std::string* top = router_kit::Find(parts, "Столешница");
  const float topPrice = top && !top->empty() ? LookUp(LastWord(*top)) : 0.0f;
  const float m = Markup();
  return GetPriceWithMarkup(facadePrice, m) + GetPriceWithMarkup(carcassPrice, m) + GetPriceWithMarkup(topPrice, m);
}

}  // namespace DuduverudIzeriv
