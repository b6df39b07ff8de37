/*
 * Turns the texts of a module's parts dictionary into the codes, sizes and flags by which the
 * older Brisko calculators look up prices. A carcass code is first brought to the price list's
 * spelling, then kept in two forms: one for the price lookup and one for the variant lists. The
 * collection names come from the settings and steer one of the renames, so settings belong before
 * preparation.
 */
#include "prices/factories/brisko/BriskoOlderBase.h"

#include <algorithm>
#include <cmath>

#include "prices/factories/router/RouterJson.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

using router_kit::ReplaceAll;

void BriskoOlderBase::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Brisko router");
  // Both names are read into copies, so a throw at the second leaves both fields unchanged.
  std::string venla = venlaName, saffrin = saffrinName;
  router_kit::ReadMember(settings, "venlaName", venla);
  router_kit::ReadMember(settings, "saffrinName", saffrin);
  venlaName = std::move(venla);
  saffrinName = std::move(saffrin);
}

BriskoOlderBase::PreparedModule BriskoOlderBase::PrepareModule(const PartsDictionary& parts) const {
  PreparedModule m;
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string* system = router_kit::Find(parts, "Модульная система");
  const std::string* colour = router_kit::Find(parts, "Цвет");
  if (!carcass || !system || !colour) {
    m.code = m.rawCode = m.collection = "default";
    return m;
  }
  m.priced = true;
  m.collection = router_kit::Trim(router_kit::RemoveAll(*system, "Кухня"));
  std::string code = *carcass;
  // This rename needs the collection found above: outside Saffrin, "пдш(2)я 600" becomes "пдш2я
  // 600".
  if (code == "пдш(2)я 600" && m.collection != saffrinName) code = "пдш2я 600";
  if (code == "шня1 400") code = "шня(1) 400";
  else if (code == "шня3 300") code = "шня(3) 300";
  else if (code == "шня3 400") code = "шня(3) 400";
  else if (code == "шня3 800") code = "шня(3) 800";
  else if (code == "шня4 400") code = "шня(4) 400";
  // Kept before the signs are replaced, because VariantOf compares whole codes: its lists hold
  // "шну 800х800", not "шну 800*800".
  m.rawCode = code;
  m.code = ReplaceAll(ReplaceAll(ReplaceAll(code, "х", "*"), "x", "*"), "X", "*");
  return m;
}

bool BriskoOlderBase::ReadTabletopPart(const std::string& value, TabletopRequest& request) {
  const std::vector<std::string> fields = router_kit::Split(value, "|");
  if (fields.size() != 3) return false;
  request.thickness = router_kit::Contains(fields[0], "38") ? 38 : router_kit::Contains(fields[0], "26") ? 26 : 0;
  request.colour = router_kit::Trim(fields[1]);
  int whole = 0;
  if (router_kit::ParseInt(fields[2], whole)) {
    request.length = whole;
    return true;
  }
  // A length the program wrote with a fraction is taken at its nearest whole millimetre.
  float decimal = 0.0f;
  // The bound keeps the rounded length within int. On false, thickness and colour are already
  // written, so the answer must be checked first.
  if (!router_kit::ParseDecimal(fields[2], decimal, true) || std::fabs(decimal) > 1e9f) return false;
  request.length = static_cast<int>(std::lround(decimal));
  return true;
}

BriskoOlderBase::Variant BriskoOlderBase::VariantOf(const std::string& rawCode) const {
  const auto in = [&rawCode](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), rawCode) != list.end();
  };
  Variant v;
  v.angular = in(angular800X800DownModules);
  v.left = in(left300DownModules);
  v.right = in(right300DownModules);
  return v;
}

}  // namespace DuduverudIzeriv
