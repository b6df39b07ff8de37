/*
 * Supplies the configurable words: it overlays a settings object on the defaults, gives the
 * kitchen print kits and capitalises a word in UTF-8. Kits builds its default titles from the
 * current words on each call, so settings must be read before it is called for changed words to
 * show in the titles.
 */
#include "prices/factories/nrx/NrxOldWords.h"

#include <initializer_list>
#include <utility>

namespace DuduverudIzeriv::nrx_old {

using router_kit::ReadMember;

std::vector<NrxPrintKit> NrxOldWords::Kits() const {
  // A configured list replaces the six defaults whole; nothing is merged.
  if (!kits.empty()) return kits;
  const std::string h = Capitalised(heskin), m = Capitalised(morvane), a = Capitalised(anselt);
  const std::string prefix = "Комплект фасадов для кухни с фотопечатью ";
  // Titles carry the capitalised words and prints the words as configured, so one changed word
  // alters both.
  return {
      {prefix + "1,6 МДФ  (" + m + ", " + h + ")", "1.6", {heskin, morvane}},
      {prefix + "1,8 МДФ  (" + m + ", " + h + ")", "1.8", {heskin, morvane}},
      {prefix + "2,0 МДФ  (" + m + ", " + h + ", " + a + ")", "2.0", {heskin, morvane, anselt}},
      {prefix + "2,1 МДФ  (" + m + ", " + h + ", " + a + ")", "2.1", {heskin, morvane, anselt}},
      {"Комплект фасадов для кухни " + Capitalised(tavrelYessen) + " 1,8 МДФ ", "1.8", {tavrelYessen}},
      {"Комплект фасадов для кухни " + Capitalised(tavrelYessen) + " 2,0 МДФ ", "2.0", {tavrelYessen}},
  };
}

void ReadValue(const router_kit::Json& j, NrxPrintKit& kit, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "title", kit.title);
  ReadMember(j, "length", kit.length);
  ReadMember(j, "prints", kit.prints);
}

void ReadValue(const router_kit::Json& j, NrxOldWords& w, const char* what) {
  router_kit::NeedObject(j, what);
  // The table pairs each setting name with its field; a new word that is not entered here keeps
  // its default whatever the settings say.
  for (auto [name, field] : std::initializer_list<std::pair<const char*, std::string*>>{
           {"brenna", &w.brenna},     {"quivel", &w.quivel},         {"dorvik", &w.dorvik},
           {"velbrik", &w.velbrik},   {"sorvanta", &w.sorvanta},     {"kimlo", &w.kimlo},
           {"tusvel", &w.tusvel},     {"ravko", &w.ravko},           {"pemmit", &w.pemmit},
           {"lomvey", &w.lomvey},     {"tavrel", &w.tavrel},         {"kostrun", &w.kostrun},
           {"ulvena", &w.ulvena},     {"tirsa", &w.tirsa},           {"fiska", &w.fiska},
           {"pallith", &w.pallith},   {"ostrel", &w.ostrel},         {"dunmere", &w.dunmere},
           {"tammor", &w.tammor},     {"wendrick", &w.wendrick},     {"lorvet", &w.lorvet},
           {"kelvane", &w.kelvane},   {"sorrit", &w.sorrit},         {"wendrickFragment", &w.wendrickFragment},
           {"heskin", &w.heskin},     {"morvane", &w.morvane},       {"anselt", &w.anselt},
           {"tavrelYessen", &w.tavrelYessen}})
    ReadMember(j, name, *field);
  ReadMember(j, "kits", w.kits);
}

std::string Capitalised(const std::string& word) {
  if (word.empty()) return word;
  std::string out = word;
  const auto c = static_cast<unsigned char>(out[0]);
  if (c >= 'a' && c <= 'z') {
    out[0] = static_cast<char>(c - 'a' + 'A');
  } else if (c == 0xD0 && out.size() > 1) {
    const auto d = static_cast<unsigned char>(out[1]);
    // For example, а is D0 B0 and А is D0 90, a step of 0x20 under the same lead byte.
    if (d >= 0xB0 && d <= 0xBF) out[1] = static_cast<char>(d - 0x20);  // а–п
  } else if (c == 0xD1 && out.size() > 1) {
    const auto d = static_cast<unsigned char>(out[1]);
    if (d >= 0x80 && d <= 0x8F) {  // р–я
      // The capitals of this range lie under the other lead byte, so both bytes change: т, D1 82,
      // becomes Т, D0 A2, and "тирса" becomes "Тирса".
      out[0] = static_cast<char>(0xD0);
      out[1] = static_cast<char>(d + 0x20);
    } else if (d == 0x91) {  // ё
      out[0] = static_cast<char>(0xD0);
      out[1] = static_cast<char>(0x81);
    }
  }
  return out;
}

}  // namespace DuduverudIzeriv::nrx_old
