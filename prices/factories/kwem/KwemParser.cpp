/*
 * Reads the Kwem price list from JSON, writes it back, and finds the row of a carcass, facade,
 * tabletop or other module by texts its name contains. A look-up gets the index from Indexed(),
 * narrows the candidates by three-byte pieces of the wanted texts, then tests each candidate in
 * full. The index is made when first needed and again when the rows' address or count has changed.
 * If a row has no fullName there is no index, and the Scan methods walk the list with the same
 * tests, throwing when they must compare such a row. Results point into `modules`.
 */
#include "prices/factories/kwem/KwemParser.h"

#include <atomic>
#include <cstdint>
#include <string_view>

#include "engine/core/TextCase.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Json;
using router_kit::Norm;
using router_kit::PriceRuleError;

namespace {

// Turns a missing text into a PriceRuleError naming the member, so a row without it stops the
// look-up instead of being passed over.
const std::string& Need(const KwemText& text, const char* what) {
  if (!text) throw PriceRuleError(std::string("a Kwem price row has no ") + what);
  return *text;
}

std::string FullName(const KwemModule& m) { return Norm(Need(m.fullName, "fullName")); }

bool InSection(const KwemModule& m, const std::string& section) {
  return m.sectionName && Norm(*m.sectionName) == section;
}

// The carcass form of a size, written into `out` (its storage reused): "600х720" and "600x720"
// read as "600/720".
void FractionKeyTo(const std::string& text, const char* slash, std::string& out) {
  // Only an x directly after a 0 is replaced, the Cyrillic letter first and then the Latin one.
  // The replacement decides what happens to that 0: with "0/" the text "600х720" becomes
  // "600/720", with "/" it becomes "60/720". A size such as "716х396" stays as it is.
  out.assign(text);
  router_kit::ReplaceAllIn(out, "0х", slash);
  router_kit::ReplaceAllIn(out, "0x", slash);
  const std::string_view trimmed = engine::TextCase::Trim(out);
  // The view points into `out` itself, so a separate string is built from it before `out` is
  // overwritten.
  if (trimmed.size() != out.size()) out = std::string(trimmed);
}

// The look-ups' normalised arguments are written into buffers kept per thread, so that a look-up
// of a warm thread makes no new texts; a look-up does not call another while it uses them.
struct LookUpTexts {
  std::string n, c, s, m, key;
};
LookUpTexts& Texts() {
  thread_local LookUpTexts texts;
  return texts;
}

template <class T>
Json Row(const T& value);

// An absent text is written as null, which keeps it distinct from an empty one.
Json TextJson(const KwemText& t) { return t ? Json(*t) : Json(nullptr); }

void ReadSection(const Json& j, KwemSection& s) {
  router_kit::NeedObject(j, "a section");
  router_kit::ReadMember(j, "id", s.id);
  router_kit::ReadMember(j, "name", s.name);
  router_kit::ReadMember(j, "parentId", s.parentId);
}
void ReadProduct(const Json& j, KwemProduct& p) {
  router_kit::NeedObject(j, "a product");
  router_kit::ReadMember(j, "id", p.id);
  router_kit::ReadMember(j, "parentId", p.parentId);
  router_kit::ReadMember(j, "name", p.name);
}
void ReadModule(const Json& j, KwemModule& m) {
  router_kit::NeedObject(j, "a module");
  router_kit::ReadMember(j, "sectionId", m.sectionId);
  router_kit::ReadMember(j, "sectionName", m.sectionName);
  router_kit::ReadMember(j, "productId", m.productId);
  router_kit::ReadMember(j, "parentId", m.parentId);
  router_kit::ReadMember(j, "vendorCode", m.vendorCode);
  router_kit::ReadMember(j, "fullName", m.fullName);
  router_kit::ReadMember(j, "price", m.price);
  router_kit::ReadMember(j, "name", m.name);
  router_kit::ReadMember(j, "color", m.color);
}
void ReadExclusive(const Json& j, KwemMSExlusive& e) {
  router_kit::NeedObject(j, "an exclusive module system");
  router_kit::ReadMember(j, "name", e.name);
  const auto list = j.find("eModules");
  // A system without eModules, or with null there, is kept with an empty list; a value of another
  // type is an error.
  if (list == j.end() || list->is_null()) return;
  if (!list->is_array()) throw PriceRuleError("eModules is not a list");
  for (const Json& m : *list) {
    router_kit::NeedObject(m, "an exclusive module");
    KwemExclusiveModule& read = e.eModules.emplace_back();
    router_kit::ReadMember(m, "name", read.name);
    router_kit::ReadMember(m, "corpus", read.corpus);
    router_kit::ReadMember(m, "facade", read.facade);
  }
}

// Fills `list` from the member `name`. An absent or null member leaves the list empty, any other
// type than an array throws, and each row is read in place into a newly added element, so an error
// in one row ends the whole reading.
template <class T, class Reader>
void ReadList(const Json& j, const char* name, std::vector<T>& list, Reader read) {
  const auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) throw PriceRuleError(std::string(name) + " is not a list");
  list.reserve(it->size());
  for (const Json& row : *it) read(row, list.emplace_back());
}

}  // namespace

std::string KwemTabltopOrientationToString(KwemTabltopOrientation orientation) {
  switch (orientation) {
    case KwemTabltopOrientation::LEFT:
      return "левый";
    case KwemTabltopOrientation::RIGHT:
      return "правый";
    default:
      // Filler for an orientation that is neither left nor right. GetTabletop uses the result as
      // the side a radius row must hold, so such a request finds a row only if its name contains
      // this very text.
      return "тро-ло-ло-ло-ло-ло-ло";
  }
}

std::vector<std::string> KwemParser::DefaultExcludedCorpusCollections() {
  return {"сарвел", "вельтина", "ормизана", "дронна", "лирана"};
}

// Keeps a key without a fraction from taking a row that has one: "шкаф 600" is contained in "шкаф
// 600/720", but the digit after the slash rejects that row. A row such as "дуб/белый" passes, as
// does one ending in its slash. Only the first slash of the name is looked at, and a key with a
// slash of its own passes at once, since containment already compares the fraction.
bool KwemParser::PassesSizeFraction(const std::string& key, const std::string& fullName) {
  if (Contains(key, "/")) return true;
  const std::size_t slash = fullName.find('/');
  if (slash == std::string::npos || slash + 1 >= fullName.size()) return true;
  const char next = fullName[slash + 1];
  return next < '0' || next > '9';
}

// Both arguments must be normalised already. The result points into exlusiveMS and is null when
// the system or the module is not listed.
const KwemExclusiveModule* KwemParser::Exclusive(const std::string& ms, const std::string& moduleName) const {
  if (!exlusiveMS) return nullptr;
  for (const KwemMSExlusive& system : *exlusiveMS) {
    if (!system.name || Norm(*system.name) != ms) continue;
    for (const KwemExclusiveModule& m : system.eModules)
      if (m.name && Norm(*m.name) == moduleName) return &m;
    // The first system of that name decides: a second entry with the same name is not searched,
    // even when the first lacks the module.
    return nullptr;
  }
  return nullptr;
}

/* THE INDEX */

namespace {

// Three-byte pieces of the names to the rows holding them: an open-addressed table of the pieces
// (a power of two long, at most half full) beside their row lists, so that a look-up reads a slot
// or two of one compact array.
class PieceTable {
 public:
  // The rows of the piece, a new empty list when it is new.
  std::vector<std::uint32_t>& operator[](std::uint32_t piece) {
    // Growing comes before probing, because it replaces slots_ and would leave a slot reference
    // dangling. It also keeps at least half of the slots free, which is what ends the probe loops.
    // The first call makes 4096 slots; they double once 2048 pieces are held. The returned list
    // reference lasts only until another new piece is added.
    if ((lists_.size() + 1) * 2 > slots_.size()) Grow();
    Slot& slot = Probe(slots_, shift_, piece);
    if (slot.list == 0) {
      slot.piece = piece;
      lists_.emplace_back();
      slot.list = static_cast<std::uint32_t>(lists_.size());
    }
    return lists_[slot.list - 1];
  }
  // The rows of the piece; null when no row holds it.
  const std::vector<std::uint32_t>* Find(std::uint32_t piece) const {
    // An empty table must be answered here: its mask would wrap around, and shift_ is still 64,
    // which is no valid shift for a 64-bit value.
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(piece, shift_);; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.list == 0) return nullptr;
      if (slot.piece == piece) return &lists_[slot.list - 1];
    }
  }

 private:
  struct Slot {
    std::uint32_t piece = 0;
    std::uint32_t list = 0;  // the list's position + 1; 0 for a free slot
  };
  static std::size_t Hash(std::uint32_t piece, unsigned shift) {
    // The 64-bit product is shifted so that only its top bits remain, as many as the table's
    // length needs: with 4096 slots the shift is 52, leaving 12 bits, a position from 0 to 4095.
    return static_cast<std::size_t>((piece * 0x9E3779B97F4A7C15ull) >> shift);
  }
  // Finds the slot holding the piece or, failing that, the first free one on its path. The table
  // is passed in so that Grow can fill the new one before it replaces the old.
  static Slot& Probe(std::vector<Slot>& slots, unsigned shift, std::uint32_t piece) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = Hash(piece, shift);; i = (i + 1) & mask)
      if (slots[i].list == 0 || slots[i].piece == piece) return slots[i];
  }
  void Grow() {
    // 64 - shift_ is the present number of bits, so one more doubles the table: shift 52 means 12
    // bits, and the next table has 13 bits, or 8192 slots.
    const unsigned bits = slots_.empty() ? 12 : 64 - shift_ + 1;
    std::vector<Slot> next(std::size_t{1} << bits);
    const unsigned shift = 64 - bits;
    // Every slot needs a new place because its position depends on the shift. The row lists do not
    // move, as a slot carries just their number.
    for (const Slot& slot : slots_)
      if (slot.list != 0) Probe(next, shift, slot.piece) = slot;
    slots_ = std::move(next);
    shift_ = shift;
  }

  std::vector<Slot> slots_;
  unsigned shift_ = 64;
  std::vector<std::vector<std::uint32_t>> lists_;
};

}  // namespace

struct KwemParser::Index {
  // With `count` this tells which row storage the index describes. Adding or removing rows makes
  // it stale, but a row edited in place changes neither value, so the old texts would go on being
  // used.
  const KwemModule* storage = nullptr;
  std::size_t count = 0;
  std::uint64_t version = 0;  // never 0, never that of another index
  std::vector<std::string> full;        // per row its normalised fullName
  std::vector<std::int32_t> section;    // per row the number of its normalised sectionName; -1 without one
  std::unordered_map<std::string, std::int32_t> sectionNumbers;
  std::vector<std::vector<std::uint32_t>> sectionRows;  // per section its rows, in list order
  std::vector<bool> sectionHasOneWordRow;                // a row whose name has no blank
  PieceTable pieces;  // three bytes to the rows holding them

  // The rows of a section; null when no row is of it.
  const std::vector<std::uint32_t>* Section(const std::string& normalised, std::int32_t& number) const {
    // On a miss `number` keeps the caller's value; the callers set it to -1 beforehand.
    const auto it = sectionNumbers.find(normalised);
    if (it == sectionNumbers.end()) return nullptr;
    number = it->second;
    return &sectionRows[static_cast<std::size_t>(it->second)];
  }
};

namespace {

using Rows = const std::vector<std::uint32_t>*;
// An empty list for "no row can match". It must differ from a null Rows, which stands for every
// row.
const std::vector<std::uint32_t> kNoRows;

// Packs three bytes into the low 24 bits. The casts to unsigned char matter for Cyrillic UTF-8
// bytes, which are negative where char is signed and would otherwise spread ones over the upper
// bits. A piece may cut a letter in two; that does no harm, as names and wanted texts are cut by
// the same rule.
std::uint32_t Piece(const char* at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(at[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(at[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(at[2]));
}

// The rows that may hold every one of `parts`: the shortest of `rows` (null: every row) and the
// row lists of the parts' three-byte pieces. A row holding a part holds each of its pieces.
template <class Pieces>
Rows Narrow(const Pieces& pieces, Rows rows, std::initializer_list<std::string_view> parts) {
  // The result is only a superset of the answers, so callers must test every condition again. That
  // includes the section: a shorter piece list may replace the section's rows and bring in rows of
  // other sections. A part under three bytes has no piece and narrows nothing, so null can come
  // back when `rows` was null.
  for (const std::string_view part : parts) {
    for (std::size_t i = 0; i + 3 <= part.size(); ++i) {
      const std::vector<std::uint32_t>* holding = pieces.Find(Piece(part.data() + i));
      if (!holding) return &kNoRows;
      if (!rows || holding->size() < rows->size()) rows = holding;
      // With eight candidates or fewer, testing them costs little, so the remaining pieces are not
      // looked up.
      if (rows->size() <= 8) return rows;
    }
  }
  return rows;
}

// Calls `take(row)` for each row of `rows` (null: every row of `count`) in list order until it
// answers true; that row, or SIZE_MAX.
template <class Take>
std::size_t FirstRow(Rows rows, std::size_t count, Take&& take) {
  if (!rows) {
    for (std::size_t i = 0; i < count; ++i)
      if (take(i)) return i;
    return SIZE_MAX;
  }
  // Lists hold row numbers in rising order, so the first hit is the same row that a walk over the
  // whole price list would meet first.
  for (const std::uint32_t i : *rows)
    if (take(i)) return i;
  return SIZE_MAX;
}

bool TrimmedAlready(const std::string& text) { return engine::TextCase::Trim(text).size() == text.size(); }

}  // namespace

const KwemParser::Index* KwemParser::Indexed() const {
  // The usual way out: the index still describes this storage. Rows moved to another address, as
  // in a copied parser, fail the test and are indexed anew.
  if (index_ && index_->storage == modules.data() && index_->count == modules.size()) return index_.get();
  // One row without a name rules out the index. Callers then scan, so the error appears only if
  // the scan has to compare that row.
  for (const KwemModule& m : modules)
    if (!m.fullName) return nullptr;
  // Shared by all parsers and raised before use, so versions start at 1, two indexes never have
  // the same one, and 0 is left to mean "no index".
  static std::atomic<std::uint64_t> versions{0};
  auto index = std::make_shared<Index>();
  index->storage = modules.data();
  index->count = modules.size();
  index->version = ++versions;
  index->full.reserve(modules.size());
  index->section.reserve(modules.size());
  for (std::size_t i = 0; i < modules.size(); ++i) {
    const KwemModule& m = modules[i];
    const std::string& f = index->full.emplace_back(Norm(*m.fullName));
    std::int32_t number = -1;
    if (m.sectionName) {
      // A new section takes the next free number, which is the present length of sectionRows. Both
      // per-section vectors grow together below, so that the number is valid in each.
      const auto [it, added] = index->sectionNumbers.try_emplace(Norm(*m.sectionName),
                                                                 static_cast<std::int32_t>(index->sectionRows.size()));
      if (added) {
        index->sectionRows.emplace_back();
        index->sectionHasOneWordRow.push_back(false);
      }
      number = it->second;
      index->sectionRows[static_cast<std::size_t>(number)].push_back(static_cast<std::uint32_t>(i));
      if (f.find(' ') == std::string::npos) index->sectionHasOneWordRow[static_cast<std::size_t>(number)] = true;
    }
    index->section.push_back(number);
    for (std::size_t at = 0; at + 3 <= f.size(); ++at) {
      std::vector<std::uint32_t>& rows = index->pieces[Piece(f.data() + at)];
      // Rows come in rising order, so comparing with the last entry is enough to keep a row from
      // being listed twice when its name repeats a piece.
      if (rows.empty() || rows.back() != i) rows.push_back(static_cast<std::uint32_t>(i));
    }
  }
  index_ = std::move(index);
  return index_.get();
}

// Tells whether a current index exists without making one, unlike Version(), which builds it when
// it can.
bool KwemParser::IsIndexed() const {
  return index_ && index_->storage == modules.data() && index_->count == modules.size();
}

std::uint64_t KwemParser::Version() const {
  const Index* x = Indexed();
  return x ? x->version : 0;
}

// Used by the scan, while GetCorpus keeps the normalised names ready. Empty entries are skipped,
// since an empty text is part of every name and would exclude all rows.
bool KwemParser::Excluded(const std::string& f) const {
  for (const std::string& collection : excludedCorpusCollections)
    if (!collection.empty() && Contains(f, Norm(collection))) return true;
  return false;
}

/* THE LOOK-UPS */

const KwemModule* KwemParser::GetModule(const std::string& name) const {
  // Here the last matching row answers, not the first as in the other look-ups. The candidates are
  // therefore walked from the end.
  std::string& n = Texts().n;
  router_kit::NormTo(name, n);
  const Index* x = Indexed();
  if (!x) return ScanModule(n);
  const Rows rows = Narrow(x->pieces, nullptr, {n});
  // Null means that the name has under three bytes and could not be narrowed, so every row is
  // tried.
  if (!rows) {
    for (std::size_t i = modules.size(); i-- > 0;)
      if (Contains(x->full[i], n)) return &modules[i];
    return nullptr;
  }
  for (auto it = rows->rbegin(); it != rows->rend(); ++it)
    if (Contains(x->full[*it], n)) return &modules[*it];
  return nullptr;
}

// There is no early return: a later match replaces an earlier one, and a row without a fullName
// throws wherever it stands.
const KwemModule* KwemParser::ScanModule(const std::string& n) const {
  const KwemModule* found = nullptr;
  for (const KwemModule& m : modules)
    if (Contains(FullName(m), n)) found = &m;
  return found;
}

const KwemModule* KwemParser::GetCorpus(const std::string& name, const std::string& color,
                                        const std::string& ms) const {
  LookUpTexts& t = Texts();
  const std::string &n = t.n, &c = t.c, &s = t.s, &key = t.key;
  router_kit::NormTo(name, t.n);
  router_kit::NormTo(color, t.c);
  router_kit::NormTo(ms, t.s);
  // The exclusive table may give this module another carcass name for the module system. That name
  // then replaces the asked one in the key, and the excluded collections no longer apply.
  const KwemExclusiveModule* exclusive = Exclusive(s, n);
  const bool mapped = exclusive && exclusive->corpus;
  FractionKeyTo(mapped ? Norm(*exclusive->corpus) : n, "0/", t.key);
  const Index* x = Indexed();
  if (!x) return ScanCorpus(key, mapped, c);
  std::int32_t number = -1;
  static const std::string corpusSection = Norm(kCorpusSection);
  const Rows section = x->Section(corpusSection, number);
  if (!section) return nullptr;
  const bool baluster = Contains(key, "баляс");
  // The normalised names are remade only when the public list differs from the one they came from.
  // This writes members from a const method without a lock, as Indexed() does, so one parser must
  // not be searched by two threads at once.
  if (excludedSource_ != excludedCorpusCollections) {
    excludedNormalised_.clear();
    for (const std::string& collection : excludedCorpusCollections)
      if (!collection.empty()) excludedNormalised_.push_back(Norm(collection));
    excludedSource_ = excludedCorpusCollections;
  }
  static const std::vector<std::string> kNoneExcluded;
  const std::vector<std::string>& excluded = mapped ? kNoneExcluded : excludedNormalised_;
  const std::size_t row = FirstRow(Narrow(x->pieces, section, {key, c}), modules.size(), [&](std::size_t i) {
    if (x->section[i] != number) return false;
    const std::string& f = x->full[i];
    // The baluster test matters for keys without "баляс": they must not take a baluster row that
    // happens to contain the key and the colour. A key with the word gets only such rows through
    // containment anyway.
    if (!Contains(f, key) || !Contains(f, c) || Contains(f, "баляс") != baluster || !PassesSizeFraction(key, f))
      return false;
    for (const std::string& collection : excluded)
      if (Contains(f, collection)) return false;
    return true;
  });
  return row == SIZE_MAX ? nullptr : &modules[row];
}

const KwemModule* KwemParser::ScanCorpus(const std::string& key, bool mapped, const std::string& c) const {
  const std::string section = Norm(kCorpusSection);
  const bool baluster = Contains(key, "баляс");
  for (const KwemModule& m : modules) {
    // The section is tested before the name is read, so a row of another section without a
    // fullName does not stop this scan.
    if (!InSection(m, section)) continue;
    const std::string f = FullName(m);
    if (Contains(f, "баляс") != baluster || !Contains(f, key) || !Contains(f, c) || !PassesSizeFraction(key, f))
      continue;
    if (!mapped && Excluded(f)) continue;
    return &m;
  }
  return nullptr;
}

const KwemModule* KwemParser::GetFacade(const std::string& name, const std::string& color, const std::string& ms,
                                        const std::string& moduleName) const {
  LookUpTexts& t = Texts();
  const std::string &c = t.c, &s = t.s, &key = t.key;
  router_kit::NormTo(name, t.n);
  router_kit::NormTo(color, t.c);
  router_kit::NormTo(ms, t.s);
  router_kit::NormTo(moduleName, t.m);
  // The exclusive table is asked by the module's name, not by the facade's, because one entry
  // holds both the carcass and the facade of a module.
  const KwemExclusiveModule* exclusive = Exclusive(s, t.m);
  // The two keys treat sizes differently. A name from the exclusive table keeps the zero before
  // the slash, "600х720" giving "600/720"; the asked name loses it, giving "60/720".
  if (exclusive && exclusive->facade)
    FractionKeyTo(Norm(*exclusive->facade), "0/", t.key);
  else
    FractionKeyTo(t.n, "/", t.key);
  const Index* x = Indexed();
  if (!x) return ScanFacade(key, c, s);
  std::int32_t number = -1;
  const Rows section = x->Section(s, number);
  // The rows of the module system's section; without one, the rows whose name holds it.
  const Rows rows = section ? Narrow(x->pieces, section, {key, c}) : Narrow(x->pieces, nullptr, {key, c, s});
  const std::size_t row = FirstRow(rows, modules.size(), [&](std::size_t i) {
    const std::string& f = x->full[i];
    // The same choice as for the candidates: by section number if the system has a section,
    // otherwise by its name inside the row's name.
    if (section ? x->section[i] != number : !Contains(f, s)) return false;
    return Contains(f, key) && Contains(f, c) && PassesSizeFraction(key, f);
  });
  return row == SIZE_MAX ? nullptr : &modules[row];
}

// Rows whose name holds the system are gathered only when no row belongs to its section. A section
// that exists but has no fitting row gives null, with no second attempt.
const KwemModule* KwemParser::ScanFacade(const std::string& key, const std::string& c, const std::string& s) const {
  std::vector<const KwemModule*> rows;
  for (const KwemModule& m : modules)
    if (InSection(m, s)) rows.push_back(&m);
  if (rows.empty())
    for (const KwemModule& m : modules)
      if (Contains(FullName(m), s)) rows.push_back(&m);
  for (const KwemModule* m : rows) {
    const std::string f = FullName(*m);
    if (Contains(f, key) && Contains(f, c) && PassesSizeFraction(key, f)) return m;
  }
  return nullptr;
}

namespace {

// Whether the tabletop row `f` answers; a row without a second word is an error.
bool TabletopRowAnswers(const std::string& f, const std::string& n, const std::string& c, const std::string& size,
                        bool isRadius, const std::string& side) {
  // The second word of the name must equal the size as a whole: for "столешница 3000 дуб" it is
  // "3000", so a size of "300" does not fit although the name contains it. The size is compared as
  // passed, without normalising. The one-word error comes before all tests, so even a row that
  // would not match raises it.
  const std::size_t blank = f.find(' ');
  if (blank == std::string::npos) throw PriceRuleError("the tabletop row \"" + f + "\" has no second word");
  const std::size_t end = f.find(' ', blank + 1);
  const std::string_view second =
      std::string_view(f).substr(blank + 1, end == std::string::npos ? std::string::npos : end - blank - 1);
  if (!Contains(f, n) || second != size || !Contains(f, c)) return false;
  // A radius row must also name its side; a straight request refuses every row with "радиус",
  // which would otherwise fit by name, size and colour.
  if (isRadius) return Contains(f, "радиус") && Contains(f, side);
  return !Contains(f, "радиус");
}

}  // namespace

const KwemModule* KwemParser::GetTabletop(const std::string& sectionName, const std::string& name,
                                          const std::string& color, const std::string& size, bool isRadius,
                                          KwemTabltopOrientation orientation) const {
  const std::string section = Norm(sectionName), n = Norm(name), c = Norm(color);
  const std::string side = KwemTabltopOrientationToString(orientation);
  const Index* x = Indexed();
  std::int32_t number = -1;
  const Rows rows = x ? x->Section(section, number) : nullptr;
  // A section with a row of one word is scanned, so that the error is raised where the scan meets it.
  if (!x || (rows && x->sectionHasOneWordRow[static_cast<std::size_t>(number)]))
    return ScanTabletop(section, n, c, size, isRadius, side);
  // A section that no row has gives null; unlike GetFacade, there is no search by the rows' names.
  if (!rows) return nullptr;
  const std::size_t row = FirstRow(Narrow(x->pieces, rows, {n, c, size}), modules.size(), [&](std::size_t i) {
    return x->section[i] == number && TabletopRowAnswers(x->full[i], n, c, size, isRadius, side);
  });
  return row == SIZE_MAX ? nullptr : &modules[row];
}

const KwemModule* KwemParser::ScanTabletop(const std::string& section, const std::string& n, const std::string& c,
                                           const std::string& size, bool isRadius, const std::string& side) const {
  for (const KwemModule& m : modules)
    if (InSection(m, section) && TabletopRowAnswers(FullName(m), n, c, size, isRadius, side)) return &m;
  return nullptr;
}

const KwemModule* KwemParser::GetKitckenSet(const std::string& name, const std::string& color) const {
  // The names are compared lower-cased, not trimmed: a normalised name holds a text without white
  // space at its ends exactly when the lower-cased one does.
  const Index* x = Indexed();
  // Indexed names have lost the white space at their ends, so a wanted text that begins or ends
  // with some could match only the untrimmed name. Such texts go to the scan.
  if (!x || !TrimmedAlready(name) || !TrimmedAlready(color)) return ScanKitckenSet(name, color);
  const std::size_t row = FirstRow(Narrow(x->pieces, nullptr, {name, color}), modules.size(), [&](std::size_t i) {
    return Contains(x->full[i], name) && Contains(x->full[i], color);
  });
  return row == SIZE_MAX ? nullptr : &modules[row];
}

// Only the row's name is lower-cased. The arguments are compared as passed, so the caller must
// give them in lower case.
const KwemModule* KwemParser::ScanKitckenSet(const std::string& name, const std::string& color) const {
  for (const KwemModule& m : modules) {
    const std::string f = router_kit::Lower(Need(m.fullName, "fullName"));
    if (Contains(f, name) && Contains(f, color)) return &m;
  }
  return nullptr;
}

const KwemModule* KwemParser::GetModuleBySection(const std::string& sectionName, const std::string& name) const {
  // Without a colour the empty text is passed, which restricts nothing, and an unknown section
  // gives null instead of a search by name.
  return ScanModuleBySection(Norm(sectionName), Norm(name), std::string(), false);
}

const KwemModule* KwemParser::GetModuleBySection(const std::string& sectionName, const std::string& name,
                                                 const std::string& color, const std::string& size) const {
  std::string n = Norm(name);
  // Only the size is cut out, not the blanks beside it: "шкаф 600" with size "600" leaves "шкаф ",
  // so a row must have a blank after that word. If the size held the slash, the key no longer has
  // one, and the fraction test then refuses rows with a fraction.
  if (!size.empty()) n = router_kit::RemoveAll(n, size);
  return ScanModuleBySection(Norm(sectionName), n, Norm(color), true);
}

const KwemModule* KwemParser::ScanModuleBySection(const std::string& section, const std::string& n,
                                                  const std::string& c, bool fallBack) const {
  if (const Index* x = Indexed()) {
    std::int32_t number = -1;
    const Rows rows = x->Section(section, number);
    // `fallBack` decides about an unknown section: either nothing is found, or the rows whose name
    // contains the section's text are searched.
    if (!rows && !fallBack) return nullptr;
    const Rows narrowed = rows ? Narrow(x->pieces, rows, {n, c}) : Narrow(x->pieces, nullptr, {n, c, section});
    const std::size_t row = FirstRow(narrowed, modules.size(), [&](std::size_t i) {
      const std::string& f = x->full[i];
      if (rows ? x->section[i] != number : !Contains(f, section)) return false;
      return Contains(f, n) && Contains(f, c) && PassesSizeFraction(n, f);
    });
    return row == SIZE_MAX ? nullptr : &modules[row];
  }
  // Reached only without an index. It gathers the rows by the same choice, section first and names
  // second, and then applies the same tests in list order.
  std::vector<const KwemModule*> rows;
  for (const KwemModule& m : modules)
    if (InSection(m, section)) rows.push_back(&m);
  if (rows.empty() && fallBack)
    for (const KwemModule& m : modules)
      if (Contains(FullName(m), section)) rows.push_back(&m);
  for (const KwemModule* m : rows) {
    const std::string f = FullName(*m);
    if (Contains(f, n) && Contains(f, c) && PassesSizeFraction(n, f)) return m;
  }
  return nullptr;
}

Json KwemParser::ToJson() const {
  Json out = Json::object();
  Json s = Json::array();
  for (const KwemSection& row : sections)
    s.push_back(Json{{"id", row.id}, {"name", TextJson(row.name)},
                     {"parentId", row.parentId ? Json(*row.parentId) : Json(nullptr)}});
  Json p = Json::array();
  for (const KwemProduct& row : products)
    p.push_back(Json{{"id", row.id}, {"parentId", row.parentId}, {"name", TextJson(row.name)}});
  Json m = Json::array();
  for (const KwemModule& row : modules)
    m.push_back(Json{{"sectionId", row.sectionId}, {"sectionName", TextJson(row.sectionName)},
                     {"productId", row.productId}, {"parentId", row.parentId},
                     {"vendorCode", TextJson(row.vendorCode)}, {"fullName", TextJson(row.fullName)},
                     {"price", row.price}, {"name", TextJson(row.name)}, {"color", TextJson(row.color)}});
  // Stays null when the list has no exclusive table, so that FromJson can tell this from an empty
  // one. excludedCorpusCollections is not written, nor does FromJson read it.
  Json e = nullptr;
  if (exlusiveMS) {
    e = Json::array();
    for (const KwemMSExlusive& system : *exlusiveMS) {
      Json list = Json::array();
      for (const KwemExclusiveModule& em : system.eModules)
        list.push_back(Json{{"name", TextJson(em.name)}, {"corpus", TextJson(em.corpus)}, {"facade", TextJson(em.facade)}});
      e.push_back(Json{{"name", TextJson(system.name)}, {"eModules", std::move(list)}});
    }
  }
  out["sections"] = std::move(s);
  out["products"] = std::move(p);
  out["modules"] = std::move(m);
  out["exlusiveMS"] = std::move(e);
  return out;
}

KwemParser KwemParser::FromJson(const Json& json) {
  router_kit::NeedObject(json, "the Kwem price list");
  // One of the three lists must be present, even if null or empty, so that some other JSON object
  // is not taken for an empty price list. exlusiveMS alone is not enough.
  if (!json.contains("modules") && !json.contains("sections") && !json.contains("products"))
    throw PriceRuleError("the text has none of the Kwem price list's members");
  KwemParser parser;
  ReadList(json, "sections", parser.sections, ReadSection);
  ReadList(json, "products", parser.products, ReadProduct);
  ReadList(json, "modules", parser.modules, ReadModule);
  if (const auto it = json.find("exlusiveMS"); it != json.end() && !it->is_null()) {
    // The table is created before its rows are read, so an empty list gives an empty table, while
    // null or an absent member leaves it unset.
    parser.exlusiveMS.emplace();
    ReadList(json, "exlusiveMS", *parser.exlusiveMS, ReadExclusive);
  }
  return parser;
}

}  // namespace DuduverudIzeriv
