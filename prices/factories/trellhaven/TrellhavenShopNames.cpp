// The Trellhaven router's shop catalog: the naming of each catalog element (its carcasses and
// facades with their names, facades and colours) and the rows of the list in force.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "prices/factories/router/TextFind.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/factories/trellhaven/TrellhavenText.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::FindText;
using router_kit::Json;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;
using router_kit::Words;

using namespace trellhaven_text;

/* THE SHOP CATALOG */

// The naming of a catalog element is done on its name lower-cased and trimmed. One pass over that
// text finds which of the words the passes test it holds; a text cut from it by removing words is
// searched only for the words the name held or that the removals' joins may have made. The rows
// are written over those of the list before the one in force, so that their texts keep their
// storage from import to import.

namespace {

// A set of pairs of neighbouring bytes as a 256-bit sieve (a set that holds more lets more
// through): the pairs of a naming word, or those the removals from a text brought together.
struct PairSieve {
  std::uint64_t bits[4] = {0, 0, 0, 0};
  void Add(char a, char b) {
    const unsigned slot = (static_cast<unsigned char>(a) * 31u + static_cast<unsigned char>(b)) & 0xFFu;
    bits[slot >> 6] |= 1ull << (slot & 63u);
  }
  void AddPairsOf(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) Add(text[i], text[i + 1]);
  }
  // Whether the two sets may share a pair.
  bool Meets(const PairSieve& other) const {
    return ((bits[0] & other.bits[0]) | (bits[1] & other.bits[1]) | (bits[2] & other.bits[2]) |
            (bits[3] & other.bits[3])) != 0;
  }
};

// Word n (from 1) of the text split at single blanks; PriceRuleError when it has fewer.
std::string_view WordOf(std::string_view text, std::size_t n, const char* what) {
  std::size_t start = 0;
  for (std::size_t k = 1; k < n; ++k) {
    const std::size_t blank = FindText(text, " ", start);
    if (blank == std::string_view::npos)
      throw PriceRuleError(std::string(what) + " \"" + std::string(text) + "\" has no word " + std::to_string(n));
    start = blank + 1;
  }
  const std::size_t end = FindText(text, " ", start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The `n` bytes at `in` (at least a word's, at most two words') written at `out` as two moves of a
// word that overlap: its first word and its last.
template <class Word>
inline void CopyHeadAndTail(char* out, const char* in, std::size_t n) {
  Word head, tail;
  std::memcpy(&head, in, sizeof(Word));
  std::memcpy(&tail, in + n - sizeof(Word), sizeof(Word));
  std::memcpy(out, &head, sizeof(Word));
  std::memcpy(out + n - sizeof(Word), &tail, sizeof(Word));
}

// The bytes of `from` written at `out`; the short texts of a row (codes, sizes, colours) are copied
// with two fixed-size moves that overlap, not with a call.
inline void CopyBytes(char* out, std::string_view from) {
  const std::size_t n = from.size();
  const char* in = from.data();
  if (n >= 16) {
    std::memcpy(out, in, n);
  } else if (n >= 8) {
    CopyHeadAndTail<std::uint64_t>(out, in, n);
  } else if (n >= 4) {
    CopyHeadAndTail<std::uint32_t>(out, in, n);
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
  }
}

// The pieces `a`, `b`, `c` one after another written into `text`, into the storage it has (none of
// them is `text`'s own bytes). A row written over mostly gets a text no longer than the one it
// had: its bytes are copied over and its length set, with no call of the string's general
// replacing. (A text is shortened by erase to its end, which sets the length inline; resize is a
// call.)
void SetText(OptText& text, std::string_view a, std::string_view b, std::string_view c) {
  if (!text) text.emplace();
  std::string& s = *text;
  const std::size_t n = a.size() + b.size() + c.size();
  if (n > s.size()) s.resize(n);
  char* out = s.data();
  CopyBytes(out, a);
  CopyBytes(out + a.size(), b);
  CopyBytes(out + a.size() + b.size(), c);
  s.erase(n);
}
// The same of one piece, inline: most texts of a row are one.
[[gnu::always_inline]] inline void SetText(std::string& s, std::string_view a) {
  const std::size_t n = a.size();
  // A longer text (a kept one, shortened by the element before) is assigned: resize would fill
  // the new bytes first.
  if (n > s.size()) {
    s.assign(a);
    return;
  }
  CopyBytes(s.data(), a);
  s.erase(n);
}
[[gnu::always_inline]] inline void SetText(OptText& text, std::string_view a) {
  if (!text) text.emplace();
  SetText(*text, a);
}
// Whether two texts are the same, the short ones (keys, codes) compared byte by byte inline.
inline bool SameShortText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() > 16) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}
// The same of a text that may be absent (absent it makes the row's text absent).
inline void SetOptText(OptText& text, const OptText& value) {
  if (value) SetText(text, std::string_view(*value));
  else text.reset();
}

// Rows written over those a list already holds: the first `count` are written, the others wait
// to be written over (their texts keep their storage) or are dropped by End.
template <class Row>
struct RowsOver {
  std::vector<Row>& rows;
  std::size_t count = 0;
  explicit RowsOver(std::vector<Row>& r) : rows(r) {}
  Row& Next() {
    if (count == rows.size()) rows.emplace_back();
    // The rows written over were last written two imports before and are far from the cache:
    // the row some places on is asked for, and the name text of the one half as far.
    if (count + kAhead < rows.size()) {
      const char* ahead = reinterpret_cast<const char*>(&rows[count + kAhead]);
      for (std::size_t at = 0; at < sizeof(Row); at += 64) __builtin_prefetch(ahead + at, 1);
      if (const OptText& name = rows[count + kAhead / 2].tail.fullName) __builtin_prefetch(name->data(), 1);
    }
    return rows[count++];
  }
  static constexpr std::size_t kAhead = 8;
  void End() { rows.resize(count); }
};

// The words the naming passes test a name for, in the order of NameWords' texts.
enum class NameWord : unsigned {
  Lumo, Line, Stoun, Metallic, Ilvy, Pelsin, Marsk, Halstra, Fendor, Ambrel,
  Mdf, Ldsp, Premier, TwoValves, OneValve, Upper,
  FacadeWord, PremierMark, Decor, UpperMark,
  H577, Quote, BackQuote, Dunvik, H920,
  CorpusWord,
  Count
};
constexpr std::size_t kNameWordCount = static_cast<std::size_t>(NameWord::Count);
static_assert(kNameWordCount <= 64, "a set of naming words is one 64-bit mask");
// The bit of word w in a set of naming words.
constexpr std::uint64_t Bit(NameWord w) { return 1ull << static_cast<unsigned>(w); }

// Which of the naming words a text holds, found in one pass over it: each place is compared only
// with the words whose first, second and fourth bytes are the place's (a word shorter than that
// passes the bytes it lacks).
class NameWords {
 public:
  explicit NameWords(const TrellhavenWords& w)
      : texts_{w.lumo,   "line",   "stoun",   "металлик", w.ilvy,         w.pelsin,       w.marsk,
               w.halstra, w.fendor, w.ambrel, "мдф",      "лдсп",         "премьер",      "2-створчатый",
               "1-створчатый", "верх", "фасад", "(премьер)", "декор",     "(верх)",       "(h=577)",
               "'",      "`",      w.dunvik, "h920",     "корпус"} {
    for (std::size_t i = 0; i < kNameWordCount; ++i) {
      const std::string_view t = texts_[i];
      const std::uint64_t bit = 1ull << i;
      pairs_[i].AddPairsOf(t);
      if (t.empty()) {
        always_ |= bit;  // an empty word is in every text
        continue;
      }
      first_[static_cast<unsigned char>(t[0])] |= bit;
      if (t.size() >= 4) {
        const auto byte = [&t](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(t[k])); };
        triples_[TripleSlot(byte(0) | byte(1) << 8 | byte(3) << 24)] |= static_cast<std::uint32_t>(bit);
      } else {
        short_[static_cast<unsigned char>(t[0])] |= bit;
      }
      for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t at = kLaterBytes[k];
        if (t.size() > at) {
          later_[k][static_cast<unsigned char>(t[at])] |= bit;
        } else {
          for (std::uint64_t& m : later_[k]) m |= bit;
        }
      }
    }
  }
  std::string_view Text(NameWord w) const { return texts_[static_cast<std::size_t>(w)]; }
  // The pairs of neighbouring bytes of word w.
  const PairSieve& PairsOf(NameWord w) const { return pairs_[static_cast<std::size_t>(w)]; }
  // The words `text` holds, bit w for word w; `repeated` (when given) gets the words it holds
  // more than once (an empty word among them).
  std::uint64_t Find(std::string_view text, std::uint64_t* repeated = nullptr) const {
    std::uint64_t found = always_, again = always_;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // The words a place may start, compared byte by byte.
    const auto compare = [&](std::size_t i, std::uint64_t candidates) {
      while (candidates != 0) {
        const auto w = static_cast<unsigned>(__builtin_ctzll(candidates));
        candidates &= candidates - 1;
        const std::string_view t = texts_[w];
        if (t.size() > n - i) continue;
        if (SameBytes(s + i, reinterpret_cast<const unsigned char*>(t.data()), t.size())) {
          again |= found & (1ull << w);
          found |= 1ull << w;
        }
      }
    };
    // The places whose sieved bytes all lie in the text: a place goes on only when its first,
    // second and fourth bytes are those of a word of four bytes or more (few places: the first
    // byte alone passes about every letter of a Cyrillic text), or its first byte is that of a
    // shorter word. The four bytes are read as one word, its low byte the place's first.
    const auto candidatesAt = [&](std::size_t i) {
      std::uint32_t four;
      std::memcpy(&four, s + i, sizeof four);
      return triples_[TripleSlot(four)] | short_[four & 0xFFu];
    };
    std::size_t i = 0;
    // Four places at a time with one test of what they let through (most let nothing).
    for (; i + 3 + kLaterBytes[1] < n; i += 4) {
      const std::uint64_t c0 = candidatesAt(i), c1 = candidatesAt(i + 1), c2 = candidatesAt(i + 2),
                          c3 = candidatesAt(i + 3);
      if ((c0 | c1 | c2 | c3) == 0) continue;
      if (c0 != 0) compare(i, c0);
      if (c1 != 0) compare(i + 1, c1);
      if (c2 != 0) compare(i + 2, c2);
      if (c3 != 0) compare(i + 3, c3);
    }
    for (; i + kLaterBytes[1] < n; ++i)
      if (const std::uint64_t candidates = candidatesAt(i); candidates != 0) compare(i, candidates);
    // The last places: past the text's end any byte passes, and the length test refuses those words.
    for (; i < n; ++i) {
      std::uint64_t candidates = first_[s[i]];
      if (i + kLaterBytes[0] < n) candidates &= later_[0][s[i + kLaterBytes[0]]];
      if (candidates != 0) compare(i, candidates);
    }
    if (repeated) *repeated = again;
    return found;
  }

 private:
  // The bytes after the first that a place is sieved by: in Cyrillic the second is a letter's
  // own byte and the fourth the next letter's.
  static constexpr std::size_t kLaterBytes[2] = {1, 3};
  // Whether the `m` bytes at `a` and `b` are the same: a word of 4 to 16 bytes by the two words
  // (of four or eight bytes) that start and end it, which overlap.
  template <class Word>
  static bool SameHeadAndTail(const unsigned char* a, const unsigned char* b, std::size_t m) {
    Word a0, a1, b0, b1;
    std::memcpy(&a0, a, sizeof(Word));
    std::memcpy(&b0, b, sizeof(Word));
    std::memcpy(&a1, a + m - sizeof(Word), sizeof(Word));
    std::memcpy(&b1, b + m - sizeof(Word), sizeof(Word));
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  static bool SameBytes(const unsigned char* a, const unsigned char* b, std::size_t m) {
    if (m >= 8) {
      if (m > 16) return std::memcmp(a, b, m) == 0;
      return SameHeadAndTail<std::uint64_t>(a, b, m);
    }
    if (m >= 4) return SameHeadAndTail<std::uint32_t>(a, b, m);
    for (std::size_t k = 0; k < m; ++k)
      if (a[k] != b[k]) return false;
    return true;
  }
  // The slot of a place's first, second and fourth bytes (the low, second and high bytes of
  // `four`) in the table of the words of four bytes or more, by those bytes of theirs.
  static constexpr unsigned kTripleBits = 11;
  static unsigned TripleSlot(std::uint32_t four) {
    static_assert(std::endian::native == std::endian::little, "a place's first byte is the low byte of its four");
    return ((four & 0xFF00FFFFu) * 0x9E3779B1u) >> (32 - kTripleBits);
  }
  static_assert(kNameWordCount <= 32, "a slot holds its words in 32 bits");
  std::uint32_t triples_[1u << kTripleBits] = {};
  // The words of fewer than four bytes, by their first byte.
  std::uint64_t short_[256] = {};
  std::array<std::string_view, kNameWordCount> texts_;
  std::array<PairSieve, kNameWordCount> pairs_;
  std::uint64_t first_[256] = {};
  std::uint64_t later_[2][256] = {};
  std::uint64_t always_ = 0;
};

// A text cut from a name by removing words: the words the name held and the pairs of bytes the
// removals brought together. The text is pieces of the name in order, so a word the name lacked
// is in it only across a join, and then holds one of the joined pairs.
struct CutName {
  std::uint64_t held = 0;
  // The words the name may hold more than once: every word unless the finding told.
  std::uint64_t repeated = ~0ull;
  bool joined = false;
  PairSieve joins;

  bool MayHold(const NameWords& words, NameWord w) const {
    if ((held & Bit(w)) != 0) return true;
    return MayBeJoined(words, w);
  }
  // Whether a removal's join may have made word w.
  bool MayBeJoined(const NameWords& words, NameWord w) const {
    const std::string_view t = words.Text(w);
    return joined && t.size() >= 2 && words.PairsOf(w).Meets(joins);
  }
  // Whether the cut text holds word w at most once: the name held it at most once and no join
  // made it.
  bool AtMostOnce(const NameWords& words, NameWord w) const {
    return (repeated & Bit(w)) == 0 && !MayBeJoined(words, w);
  }
};

// Whether the cut text holds word w.
bool Holds(const NameWords& words, const CutName& cut, std::string_view text, NameWord w) {
  return cut.MayHold(words, w) && Contains(text, words.Text(w));
}

// Every occurrence of each word removed in turn, in place, as RemoveAll of each would.
void RemoveWords(std::string& text, CutName& cut, const NameWords& words, std::initializer_list<NameWord> list) {
  for (const NameWord w : list) {
    // The words the text surely lacks are passed over before their texts are looked at.
    if (!cut.MayHold(words, w)) continue;
    const std::string_view what = words.Text(w);
    if (what.empty()) continue;
    std::size_t found = FindText(text, what);
    if (found == std::string_view::npos) continue;
    // A word the text holds once is not searched for after it.
    const bool once = cut.AtMostOnce(words, w);
    // The kept pieces move left over the removed ones; the search goes on in the part not yet
    // moved, so it sees the text as it was.
    std::size_t out = found;
    std::size_t in = found + what.size();
    while (true) {
      found = once ? std::string_view::npos : FindText(text, what, in);
      const std::size_t end = found == std::string_view::npos ? text.size() : found;
      std::memmove(text.data() + out, text.data() + in, end - in);
      if (out > 0 && end > in) {
        cut.joins.Add(text[out - 1], text[out]);
        cut.joined = true;
      }
      out += end - in;
      if (found == std::string_view::npos) break;
      in = found + what.size();
    }
    text.erase(out);
  }
}

// The words a facade text loses before its colour and its codes are read: these first, then (for
// the codes alone) "верх", then the last ones.
void RemoveFacadeFirstWords(std::string& t, CutName& cut, const NameWords& words) {
  using enum NameWord;
  RemoveWords(t, cut, words, {FacadeWord, PremierMark, Decor, OneValve, TwoValves, UpperMark});
}
void RemoveFacadeLastWords(std::string& t, CutName& cut, const NameWords& words) {
  using enum NameWord;
  RemoveWords(t, cut, words, {H577, Quote, BackQuote, Ldsp, Mdf, Dunvik, H920});
}

// The facade collection of a lower-case facade text holding the words `held`, written into `out`
// (a collection named by one of the words into the storage it has).
void FacadeInto(const TrellhavenWords& words, const NameWords& names, std::uint64_t held, OptText& out) {
  const auto has = [held](NameWord w) { return (held & Bit(w)) != 0; };
  if (has(NameWord::Metallic)) {
    out = words.brenna + " металлик";
    return;
  }
  using enum NameWord;
  for (const NameWord w : {Ilvy, Pelsin, Marsk, Halstra, Fendor, Ambrel})
    if (has(w)) return SetText(out, names.Text(w));
  if (has(NameWord::Lumo)) {
    std::string part = words.lumo;
    if (has(NameWord::Line)) part += " line";
    if (has(NameWord::Stoun)) part += " stoun";
    out = std::move(part);
    return;
  }
  out.reset();
}
OptText FacadeOf(const TrellhavenWords& words, const NameWords& names, std::uint64_t held) {
  OptText facade;
  FacadeInto(words, names, held, facade);
  return facade;
}

// The colour of a facade text that lost its words and had its double blanks halved (`t`), for the
// collection `facade`, written into `colour`; `description` names the element in the error of a
// text without brackets. The text need not be trimmed: trimming before and after the halving
// changes neither the text between its brackets (no bracket is white space) nor that text trimmed.
void HalvedColourOf(const TrellhavenWords& words, std::string_view t, const OptText& facade,
                    std::string_view description, std::string& colour) {
  const std::size_t open = FindText(t, "(");
  if (open == std::string::npos)
    throw PriceRuleError("the facade \"" + std::string(description) + "\" names no colour in brackets");
  std::string_view inside = t.substr(open + 1);
  inside = inside.substr(0, FindText(inside, ")"));
  SetText(colour, engine::TextCase::Trim(inside));
  const std::string_view f = facade ? std::string_view(*facade) : std::string_view();
  if (f == words.ambrel) colour = SwapFirstWords(colour);
  if (f == words.marsk && Contains(colour, "орех")) colour = Lower(words.wendrick);
  if (f == words.pelsin) colour = "глянец " + (Contains(colour, "кофе") ? words.coffeeWithMilk : colour);
  if (Contains(f, words.lumo)) {
    if (Contains(f, "line")) colour = "line " + colour;
    if (Contains(f, "stoun")) colour = "stoun " + colour;
  }
}
// The same of a text not yet halved (`t`, trimmed and halved here).
std::string ColourOf(const TrellhavenWords& words, std::string& t, const OptText& facade,
                     std::string_view description) {
  TrimIn(t);
  HalveDoubleBlanksIn(t);
  TrimIn(t);
  std::string colour;
  HalvedColourOf(words, t, facade, description, colour);
  return colour;
}

// What a normalised facade text holding the words `held` says of its rows before its words are
// removed.
struct FacadeFlags {
  TrellhavenFacadeType type = TrellhavenFacadeType::NONE;
  bool premier = false;
  int valves = 0;
  bool upper = false;
};
FacadeFlags FlagsOf(std::uint64_t held) {
  const auto has = [held](NameWord w) { return (held & Bit(w)) != 0; };
  FacadeFlags f;
  f.type = has(NameWord::Mdf)    ? TrellhavenFacadeType::MDF
           : has(NameWord::Ldsp) ? TrellhavenFacadeType::LDSP
                                 : TrellhavenFacadeType::NONE;
  f.premier = has(NameWord::Premier);
  f.valves = has(NameWord::TwoValves) ? 2 : has(NameWord::OneValve) ? 1 : 0;
  f.upper = has(NameWord::Upper);
  return f;
}

// Writes a facade row for each module code of a facade text that lost its words, "верх" with
// them (`t`, cut here, its double blanks halved unless `halved` tells they were; `code` is its
// kept upper-case form).
void AppendFacadeRows(std::string& t, std::string& code, const FacadeFlags& flags, RowsOver<TrellhavenFacade>& rows,
                      bool halved = false) {
  if (!halved) HalveDoubleBlanksIn(t);
  ReplaceByteIn(t, '-', ' ');
  TrimIn(t);
  CutBefore(t, "х");
  CutBefore(t, "*");
  UpperCodesTo(t, code);
  const std::size_t first = rows.count;
  const auto add = [&rows](std::string_view head, std::string_view tail = {}, std::string_view more = {}) {
    SetText(rows.Next().moduleName, head, tail, more);
  };
  const auto w = [&code]() { return WordOf(code, 2, "the facade code"); };
  // Every code of a list holds a "/": a text without one names only its own code. Each code of a
  // list starts with "ШВ": the codes are compared at the places of "ШВ" in the text (searched
  // for when there are more than four).
  const bool slash = FindText(code, "/") != std::string::npos;
  static constexpr std::string_view kHead = "ШВ";
  std::size_t heads[4];
  std::size_t headCount = 0;
  bool manyHeads = false;
  if (slash) {
    for (std::size_t at = FindText(code, kHead); at != std::string::npos; at = FindText(code, kHead, at + 1)) {
      if (headCount == 4) {
        manyHeads = true;
        break;
      }
      heads[headCount++] = at;
    }
  }
  // A code is compared at a head where its byte after "ШВ" and its last byte are there.
  const auto has = [&](std::string_view part) {
    if (manyHeads) return Contains(code, part);
    const std::size_t m = part.size();
    for (std::size_t k = 0; k < headCount; ++k) {
      const std::size_t at = heads[k];
      if (code.size() - at >= m && code[at + kHead.size()] == part[kHead.size()] && code[at + m - 1] == part[m - 1] &&
          std::memcmp(code.data() + at, part.data(), m) == 0)
        return true;
    }
    return false;
  };
  if (has("ШВТ/ШНТ 360")) add("ШВТ 360"), add("ШНТ 360");
  if (has("ШВТ/ШНТ 400")) add("ШВТ 400"), add("ШНТ 400");
  if (has("ШВ/ШН/ШНМ")) {
    const std::string_view size = w();
    add("ШВ ", size), add("ШН ", size), add("ШНМ ", size);
  }
  if (has("ШВ/ШН") && !has("ШВ/ШН/ШНМ") && !has("ШВ/ШН 400/ШНУ")) {
    const std::string_view size = w();
    add("ШВ ", size), add("ШН ", size);
  }
  if (has("ШВ/ШН 400/ШНУ")) add("ШВ 400"), add("ШН 400"), add("ШНУ 850"), add("ШНУ");
  if (has("ШВ/ШВН 400/ШНУ")) add("ШВ 400"), add("ШВН 400"), add("ШНУ 850"), add("ШНУ");
  if (has("ШВБ 200/3")) add("ШВБ 200/3");
  if (has("ШВБУ 200/4")) add("ШВБУ 200/4");
  if (rows.count == first) {
    const std::string_view head = WordOf(code, 1, "the facade code"), size = w();
    add(head, " ", size);
  }
  for (std::size_t i = first; i < rows.count; ++i) {
    TrellhavenFacade& row = rows.rows[i];
    row.amount = 1;
    row.type = flags.type;
    row.valvesNumber = flags.valves;
    row.premier = flags.premier;
    row.isUpper = flags.upper;
  }
}

// Writes the corpus rows of a corpus text `d` holding the words `held` (`t` is a kept text for its
// words).
void AppendCorpusRows(const NameWords& words, std::string_view d, std::uint64_t held, std::string& t,
                      std::string& rest, RowsOver<TrellhavenCorpus2>& rows, std::uint64_t repeated = ~0ull) {
  const bool premier = (held & Bit(NameWord::Premier)) != 0;
  SetText(t, d);
  CutName cut;
  cut.held = held;
  cut.repeated = repeated;
  using enum NameWord;
  RemoveWords(t, cut, words, {CorpusWord, Dunvik, PremierMark, Quote, BackQuote});
  HalveDoubleBlanksIn(t);
  TrimIn(t);
  CutBefore(t, "х");
  CutBefore(t, "*");
  const std::string_view colour = WordOf(t, 1, "the corpus");
  SetText(rest, WordOf(t, 2, "the corpus"));
  ReplaceByteIn(rest, '-', ' ');
  const std::string_view code = WordOf(rest, 1, "the corpus code");
  // A name, with a blank and the size after it when one is given.
  const auto add = [&](std::string_view name, const std::string_view* size) {
    TrellhavenCorpus2& row = rows.Next();
    if (size) SetText(row.name, name, " ", *size);
    else SetText(row.name, name);
    SetText(row.color, colour);
    row.premier = premier;
  };
  if (const std::size_t slash = code.find('/'); slash != std::string_view::npos) {
    const std::string_view second = code.substr(slash + 1);
    const std::string_view size = WordOf(rest, 2, "the corpus code");
    add(code.substr(0, slash), &size);
    add(second.substr(0, second.find('/')), &size);
  } else {
    add(rest, nullptr);
  }
}

}  // namespace

std::vector<TrellhavenCorpus2> TrellhavenRouter2::GetPreparedCorpusesWithNames(const std::string& description) const {
  std::vector<TrellhavenCorpus2> rows;
  RowsOver<TrellhavenCorpus2> into(rows);
  const NameWords names(words);
  std::string t, rest;
  AppendCorpusRows(names, description, names.Find(description), t, rest, into);
  return rows;
}

OptText TrellhavenRouter2::GetPreparedFacade(const std::string& description) const {
  std::string lowered;
  const std::string& d = engine::TextCase::IsLower(description) ? description : (lowered = Lower(description));
  const NameWords names(words);
  return FacadeOf(words, names, names.Find(d));
}

std::string TrellhavenRouter2::GetPreparedColor(const std::string& description, const OptText& facade) const {
  std::string t = Lower(description);
  const NameWords names(words);
  CutName cut;
  cut.held = names.Find(t);
  RemoveFacadeFirstWords(t, cut, names);
  RemoveFacadeLastWords(t, cut, names);
  return ColourOf(words, t, facade, description);
}

std::vector<TrellhavenFacade> TrellhavenRouter2::GetPreparedFacadesWithNames(const std::string& description) const {
  std::string t = Norm(description), code;
  const NameWords names(words);
  CutName cut;
  cut.held = names.Find(t);
  const FacadeFlags flags = FlagsOf(cut.held);
  RemoveFacadeFirstWords(t, cut, names);
  RemoveWords(t, cut, names, {NameWord::Upper});
  RemoveFacadeLastWords(t, cut, names);
  std::vector<TrellhavenFacade> rows;
  RowsOver<TrellhavenFacade> into(rows);
  AppendFacadeRows(t, code, flags, into);
  return rows;
}

void TrellhavenRouter2::SetFromShopJson(const std::optional<HalvorkastenShopPrice>& catalog) {
  if (!catalog) throw PriceRuleError("the shop catalog has no modular kitchens of " + words.dunvik);
  // 1. The corpus and the facade sections, each with every section below it.
  OrderedMap<std::string, const HalvorkastenShopSection*> corpusSections, facadeSections;
  const auto take = [&catalog](OrderedMap<std::string, const HalvorkastenShopSection*>& into, const std::string& key,
                               const HalvorkastenShopSection& section) {
    if (!into.contains(key)) into[key] = &section;
    for (const auto& [below, s] : catalog->GetSections(section))
      if (!into.contains(below)) into[below] = catalog->SECTIONS.Find(below);
  };
  for (const auto& [key, section] : catalog->SECTIONS) {
    const std::string name = Lower(section.NAME.value_or(""));
    if (Contains(name, "корпус")) take(corpusSections, key, section);
    if (Contains(name, "фасад")) take(facadeSections, key, section);
  }
  // 2, 3. A new list of the rows the elements name, written over the rows of the list before the
  // one in force; the list in force stays until every element is read.
  TrellhavenParser2 built;
  built.corpuses = std::move(spareCorpuses_);
  built.facades = std::move(spareFacades_);
  spareCorpuses_.clear();
  spareFacades_.clear();
  built.corpuses.reserve(catalog->ELEMENT.size());
  built.facades.reserve(catalog->ELEMENT.size());
  RowsOver<TrellhavenCorpus2> corpusRows(built.corpuses);
  RowsOver<TrellhavenFacade> facadeRows(built.facades);
  const NameWords names(words);
  std::string description, t, forCodes, code, colour, rest;  // kept from element to element
  OptText facade;
  for (const auto& [key, element] : catalog->ELEMENT) {
    try {
      // The name's forms every pass reads: the normalised text is its own lower case.
      const bool lower =
          router_kit::NormTo(element.NAME ? std::string_view(*element.NAME) : std::string_view(), description);
      float price = 0.0f;
      if (!element.PRICE || !router_kit::ParseDecimal(*element.PRICE, price, true)) {
        price = 0.0f;
        engine::Log::Error("error prise " + element.ID.value_or(""));
      }
      if (!element.QUANTITY || *element.QUANTITY == "0") price = 0.0f;
      const auto inSection = [&element](const HalvorkastenShopSection* s) {
        return s && s->ID && element.SECTION && SameShortText(*s->ID, *element.SECTION);
      };
      std::optional<std::uint64_t> held;
      std::uint64_t repeated = ~0ull;
      const auto heldWords = [&]() {
        if (!held) held = names.Find(description, &repeated);
        return *held;
      };
      // Every field of a row is written: a row written over keeps nothing of the one before.
      const auto tail = [&](TrellhavenTail& row) {
        SetOptText(row.vendorCode, element.ID);
        SetText(row.fullName, description);
        SetText(row.fullColor, std::string_view());
        row.characteristicCode.reset();
        row.unitName.reset();
      };
      for (const auto& [sectionKey, section] : corpusSections) {
        if (!inSection(section)) continue;
        const std::size_t first = corpusRows.count;
        if (lower) {
          const std::uint64_t heldNow = heldWords();  // sets `repeated` too
          AppendCorpusRows(names, description, heldNow, t, rest, corpusRows, repeated);
        } else {
          for (TrellhavenCorpus2& row : GetPreparedCorpusesWithNames(description)) corpusRows.Next() = std::move(row);
        }
        for (std::size_t i = first; i < corpusRows.count; ++i) {
          built.corpuses[i].price = price;
          tail(built.corpuses[i].tail);
        }
      }
      for (const auto& [sectionKey, section] : facadeSections) {
        if (!inSection(section)) continue;
        const std::size_t first = facadeRows.count;
        if (lower) {
          // The colour's text and the codes' text lose the same words but "верх".
          CutName cut;
          cut.held = heldWords();
          cut.repeated = repeated;
          FacadeInto(words, names, cut.held, facade);
          const FacadeFlags flags = FlagsOf(cut.held);
          SetText(t, description);
          RemoveFacadeFirstWords(t, cut, names);
          if (Holds(names, cut, t, NameWord::Upper)) {
            SetText(forCodes, t);
            CutName codesCut = cut;
            RemoveWords(forCodes, codesCut, names, {NameWord::Upper});
            RemoveFacadeLastWords(forCodes, codesCut, names);
            RemoveFacadeLastWords(t, cut, names);
            colour = ColourOf(words, t, facade, description);
            AppendFacadeRows(forCodes, code, flags, facadeRows);
          } else {
            // One text for both, its double blanks halved once.
            RemoveFacadeLastWords(t, cut, names);
            HalveDoubleBlanksIn(t);
            HalvedColourOf(words, t, facade, description, colour);
            AppendFacadeRows(t, code, flags, facadeRows, true);
          }
        } else {
          facade = GetPreparedFacade(description);
          colour = GetPreparedColor(description, facade);
          for (TrellhavenFacade& row : GetPreparedFacadesWithNames(description)) facadeRows.Next() = std::move(row);
        }
        for (std::size_t i = first; i < facadeRows.count; ++i) {
          TrellhavenFacade& row = built.facades[i];
          SetText(row.color, colour);
          row.print.reset();
          SetOptText(row.facadeName, facade);
          row.price = price;
          tail(row.tail);
        }
      }
    } catch (const std::exception& e) {
      // The rows written so far wait for the next import.
      spareCorpuses_ = std::move(built.corpuses);
      spareFacades_ = std::move(built.facades);
      throw PriceRuleError("the shop element " + element.ID.value_or(key) + " (" + element.NAME.value_or("") +
                           "): " + e.what());
    }
  }
  corpusRows.End();
  facadeRows.End();
  // The list in force becomes the one the next import writes over; the new list is indexed at
  // its first pricing.
  spareCorpuses_ = std::move(parser.corpuses);
  spareFacades_ = std::move(parser.facades);
  parser = std::move(built);
  ClearAllModules();
}

}  // namespace DuduverudIzeriv
