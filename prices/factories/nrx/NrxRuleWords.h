#pragma once
// What the Nrx router's module rules share: the texts they read of a module's parts (trimmed,
// lower-cased, capitalised, tabletop names without their letters) and the collection words in
// the forms the rules compare (PriceReaderNrxUpdater3::RuleWords).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TextCase.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/factories/router/RouterRegex.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

namespace nrx_rule_text {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::ReplaceAll;
using router_kit::Trim;

inline std::string Capital(const std::string& word) {
  if (word.empty()) return word;
  const auto c0 = static_cast<unsigned char>(word[0]);
  if (c0 < 0x80) {
    std::string s = word;
    if (c0 >= 'a' && c0 <= 'z') s[0] = static_cast<char>(c0 - 'a' + 'A');
    return s;
  }
  if (word.size() < 2) return word;
  const auto c1 = static_cast<unsigned char>(word[1]);
  unsigned code = ((c0 & 0x1Fu) << 6) | (c1 & 0x3Fu);
  if (code >= 0x430 && code <= 0x44F) code -= 0x20;
  else if (code == 0x451) code = 0x401;
  else return word;
  std::string s;
  s += static_cast<char>(0xC0 | (code >> 6));
  s += static_cast<char>(0x80 | (code & 0x3F));
  return s + word.substr(2);
}

// The value lower-cased and trimmed; the empty text for an absent or empty key.
inline std::string LowerTrim(const PartsDictionary& parts, std::string_view key) {
  const std::string* v = router_kit::Find(parts, key);
  return v && !v->empty() ? Trim(Lower(*v)) : std::string();
}

inline std::string ValueOr(const PartsDictionary& parts, std::string_view key) {
  const std::string* v = router_kit::Find(parts, key);
  return v ? *v : std::string();
}

// Present with a value whose lower case does not say the part is absent (lowered into a kept
// buffer: the test makes no text).
inline bool Present(const PartsDictionary& parts, std::string_view key) {
  const std::string* v = router_kit::Find(parts, key);
  if (!v) return false;
  thread_local std::string lowered;
  engine::TextCase::ToLower(*v, lowered);
  return !Contains(lowered, "отсутствует");
}

inline std::string OrientationWord(const PartsDictionary& parts) {
  const std::string* v = router_kit::Find(parts, "Ориентация");
  if (!v || v->empty()) return {};
  const std::string o = Lower(*v);
  return Contains(o, "прав") ? "правый" : Contains(o, "лев") ? "левый" : "";
}

inline std::string DoubleBlanksToSingle(std::string text) {
  while (Contains(text, "  ")) text = ReplaceAll(text, "  ", " ");
  return text;
}

inline const router_kit::RouterRegex& TabletopNamePattern() {
  static const router_kit::RouterRegex pattern("[a-zа-я()_]*");
  return pattern;
}

// The text without what TabletopNamePattern matches. A text of ASCII and the Cyrillic block
// (U+0400–U+047F) alone is done byte by byte: the case-blind pattern takes there the Latin
// letters, "(", ")", "_" and А–я, no "Ё" or "ё"; any other text goes to the pattern itself.
inline std::string WithoutTabletopLetters(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      const bool taken = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '(' || c == ')' || c == '_';
      if (!taken) out.push_back(text[i]);
      ++i;
      continue;
    }
    if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
      const auto d = static_cast<unsigned char>(text[i + 1]);
      if (d >= 0x80 && d <= 0xBF) {
        const unsigned code = ((c & 0x1Fu) << 6) | (d & 0x3Fu);
        if (code < 0x410 || code > 0x44F) out.append(text, i, 2);
        i += 2;
        continue;
      }
    }
    return TabletopNamePattern().ReplaceAll(text, "");
  }
  return out;
}

inline int NeedInt(const std::string& text, const char* what) {
  int value = 0;
  if (!router_kit::ParseInt(text, value)) throw router_kit::PriceRuleError(std::string(what) + " is no number: " + text);
  return value;
}

}  // namespace nrx_rule_text

struct PriceReaderNrxUpdater3::RuleWords {
  // The words they were made of, in the order of Sources.
  std::vector<std::string> of;
  std::string fiska, velbrik, sorvanta, brenna, tusvel, dorvik, tamsk, lomvey, vornet, plaster;
  // Velbrik's and Sorvanta's special facade lines.
  std::string specials[5];
  // Sorvanta's enamel facades, as the lower-cased facade name holds them.
  std::string whiteEnamel, greyEnamel;

  static std::array<const std::string*, 15> Sources(const NrxWords& w) {
    return {&w.fiska,  &w.velbrik, &w.sorvanta, &w.lorvet, &w.wendrick, &w.tammor, &w.brenna,    &w.tusvel,
            &w.dorvik, &w.tamsk,   &w.lomvey,   &w.vornet, &w.plaster,  &w.enamel, &w.greyEnamel};
  }
  bool MadeOf(const NrxWords& w) const {
    const auto sources = Sources(w);
    if (of.size() != sources.size()) return false;
    for (std::size_t i = 0; i < sources.size(); ++i)
      if (std::string_view(of[i]) != std::string_view(*sources[i])) return false;
    return true;
  }
};

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
