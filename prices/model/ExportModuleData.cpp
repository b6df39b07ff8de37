/*
 * Builds the texts of priced lines and of parts without a price. GetTitle is the centre for priced
 * lines: it rewrites the name and remembers both source and result, and ToString goes through it,
 * so even printing a line can change its name. For missing parts, Key identifies an entry for
 * removal and GetNameWithType supplies the wording of the report.
 */
#include "prices/model/ExportModuleData.h"

#include <charconv>
#include <cmath>

#include "engine/core/TextCase.h"

namespace DuduverudIzeriv {
namespace {

std::string Lower(std::string_view text) { return engine::TextCase::ToLower(text); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The shortest text that reads back as the same number ("1500", "2.5").
std::string NumberText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Trim(std::string_view text) { return std::string(engine::TextCase::Trim(text)); }

}  // namespace

const char* ExportModuleTypeName(ExportModuleType type) {
  switch (type) {
    case ExportModuleType::Tabletop: return "Tabletop";
    case ExportModuleType::TabletopModule: return "TabletopModule";
    case ExportModuleType::Facade: return "Facade";
    case ExportModuleType::FacadeSide: return "FacadeSide";
    case ExportModuleType::Carcass: return "Carcass";
    case ExportModuleType::Penal: return "Penal";
    case ExportModuleType::ModuleSystem: return "ModuleSystem";
    case ExportModuleType::Set: return "Set";
    case ExportModuleType::Cornise: return "Cornise";
    case ExportModuleType::Other: return "Other";
    case ExportModuleType::TabletopTH: return "TabletopTH";
  }
  return "Other";
}

// A facade named "Milan" in colour "White" becomes "Фасад Milan White". On the next call the name
// equals the stored title, so the work starts from "Milan" again; with the colour now "Red" it
// gives "Фасад Milan Red" rather than piling up both colours.
std::string ExportModuleData::GetTitle() {
  // A name nobody changed since the last title is that title: start again from its source.
  const bool titled = !title_.empty() && name == title_;
  const std::string source = titled ? titleSource_ : name;
  // An empty source returns before anything is stored, leaving the name and the remembered title
  // alone.
  if (source.empty()) return {};
  const std::string n = Trim(source);
  const std::string lowerName = Lower(source);
  std::string result;
  switch (exportModuleType) {
    case ExportModuleType::Tabletop:
      // The size is written as a whole number, so 600.4 gives "600мм"; a zero size leaves the size
      // out.
      if (size != 0.0f)
        result = n + " " + color + " " + std::to_string(static_cast<long long>(std::nearbyint(size))) + "мм";
      else
        result = n + " " + color;
      break;
    case ExportModuleType::TabletopModule:
      result = n + "мм " + color + " " + NumberText(size) + "мм";
      break;
    case ExportModuleType::Facade:
      result = Contains(lowerName, "фасад") || Contains(lowerName, "планка") ? n : "Фасад " + n;
      // The colour is added only when the title lacks it in any letter case; an empty colour
      // counts as contained, so no trailing blank appears.
      if (!Contains(Lower(result), Lower(color))) result += " " + color;
      break;
    case ExportModuleType::FacadeSide:
      result = Contains(lowerName, "фасад торцевой") ? source : "Фасад торцевой " + source;
      break;
    default:
      result = n;
      break;
  }
  titleSource_ = source;
  title_ = result;
  name = result;
  return result;
}

std::string ExportModuleData::ToString() {
  // The title is taken first because it also updates the name and its remembered source.
  const std::string title = GetTitle();
  return title + ":" + std::to_string(amount) + ":" + moduleSystem + ":" + color + ":" + NumberText(price) + ":" +
         ExportModuleTypeName(exportModuleType) + ":" + vendorCode;
}

std::string ExportModuleData::RemoveModuleSystemNameFromName() const {
  if (moduleSystem.empty()) return name;
  const std::string part = Lower(moduleSystem);
  // An empty part would match at every position without erasing anything, and the loop below would
  // not end.
  if (part.empty()) return name;
  std::string result = name;
  // The search resumes where the text was cut, so a match formed across the cut can stay: removing
  // "ab" from "aabb" leaves "ab".
  for (std::size_t at = result.find(part); at != std::string::npos; at = result.find(part, at)) result.erase(at, part.size());
  return result;
}

const std::string& NotFoundItemPrice::Key() {
  // Once built, the key stays fixed even if the name, colour or module system changes afterwards.
  if (key.empty()) key = name + color + moduleSystem;
  return key;
}

std::string NotFoundItemPrice::GetNameWithType() const {
  // The kind is looked for in the lower-cased name, so "Фасад Milan" is not given a second prefix.
  const auto withKind = [this](std::string_view kind) {
    return Contains(Lower(name), kind) ? name : std::string(kind) + " " + name;
  };
  switch (exportModuleType) {
    case ExportModuleType::Facade: return withKind("фасад");
    case ExportModuleType::Carcass: return withKind("корпус");
    default: return name;
  }
}

std::string NotFoundItemPrice::ToString() const {
  return GetNameWithType() + " " + color + " " + (size == "0" ? std::string() : size);
}

void NotFoundItmesPrice::RemoveByKey(const std::string& key) {
  // Comparing through Key() also fills in the missing keys of the parts passed on the way. When
  // two parts share a key, the later one stays.
  for (auto it = notFoundedElements.begin(); it != notFoundedElements.end(); ++it)
    if (it->Key() == key) {
      notFoundedElements.erase(it);
      return;
    }
}

std::string NotFoundItmesPrice::ToString() const {
  std::string text;
  for (const NotFoundItemPrice& element : notFoundedElements) text += element.ToString() + "\n";
  return text;
}

}  // namespace DuduverudIzeriv
