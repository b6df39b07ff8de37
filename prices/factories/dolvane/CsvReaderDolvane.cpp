/*
 * Reads a semicolon-separated price list into pricesDictionary, prices furniture from it and
 * downloads a newer price file. ReadFromPath and SplitString both end in LoadText, which refuses
 * badly encoded text and then tries RewriteInOrder before falling back to ReadAnew; both take
 * their rows from ForEachRow. rowOrder_ holds pointers to entries of pricesDictionary, so code
 * that replaces the table has to make it forget them, as FillDictionary does. The download only
 * saves the file; the table changes when the file is read afterwards.
 */
#include "prices/factories/dolvane/CsvReaderDolvane.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "content/FileInformation.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextCase.h"
#include "engine/core/TextEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/factories/dolvane/CsvExportRavelin.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

namespace rk = router_kit;

namespace {

// U+FFFD in UTF-8, the mark a decoder leaves for bytes it could not read. LoadText refuses a text
// that holds it.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// N(text) of the vendor-code pricing: lower case, trailing white space removed.
std::string N(std::string_view text) { return engine::TextCase::TrimEnd(rk::Lower(text)); }
// Both sides go through N, so case and trailing white space do not count, while leading white
// space does.
bool NContains(std::string_view text, std::string_view part) { return rk::Contains(N(text), N(part)); }
bool NEquals(std::string_view a, std::string_view b) { return N(a) == N(b); }

using Rows = std::vector<const FurniturePriceAndDescription*>;

// Whether a path from the price catalog may be used below a folder: relative, no "..", no drive
// letter, no backslash.
bool IsSafeRelative(const std::string& path) {
  if (path.empty()) return false;
  // The base "/" is only a stand-by: what counts is whether the path resolves at all.
  // DownloadPriceFile resolves it again below the real data folder.
  return engine::Paths::SafeRelativePath("/", path).has_value();
}

// The price of one narrowing (steps 4 and 5 of the vendor-code pricing). `lastFilterEmpty` tells
// whether the last name filter it ran found no row.
float NarrowedPrice(const CsvReaderDolvane& reader, const Rows& candidates, const std::string& word,
                    const std::string& colour, const std::vector<std::string>* elements, bool& lastFilterEmpty,
                    float (*price)(const CsvReaderDolvane&, const FurniturePriceAndDescription&)) {
  // Narrows step by step: first by the word in the description, then by the colour, then by the
  // extra elements. It stops as soon as one row is left, and a step without rows gives 0.
  Rows f;
  for (const auto* row : candidates)
    if (NContains(row->description, word)) f.push_back(row);
  // Set before the first return, so that the caller can tell "no row has the word" from a price
  // that came out as 0.
  lastFilterEmpty = f.empty();
  if (f.empty()) return 0.0f;
  if (f.size() == 1) return price(reader, *f.front());
  Rows q;
  for (const auto* row : f)
    if (NContains(row->color, colour) || NContains(row->description, colour)) q.push_back(row);
  if (q.empty()) return 0.0f;
  if (q.size() == 1) return price(reader, *q.front());
  float result = 0.0f;
  // Several rows fit the colour and only the extra elements could decide between them; without
  // such a list the price stays 0.
  if (elements == nullptr) return result;
  // The elements are matched against all rows with the word, not only those of the colour. Each
  // element that finds a row overwrites the result, so the last one wins.
  for (const std::string& c : *elements) {
    Rows s;
    for (const auto* row : f)
      if (NContains(row->description, c) || NContains(row->color, c)) s.push_back(row);
    // An element counts only when at least two rows hold it; otherwise the result so far is kept.
    if (s.size() < 2) continue;
    // A row with the element in its description goes before one that has it only in its colour.
    const FurniturePriceAndDescription* found = nullptr;
    for (const auto* row : s)
      if (NContains(row->description, c)) {
        found = row;
        break;
      }
    if (found == nullptr)
      for (const auto* row : s)
        if (NContains(row->color, c)) {
          found = row;
          break;
        }
    if (found != nullptr) result = price(reader, *found);
  }
  return result;
}

}  // namespace

void CsvReaderDolvane::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<CsvReaderDolvane>();
  });
}

void CsvExportRavelin::Register() {
  ExelManager::RegisterExporterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<CsvExportRavelin>();
  });
}

void CsvReaderDolvane::ApplySettings(const nlohmann::ordered_json& settings) {
  rk::NeedObject(settings, "the settings of the Dolvane reader");
  auto it = settings.find("wordsForExclude");
  if (it == settings.end() || it->is_null()) return;
  if (!it->is_array()) throw rk::PriceRuleError("wordsForExclude: a list of texts is needed");
  // The words are gathered in a local list first, so a wrong entry throws while the old words are
  // still whole. Rows already read keep their texts; the new words apply from the next load.
  std::vector<std::string> words;
  for (const auto& w : *it) {
    if (!w.is_string()) throw rk::PriceRuleError("wordsForExclude: a list of texts is needed");
    words.push_back(w.get<std::string>());
  }
  wordsForExclude.wordsForExclude = std::move(words);
}

/* READING */

bool CsvReaderDolvane::Read() {
  if (pricesDictionary.empty()) {
    StartTask([]() -> engine::Task { co_await engine::NextFrame(); }());
  }
  return true;
}

// The remembered dialog is only searched for among the open ones and not followed, because it may
// have been closed since.
bool CsvReaderDolvane::EncodingAlertShown() const {
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  if (dialogs == nullptr || alertDiaolog_ == nullptr) return false;
  std::vector<engine::ui::DialogAlert*> open = dialogs->OpenDialogs();
  return std::find(open.begin(), open.end(), alertDiaolog_) != open.end();
}

bool CsvReaderDolvane::SplitString(const std::string& text) { return LoadText(text, false); }

bool CsvReaderDolvane::LoadText(const std::string& text, bool wellFormed) {
  if (text.empty()) {
    engine::Log::Info("Empty file");
    return false;
  }
  // Text from ReadFromPath is already decoded, so only the replacement character is looked for;
  // other text is checked for valid UTF-8 as well. A refusal comes before the table is touched, so
  // the old prices stay.
  if (text.find(kReplacementCharacter) != std::string::npos || (!wellFormed && !engine::TextEncoding::IsValidUtf8(text))) {
    engine::Log::Warning("Dolvane: the price text is not UTF-8, refused");
    // While an earlier alert is still open, a further refusal is only logged.
    if (!EncodingAlertShown()) {
      alertDiaolog_ = engine::ui::DialogManager::ShowAlert(kAlertText, "OK", {}, kAlertTitle);
    }
    return false;
  }
  allModules_.clear();
  // When RewriteInOrder answers false it may already have written over some entries. That does no
  // harm only because ReadAnew then rebuilds the whole table from the same text.
  if (!RewriteInOrder(text, wellFormed)) ReadAnew(text, wellFormed);
  return true;
}

namespace {

// Calls row(fields) for every row of 3 or 4 fields of the text, the excluded words removed from
// them, until it answers false; whether every row was taken. `wellFormed`: a "\r" ending a line
// goes with the line break. A field that holds an excluded word is cleaned into its cell; the
// others stay views of the text.
template <typename Row>
bool ForEachRow(std::string_view text, bool wellFormed, const std::vector<std::string>& words, Row&& row) {
  std::vector<std::string_view> fields;
  // One cell per possible field; rows of other lengths are not cleaned. The views given to row()
  // point into the text or into these cells and hold only during that call.
  std::string cells[4];
  std::string_view rest = text;
  for (;;) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (wellFormed && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    fields.clear();
    std::size_t start = 0;
    for (;;) {
      const std::size_t semicolon = line.find(';', start);
      std::string_view field = line.substr(start, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - start);
      // Empty fields are dropped and the rest move up: "A1;;100;Oak" gives the three fields A1,
      // 100 and Oak.
      if (!field.empty()) fields.push_back(field);
      if (semicolon == std::string_view::npos) break;
      start = semicolon + 1;
    }
    // A row ended by CRLF keeps no "\r" in its last field.
    if (!fields.empty() && fields.back().back() == '\r') {
      fields.back().remove_suffix(1);
      // In "A1;100;Oak;\r" the last field is nothing but the "\r". It has to go, or the row would
      // count four fields instead of three.
      if (fields.back().empty()) fields.pop_back();
    }
    // Lines with any other number of fields, blank ones among them, are skipped without a message.
    if (fields.size() == 3 || fields.size() == 4) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        bool cleaned = false;
        for (const std::string& word : words) {
          if (word.empty()) continue;
          // Each word is searched in what the words before it have left, so the order of the list
          // can matter.
          const std::string_view now = cleaned ? std::string_view(cells[i]) : fields[i];
          if (now.find(word) == std::string_view::npos) continue;
          cells[i] = rk::RemoveAll(now, word);
          cleaned = true;
        }
        if (cleaned) fields[i] = cells[i];
      }
      if (!row(fields)) return false;
    }
    // Tested after the row, so the last line is taken with or without a line break, and a closing
    // line break adds no empty row.
    if (rest.empty()) return true;
  }
}

// The fields come as code, price, description and colour. A row of three has no colour of its own
// and takes the description: "A1;100;Oak" gets the colour "Oak". assign() reuses the memory the
// strings already have.
void WriteRow(FurniturePriceAndDescription& row, const std::vector<std::string_view>& fields) {
  row.price.assign(fields[1]);
  row.description.assign(fields[2]);
  row.color.assign(fields.size() == 4 ? fields[3] : fields[2]);
  row.vendorCode.assign(fields[0]);
}

}  // namespace

bool CsvReaderDolvane::RewriteInOrder(std::string_view text, bool wellFormed) {
  std::vector<RowOrder::Row>& order = rowOrder_.rows;
  // Without a remembered order, or when the number of entries has changed since, the pointers
  // cannot be relied on and the text is read anew.
  if (order.empty() || pricesDictionary.size() != rowOrder_.entries) return false;
  std::string& key = rowOrder_.key;
  std::size_t at = 0;
  const bool same = ForEachRow(text, wellFormed, wordsForExclude.wordsForExclude, [&](const auto& fields) {
    // The normalised code goes into one buffer kept between reads, so comparing the rows needs no
    // new string for each.
    rk::NormTo(fields[0], key);
    if (at < order.size()) {
      const RowOrder::Row& row = order[at];
      if (row.entry->first != key) return false;
      // Only the row that made the entry writes it. A repeated code leaves the texts of its first
      // row alone.
      if (row.first) WriteRow(row.entry->second, fields);
      ++at;
      return true;
    }
    // Every row of the last read came again: the rows that follow are added.
    const auto [entry, added] = pricesDictionary.try_emplace(key);
    if (added) WriteRow(entry->second, fields);
    order.push_back({&*entry, added});
    return true;
  });
  if (!same) return false;
  // The entries of the last read's rows that did not come again go.
  for (std::size_t i = at; i < order.size(); ++i)
    if (order[i].first) {
      key = order[i].entry->first;
      pricesDictionary.erase(key);
    }
  order.resize(std::min(at, order.size()));
  rowOrder_.entries = pricesDictionary.size();
  return true;
}

void CsvReaderDolvane::ReadAnew(std::string_view text, bool wellFormed) {
  // The rows of the table read before are taken apart and their entries written over by the
  // rows read now, so that a price list read again makes no new entry and, while its texts are
  // no longer than the old ones, no new text; what the new list does not take is freed at the end.
  using Entry = decltype(pricesDictionary)::node_type;
  // extract() hands over whole map nodes, so both the entries and the memory of their strings can
  // be used again.
  std::vector<Entry> spare;
  spare.reserve(pricesDictionary.size());
  while (!pricesDictionary.empty()) spare.push_back(pricesDictionary.extract(pricesDictionary.begin()));
  // Room for a row per line at once.
  std::size_t lines = 1;
  // Counts line breaks, starting from 1 for a last line without one: "a\nb" gives 2. Since some
  // lines give no row, this is an upper bound, enough to keep the map from rehashing while it
  // fills.
  for (const char* at = text.data(), *end = at + text.size();
       (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr; ++at)
    ++lines;
  pricesDictionary.reserve(lines);
  std::vector<RowOrder::Row>& order = rowOrder_.rows;
  order.clear();
  order.reserve(lines);
  ForEachRow(text, wellFormed, wordsForExclude.wordsForExclude, [&](const auto& fields) {
    // The first row of a key stays: one look-up, the entry's texts written only when it is new.
    if (spare.empty()) {
      const auto [entry, added] = pricesDictionary.try_emplace(rk::Norm(fields[0]));
      if (added) WriteRow(entry->second, fields);
      order.push_back({&*entry, added});
    } else {
      // A spare node gets the new key while it is outside the map, the only time a key may be
      // changed. If the code is already there, insert() gives the node back and it returns to the
      // spares.
      Entry kept = std::move(spare.back());
      spare.pop_back();
      rk::NormTo(fields[0], kept.key());
      auto placed = pricesDictionary.insert(std::move(kept));
      if (placed.inserted) WriteRow(placed.position->second, fields);
      else spare.push_back(std::move(placed.node));
      // A repeated code is recorded too, pointing to the entry of its first row: "A1;100;Oak" and
      // then "A1;200;Oak" leave the price at 100 and two rows in the order. Pointers to map
      // entries stay valid when the map grows.
      order.push_back({&*placed.position, placed.inserted});
    }
    return true;
  });
  // RewriteInOrder compares this count with the table to notice entries added or removed in
  // between.
  rowOrder_.entries = pricesDictionary.size();
}

std::string CsvReaderDolvane::DecodedFile(const std::string& fileName) {
  // Opened at its end, so that tellg() gives the size and the bytes can be read in one go.
  std::ifstream in(fileName, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot open the price file " + fileName);
  const std::streamoff size = in.tellg();
  if (size < 0) throw std::runtime_error("cannot read the price file " + fileName);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) throw std::runtime_error("cannot read the price file " + fileName);
  return engine::TextEncoding::DecodeCp1251OrBom(bytes);
}

std::string CsvReaderDolvane::GetCSVFileContent(const std::string& fileName) {
  std::string text = DecodedFile(fileName);
  // Each line without its "\r" and followed by a line break, written over the text in place.
  std::size_t write = 0;
  // The old size is kept because the text may be cut and extended inside the loop.
  const std::size_t n = text.size();
  for (std::size_t read = 0; read < n;) {
    std::size_t end = text.find('\n', read);
    if (end == std::string::npos) end = n;
    std::size_t stop = end;
    if (stop > read && text[stop - 1] == '\r') --stop;
    // memmove, because source and target can overlap. write does not pass read, so no unread byte
    // is overwritten.
    if (write != read) std::memmove(text.data() + write, text.data() + read, stop - read);
    write += stop - read;
    // The last line may lack a line break and gets one: "a\r\nb" becomes "a\nb\n".
    if (end < n) text[write] = '\n';
    else text.resize(write), text += '\n';
    ++write;
    read = end + 1;
  }
  text.resize(write);
  return text;
}

bool CsvReaderDolvane::ReadFromPath(const std::string& filepath) {
  std::string text;
  try {
    text = DecodedFile(filepath);
  } catch (const std::exception& e) {
    // A file that cannot be opened or read is logged, and the table keeps its earlier rows.
    engine::Log::Error(std::string("Dolvane: ") + e.what());
    return false;
  }
  // The decoded text is well-formed UTF-8; bytes that did not decode are U+FFFD in it. Its lines
  // are read as GetCSVFileContent gives them: a "\r" ending a line is the line break's.
  return LoadText(text, true);
}

std::string CsvReaderDolvane::ToJson(std::string& routerName) {
  // routerName is an output: whatever the caller passed is replaced by the scene object's name,
  // which also becomes the title.
  routerName = GetSceneObject().GetName();
  JsonPriceData data;
  data.title = routerName;
  data.pricesAndDescriptionsDictionary = pricesDictionary;
  return data.ToJson();
}

void CsvReaderDolvane::FillDictionary(const JsonPriceData& data) {
  // Data without a dictionary empties the table.
  pricesDictionary = data.pricesAndDescriptionsDictionary.value_or(
      std::unordered_map<std::string, FurniturePriceAndDescription>());
  // The assignment replaced the entries the remembered order points to, so it must be forgotten
  // before the next read.
  rowOrder_.Forget();
  allModules_.clear();
}

/* PRICING */

void CsvReaderDolvane::UseVenderCodeAndDescription(bool value) {
  (void)value;
  engine::Log::Error("CsvReaderDolvane: UseVenderCodeAndDescription cannot be set");
  throw std::logic_error("CsvReaderDolvane: setting UseVenderCodeAndDescription is not implemented");
}

float CsvReaderDolvane::RowPrice(const FurniturePriceAndDescription& row) const {
  float price = 0.0f;
  if (!ParseInvariantPrice(row.price, price)) {
    // A price that cannot be parsed counts as 0 with a warning, so one bad row does not stop the
    // pricing.
    engine::Log::Warning("Dolvane: the price \"" + row.price + "\" of " + row.vendorCode + " is no number");
    return 0.0f;
  }
  return price;
}

float CsvReaderDolvane::GetPriceWithMarkup(float price, float markup) { return rk::AddPercentToValue(price, markup); }

float CsvReaderDolvane::GetModulePrice(const std::string& vendorCode) {
  auto it = pricesDictionary.find(rk::Lower(vendorCode));
  if (it == pricesDictionary.end()) return 0.0f;
  // The fraction is cut off, not rounded: 1250.9 gives 1250. No markup is added here, unlike in
  // the two overloads that take parts.
  return static_cast<float>(static_cast<long long>(RowPrice(it->second)));
}

const std::unordered_map<std::string, float>& CsvReaderDolvane::GetAllModulesPrice() {
  // Rebuilt on every call, with fractions and without markup. The returned reference is to this
  // one map, so the next call or load changes what an earlier caller holds.
  allModules_.clear();
  for (const auto& [key, row] : pricesDictionary) allModules_[key] = RowPrice(row);
  return allModules_;
}

float CsvReaderDolvane::GetModulePrice(const PartsDictionary& parts) {
  std::string carcassKey, facadeKey;
  if (const std::string* v = rk::Find(parts, "Корпус")) carcassKey = *v;
  if (const std::string* v = rk::Find(parts, "Фасад")) {
    // The facade's row is found under its name followed by "ФАСАД", with the colour taken out: "Ф1
    // Белый " and the colour "Белый" give "Ф1 ФАСАД".
    facadeKey = *v + "ФАСАД";
    const std::string* colour = rk::Find(parts, "Цвет");
    if (colour != nullptr && !colour->empty() && rk::Contains(facadeKey, *colour))
      facadeKey = rk::RemoveAll(facadeKey, *colour + " ");
  }
  engine::Log::Info(carcassKey + "/" + facadeKey);
  auto keyPrice = [&](const std::string& key) {
    // A missing part and an unknown key both add 0, so one part can be priced without the other.
    // The fraction is cut off before the markup.
    if (key.empty()) return 0.0f;
    auto it = pricesDictionary.find(rk::Norm(key));
    return it == pricesDictionary.end() ? 0.0f : static_cast<float>(static_cast<long long>(RowPrice(it->second)));
  };
  return GetPriceWithMarkup(keyPrice(carcassKey), Markup()) + GetPriceWithMarkup(keyPrice(facadeKey), Markup());
}

float CsvReaderDolvane::GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) {
  if (vendorCodes.empty()) return 0.0f;
  Rows candidates;
  // Codes without a row are passed over. The order of the codes becomes the order of the
  // candidates, which decides later wherever the first match wins.
  for (const std::string& code : rk::Split(vendorCodes, ",")) {
    auto it = pricesDictionary.find(rk::Lower(code));
    if (it != pricesDictionary.end()) candidates.push_back(&it->second);
  }
  // One candidate is its price, with the markup as on the other paths.
  if (candidates.size() == 1) return GetPriceWithMarkup(RowPrice(*candidates.front()), Markup());

  // An empty word means the furniture lacks that part; its narrowing is then not run and its price
  // stays 0.
  const std::string carcassWord = parts.contains("Корпус") ? "КАРКАС" : "";
  const std::string facadeWord = parts.contains("Фасад") ? "ФАСАД" : "";
  std::string carcassColour, facadeColour;
  if (const std::string* v = rk::Find(parts, "Цвет каркаса")) carcassColour = rk::RemoveAll(rk::RemoveAll(*v, ".jpg"), ".png");
  if (const std::string* v = rk::Find(parts, "Цвет")) facadeColour = rk::RemoveAll(*v, ".facadeColor");
  // Kept optional because NarrowedPrice takes a null list as "no extra elements given".
  std::optional<std::vector<std::string>> elements;
  if (const std::string* v = rk::Find(parts, "Добавочные элементы")) elements = rk::Split(*v, ",");
  const std::vector<std::string>* elementList = elements ? &*elements : nullptr;
  auto price = [](const CsvReaderDolvane& r, const FurniturePriceAndDescription& row) { return r.RowPrice(row); };

  // Starts as true, so the carcass colour is also tried when neither narrowing runs.
  bool lastFilterEmpty = true;
  float facadePrice = 0.0f, carcassPrice = 0.0f;
  if (!facadeWord.empty()) facadePrice = NarrowedPrice(*this, candidates, facadeWord, facadeColour, elementList, lastFilterEmpty, price);
  // Runs after the facade, so with both parts present the flag tells about the carcass word.
  if (!carcassWord.empty()) carcassPrice = NarrowedPrice(*this, candidates, carcassWord, carcassColour, elementList, lastFilterEmpty, price);
  if (lastFilterEmpty) {
    Rows e;
    // Here the whole colour or description must equal the carcass colour, and the price is taken
    // only when exactly one row does.
    for (const auto* row : candidates)
      if (NEquals(row->color, carcassColour) || NEquals(row->description, carcassColour)) e.push_back(row);
    if (e.size() == 1) carcassPrice = RowPrice(*e.front());
  }
  const std::string* variant = rk::Find(parts, "Вариант исполнения");
  // The variant is the last resort, tried while either price is still 0. Whichever one that was,
  // the row found sets the carcass price.
  if ((facadePrice == 0.0f || carcassPrice == 0.0f) && variant != nullptr) {
    Rows p;
    for (const auto* row : candidates)
      if (NEquals(row->color, *variant) || NEquals(row->description, *variant)) p.push_back(row);
    if (p.size() >= 2) {
      // Three passes over all candidates, from strict to loose: colour equal to the variant,
      // colour holding it, description holding it. The first hit ends the search.
      const FurniturePriceAndDescription* found = nullptr;
      for (const auto* row : candidates)
        if (NEquals(row->color, *variant)) { found = row; break; }
      if (found == nullptr)
        for (const auto* row : candidates)
          if (NContains(row->color, *variant)) { found = row; break; }
      if (found == nullptr)
        for (const auto* row : candidates)
          if (NContains(row->description, *variant)) { found = row; break; }
      if (found != nullptr) carcassPrice = RowPrice(*found);
    }
  }
  return GetPriceWithMarkup(carcassPrice, Markup()) + GetPriceWithMarkup(facadePrice, Markup());
}

/* THE DOWNLOAD */

void CsvReaderDolvane::LoadAndSavePriceFileFromServer() { StartTask(DownloadPriceFile()); }

// The flag behind `downloaded` is set to true after a complete write and is otherwise left alone,
// so the caller has to start it as false and keep it alive until the task ends.
engine::Task CsvReaderDolvane::DownloadPriceFile(bool* downloaded) {
  if (!IsSafeRelative(localPath) || !IsSafeRelative(url)) {
    engine::Log::Error("Dolvane: the price file path is refused (a relative path below the data folder is needed)");
    co_return;
  }
  const std::filesystem::path root = engine::Paths::PersistentDataPath();
  const std::optional<std::filesystem::path> local = engine::Paths::SafeRelativePath(root, localPath);
  if (!local) {
    engine::Log::Error("Dolvane: the price file path is refused");
    co_return;
  }
  FileInformation info(localPath, url);
  // Both dates must be fetched before CheckUpdate compares them. When it answers true the task
  // ends with the local file as it was.
  co_await info.GetDateFileFromServer();
  info.GetLocalFileDate();
  // Without a server date there is nothing to compare: the file is downloaded.
  if (info.lastModifiedFileOnServer != FileInformation::Date::min() && info.CheckUpdate()) co_return;

  std::string address = HttpConfigController::ResourcesServerAddress();
  while (!address.empty() && address.back() == '/') address.pop_back();
  // Trailing slashes were trimmed above, so exactly one stands between the server address and the
  // path.
  address += "/" + url;
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
  co_await request->SendWebRequest();
  // A failed request ends here, before the old file is removed.
  if (request->HasError()) {
    engine::Log::Info("Error download price file " + request->Error());
    co_return;
  }
  engine::Log::Info("Скачан " + local->string());
  try {
    std::filesystem::create_directories(root / "ExelConfig");
    std::filesystem::create_directories(local->parent_path());
    // A missing file is no error for remove(), so a first download passes through here as well.
    std::filesystem::remove(*local);
    std::ofstream out(*local, std::ios::binary);
    out << request->Text() << '\n';
    // Closing flushes the last bytes, so the check below also catches an error that shows up only
    // then, such as a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + local->string());
    if (downloaded != nullptr) *downloaded = true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Dolvane: ") + e.what());
  }
}

}  // namespace DuduverudIzeriv
