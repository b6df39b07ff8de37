// The Nrx router's articles: the vendor code of a part's key (carcass, facade, tabletop), the
// price of a vendor code, and the nomenclature lines of facades, multi-part ones included.
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

namespace {

// One replacement pass can leave a pair behind, so it repeats until none is left: three blanks
// become two, then one.
std::string SingleBlanksOf(std::string text) {
  while (Contains(text, "  ")) text = ReplaceAll(text, "  ", " ");
  return text;
}

std::string Collapsed(std::string_view text) { return router_kit::CollapseWhiteSpace(text); }

// The text without its last blank-separated word, trimmed.
std::string WithoutLastWord(const std::string& text) {
  // A text of one word has no blank after trimming, so nothing is left of it and the answer is
  // empty; "в 600 белый" gives "в 600".
  const std::string trimmed = Trim(text);
  const std::size_t blank = trimmed.rfind(' ');
  return blank == std::string::npos ? std::string() : Trim(trimmed.substr(0, blank));
}
std::string LastWord(const std::string& text) {
  // The counterpart of WithoutLastWord: together they split a text into its closing size or colour
  // and the rest. A blank text gives an empty word.
  const std::vector<std::string> words = router_kit::Words(Trim(text));
  return words.empty() ? std::string() : words.back();
}

}  // namespace

// The name and the vendor code may be missing here; SetArticles decides what happens to such an
// article.
void ReadValue(const router_kit::Json& j, NRXArticleJson& a, const char* what) {
  router_kit::NeedObject(j, what);
  router_kit::ReadMember(j, "name", a.name);
  router_kit::ReadMember(j, "artikul", a.artikul);
  router_kit::ReadMember(j, "units", a.units);
  router_kit::ReadMember(j, "color", a.color);
  router_kit::ReadMember(j, "module", a.module);
  router_kit::ReadMember(j, "collection", a.collection);
  router_kit::ReadMember(j, "price", a.price);
}

// The collection prefixes, put together once from the configured words. SetArticles makes one set
// for the whole list, so the texts are not joined anew for each article.
struct PriceReaderNrxUpdater3::ArticleWords {
  explicit ArticleWords(const NrxWords& w)
      : msFiska("мс " + w.fiska), fiskaWhiteCarcass("мс " + w.fiska + " корпус белый"), kavi20(w.kavi + " 2.0"),
        msNuvra("мс " + w.nuvra), msKavi("мс " + w.kavi), msZoltry("мс " + w.zoltry), hallBravik("прихожая " + w.bravik),
        hallFiska("прихожая " + w.fiska), kaviHall(w.kavi + " прихожая"), msSkelvo("мс " + w.skelvo),
        bedTirvana("кровать " + w.tirvana), msWenzo("мс " + w.wenzo), msJubra("мс " + w.jubra),
        mcJubra("mc " + w.jubra), msStelvar("мс " + w.stelvar), msCrevan("мс " + w.crevan),
        softWhiteSlash(w.softWhite + "/"), slashWhiteEnamel("/" + w.whiteEnamel) {}
  std::string msFiska, fiskaWhiteCarcass, kavi20, msNuvra, msKavi, msZoltry, hallBravik, hallFiska, kaviHall, msSkelvo,
      bedTirvana, msWenzo, msJubra, mcJubra, msStelvar, msCrevan, softWhiteSlash, slashWhiteEnamel;
};

// For a single article; a loop over many should build the prefixes once and call the other
// overload.
std::vector<std::string> PriceReaderNrxUpdater3::ArticleKeys(const NRXArticleJson& a) const {
  return ArticleKeys(a, ArticleWords(words));
}

// Turns an article into the keys it can be found by. The steps run in order without an early
// return: a later match overwrites `single`, and steps 11 and 12 start from what earlier ones left
// there. Once a step has called `add`, the list is the answer and `single` is dropped. A name no
// step knows is its own key.
std::vector<std::string> PriceReaderNrxUpdater3::ArticleKeys(const NRXArticleJson& a, const ArticleWords& p) const {
  const NrxWords& w = words;
  const std::string N = a.name.value_or("");
  const std::string n = Lower(N);
  // `c` is the colour that goes into the keys, without "/2". `cl` is the normalised colour with
  // "/2" kept, as it has to match the text in the name when it is cut out there.
  const std::string c = Trim(RemoveAll(a.color.value_or(""), "/2"));
  const std::string cl = Norm(a.color.value_or(""));
  const std::string m = a.module.value_or("");
  const std::string ml = Lower(m);
  const std::string col = a.collection.value_or("");
  // GetNRXArticle tries the " new" form of a key before the plain one, so the mark must close the
  // key.
  const std::string suffix = Contains(n, "new") ? " new" : "";
  std::string single = N;
  std::vector<std::string> several;
  bool many = false;
  auto add = [&](std::string key) {
    many = true;
    several.push_back(std::move(key));
  };
  // The name is lowered but the word is not, so the configured words have to be in lower case. An
  // empty word counts as absent.
  auto has = [&](const std::string& word) { return !word.empty() && Contains(n, word); };
  // Drops the "ф" that directly follows a size: "600ф" becomes "600" and "601ф" becomes "601".
  auto fixZeros = [](std::string t) { return ReplaceAll(ReplaceAll(t, "0ф", "0"), "01ф", "01"); };

  // 1. Plain facade.
  if (n.starts_with("фасад") && !Contains(n, "торцевой")) {
    if (!Contains(m, "/") || Contains(ml, "пн/пня")) {
      std::string mp = fixZeros(RemoveAll(ml, " ф"));
      // Puts the module into the spelling of the keys: "пт400 ф" has lost its " ф" above and
      // becomes "пт 400" here.
      mp = Trim(RemoveAll(RemoveAll(ReplaceAll(mp, "пт4", "пт 4"), "2цв"), "2ств"));
      single = col + " " + mp + " " + c + suffix;
      if (Contains(n, "00м") || Contains(n, "00 м") || Contains(ml, "сн")) single = ReplaceAll(single, "00", "00м");
    } else {
      // A module with alternatives names its size once, at the end, and each alternative gets it:
      // "В/ВГ 600" gives the keys "в 600" and "вг 600", each between the collection and the
      // colour.
      const std::string size = Trim(RemoveAll(LastWord(m), "2цв"));
      for (const std::string& part : router_kit::Split(m, "/")) {
        const std::vector<std::string> words = router_kit::Words(Trim(part));
        add(Trim(col + " " + fixZeros(Lower(words.front() + " " + size)) + " " + c + suffix));
      }
    }
  }
  // 2. End facade.
  if (n.starts_with("фасад") && Contains(n, "торцевой")) {
    // Spells the module out as the key has it: "фт в450" becomes "фасад торцевой в450".
    const std::string e =
        ReplaceAll(ReplaceAll(ReplaceAll(ml, "фт", "фасад торцевой"), "т4", "т 4"), "пн/пня м", "пенал");
    if (Contains(N, "/")) {
      // Cuts the name down to its list of collections, which needs the module and the colour
      // spelled just as in the name. "фасад а/б торцевой в 450 белый" with the module "ФТ В450"
      // shrinks to "а/б торцевой в450 белый", then to "а/б", and gives one key for "а" and one for
      // "б".
      std::string r = Trim(RemoveAll(Trim(n), "фасад"));
      r = ReplaceAll(ReplaceAll(r, " 4", "4"), "ё", "е");
      r = Trim(RemoveAll(r, Trim(ReplaceAll(ml, "фт", "торцевой"))));
      r = Trim(RemoveAll(r, cl));
      for (const std::string& part : router_kit::Split(r, "/")) add(Trim(part) + " " + e + " " + c);
    } else {
      single = col + " " + e + " " + c;
    }
  }
  // 3. Plank.
  if (n.starts_with("планка")) single = col + " планка " + m + " " + c + suffix;
  // 4. Kitchen carcass.
  if (Contains(n, "кухня") && Contains(n, "корпус")) {
    const std::string s = Trim(RemoveAll(n, "кухня"));
    single = s;
    if (Contains(s, "/")) {
      // The alternatives share the words before the first of them and the colour after the last.
      // "корпус в 600/800 белый" has the colour "белый" and the prefix "корпус в", so the keys are
      // "корпус в 600 белый" and "корпус в 800 белый".
      const std::string colour = LastWord(s);
      const std::vector<std::string> alternatives = router_kit::Split(WithoutLastWord(s), "/");
      const std::string prefix = WithoutLastWord(alternatives.front());
      for (const std::string& alternative : alternatives)
        add(prefix + " " + Trim(RemoveAll(RemoveAll(alternative, prefix), colour)) + " " + colour);
    }
  }
  // 5. Metal support; 6. plastic socle.
  if (Contains(n, "металлическая опора мо")) single = Trim(RemoveAll(n, "металлическая опора"));
  if (Contains(n, "цоколь пластиковый")) single = "цоколь пластиковый " + c;
  // 7, 8. Side panels.
  auto sidePanels = [&](const std::string& what, const std::string& removed, const std::string& keyText) {
    if (!Contains(n, what)) return;
    if (Contains(N, "/")) {
      // Works as for the end facades: what is left is the list of collections. `removed` brings a
      // slash of its own, so it has to go before the split, or its remains would make a further
      // key.
      std::string r = Trim(RemoveAll(Trim(n), what));
      r = Trim(RemoveAll(r, cl));
      r = Trim(RemoveAll(r, removed));
      for (const std::string& part : router_kit::Split(r, "/")) add(Trim(part) + keyText + c);
    } else {
      single = col + keyText + c;
    }
  };
  sidePanels("уб для пеналов", p.softWhiteSlash, " уб для пеналов (боковина пеналов) ");
  sidePanels("уб для антресоли анп", p.slashWhiteEnamel, " уб для антресоли анп ");
  // 9. Tabletop.
  if (Contains(n, "столешница")) {
    // Thickness and side are taken out wherever they stand and put back in a fixed order, the one
    // GetTabletopArticle builds: "столешница дуб 1.0 (38) правая" becomes "столешница дуб 1.0 38
    // правая". A name without "38" counts as 26, and a masculine side ends up feminine.
    std::string t = Trim(RemoveAll(n, "( 38 )"));
    for (const char* word : {"(38)", "правый", "правая", "левый", "левая"}) t = RemoveAll(t, word);
    t = Trim(t);
    single = t + " " + (Contains(N, "38") ? "38" : "26");
    if (Contains(n, "прав")) single += " правая";
    if (Contains(n, "лев")) single += " левая";
  }
  // 10. Bottle holder.
  if (Contains(n, "бутылочница")) single = Trim(ReplaceAll(n, "-ух", "-х"));
  // 11. Fiska carcass.
  if (has(w.fiska) && Contains(n, "корпус")) {
    // The name writes the thickness with a comma, the key with a point: "1,6" becomes "1.6".
    if (Contains(n, "(мп)") && (Contains(N, "1,6") || Contains(N, "2,0")))
      single = w.fiska + " (мп) " + (Contains(N, "1,6") ? "1.6" : "2.0") + " корпус " + c;
    // Reads `single` as the steps before left it. The common prefix is cut off, the rest is split
    // at the slashes, and each piece gets the prefix and the closing colour back.
    if (has(p.msFiska) && Contains(single, "/")) {
      const std::string colour = LastWord(single);
      const std::string rest = Trim(RemoveAll(Lower(WithoutLastWord(single)), p.fiskaWhiteCarcass));
      for (const std::string& part : router_kit::Split(rest, "/"))
        add("мс " + w.fiska + " корпус белый " + Trim(part) + " " + colour);
    }
  }
  // 12. Fiska facade.
  if (has(w.fiska) && Contains(n, "фасад")) {
    std::string set = single;
    if (Contains(n, "комплект") && Contains(n, "(мп)")) {
      // The "_" and "-" fill the places of a thickness or position the name does not give, so the
      // key keeps its shape.
      const std::string thickness = Contains(n, "1,6") ? "1.6" : Contains(n, "2,0") ? "2.0" : "_";
      const std::string position = Contains(n, "верх") ? "верхних" : Contains(n, "ниж") ? "нижних" : "-";
      set = w.fiska + " (мп) " + thickness + " комплект " + position + " фасадов " + c;
    }
    // This collection takes its key from the module and the colour, and the set text above is not
    // used. As with plain facades, alternatives share the last word of the module: "в/н 600" gives
    // "в 600" and "н 600".
    if (has(p.msFiska)) {
      single = "мс " + w.fiska + " фасад " + Trim(m) + " " + c;
      if (Contains(single, "/")) {
        const std::string size = LastWord(m);
        for (const std::string& part : router_kit::Split(WithoutLastWord(m), "/"))
          add("мс " + w.fiska + " фасад " + Trim(part) + " " + size + " " + c);
      }
    } else {
      single = set;
    }
  }
  // 13 to 24. The ready-made sets' collections.
  if (has(p.kavi20)) single = n;
  // The colour moves from wherever it stands in the name to the end, where the look-ups put it.
  // Several of the collections below are handled the same way.
  if (has(p.msNuvra)) single = Collapsed(RemoveAll(n, cl)) + " " + cl;
  // A name with this prefix and " 2.0" also passed the step for `kavi20`; being later, this one
  // decides.
  if (has(p.msKavi)) {
    std::string s = n;
    for (const char* word : {"(мп)", "универсальный", "под тв", "угловой"}) s = RemoveAll(s, word);
    single = Collapsed(s);
  }
  if (has(p.msZoltry)) {
    std::string s = Collapsed(ReplaceAll(RemoveAll(n, cl), ".1/2", ".1")) + " " + cl;
    // The side goes behind the colour, as GetNRXArticle appends the orientation to a finished key.
    for (const char* side : {"правый", "левый"})
      if (Contains(s, side)) s = Collapsed(RemoveAll(s, side)) + " " + side;
    single = s;
    // One article stands for two carcasses: the first key keeps "ман", the second "манс".
    if (Contains(s, "корпус") && Contains(s, "ман/манс")) {
      add(RemoveAll(s, "/манс"));
      add(RemoveAll(s, "ман/"));
    }
  }
  if (has(p.hallBravik)) single = Collapsed(RemoveAll(n, "ве-к")) + " " + cl;
  if (has(p.hallFiska) || has(p.kaviHall) ||
      (has(p.msFiska) && (Contains(n, "дш 67") || Contains(n, "дг 183"))))
    single = Collapsed(n);
  if (has(p.msSkelvo)) single = Collapsed(RemoveAll(n, "(мп)"));
  // The collection word moves to the front and the small size gets its name: "кровать", the word
  // and "2*0.8" become the word, "кровать" and "малогабаритная".
  if (has(p.bedTirvana))
    single = w.tirvana + " " + Collapsed(ReplaceAll(RemoveAll(n, w.tirvana), "2*0.8", "малогабаритная"));
  if (has(p.msWenzo)) single = Collapsed(RemoveAll(n, cl)) + " " + cl;
  if (n.starts_with("ку") && !n.starts_with("кухня")) single = Collapsed(RemoveAll(n, "/2"));
  // The prefix also occurs in Latin letters that look the same as the Cyrillic ones; the key gets
  // the Cyrillic form, so both are found.
  if (has(p.msJubra) || has(p.mcJubra))
    single = Collapsed(ReplaceAll(RemoveAll(n, cl), "mc " + w.jubra, "мс " + w.jubra));
  if (has(p.msStelvar) || has(p.msCrevan)) single = Collapsed(RemoveAll(n, cl));
  return many ? several : std::vector<std::string>{single};
}

// Fills the dictionary from key to vendor code and the one from vendor code to price. Articles are
// taken in list order, and the first to claim a key keeps it.
void PriceReaderNrxUpdater3::SetArticles(const std::vector<NRXArticleJson>& articles) {
  // A dictionary the shop shares is let go of, not emptied.
  if (!nrxArticles || !nrxArticles->empty()) nrxArticles = std::make_shared<OrderedMap<std::string, std::string>>();
  nrxArticles->reserve(articles.size());
  const ArticleWords prefixes(words);
  for (const NRXArticleJson& article : articles) {
    if (!article.name || !article.artikul) {
      engine::Log::Error("[" + RouterName() + "] An article without a name or a vendor code: " +
                         article.name.value_or("") + "::" + article.artikul.value_or(""));
      continue;
    }
    std::vector<std::string> keys;
    // A failure while the keys are made costs this one article; the rest of the list still loads.
    try {
      keys = ArticleKeys(article, prefixes);
    } catch (const std::exception& e) {
      engine::Log::Error("[" + RouterName() + "] " + *article.name + "::" + *article.artikul + ": " + e.what());
      continue;
    }
    for (const std::string& key : keys) {
      // Has to agree with how GetNRXArticle prepares its text: lower case, trimmed, "е" for "ё". A
      // change on one side makes keys unfindable.
      const std::string k = Trim(ReplaceAll(Lower(key), "ё", "е"));
      // Skips the taken key alone; the article's other keys are still tried. Its price is recorded
      // as soon as one of them is free.
      if (nrxArticles->contains(k)) {
        engine::Log::Error(*article.name + "::" + *article.artikul + "::" + keys.back());
        engine::Log::Error("[" + RouterName() + "] The article key \"" + k + "\" is taken already");
        continue;
      }
      (*nrxArticles)[k] = *article.artikul;
      nrxArticlePrice[*article.artikul] = article.price;
    }
  }
}

// The list is read into a local first, so a text that does not parse leaves the articles held
// before in place.
void PriceReaderNrxUpdater3::ArticlesJsonParse(const std::string& json) {
  std::vector<NRXArticleJson> articles;
  try {
    const router_kit::Json parsed = router_kit::ParseJson(json);
    router_kit::ReadValue(parsed, articles, "the article list");
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The article list does not read: " + e.what());
    return;
  }
  SetArticles(articles);
}

// Loads the packed list through the same path as a received one; a missing file is logged and
// changes nothing.
void PriceReaderNrxUpdater3::TestArticlesJson() {
  const std::optional<std::string> text = engine::ReadTextFile(engine::Paths::StreamingAssetsPath() / "nrxArticles.json");
  if (!text) {
    engine::Log::Error("[" + RouterName() + "] No packed article list");
    return;
  }
  ArticlesJsonParse(*text);
}

// Brings the key into the stored spelling and then tries its forms in a fixed order, the first hit
// winning. Two special spellings follow when none of them is known. The answer is empty when
// nothing fits.
std::optional<std::string> PriceReaderNrxUpdater3::GetNRXArticle(const std::string& key, const std::string& orient) const {
  // Without articles no key finds a code: its forms are not made.
  if (!HaveArticles()) return std::nullopt;
  const NrxWords& w = words;
  std::string k = Norm(key);
  // Together these lines turn "п601х850" into "п 601": the number gets its blank and the listed
  // depths fall away, since the stored keys go without them.
  k = ReplaceAll(k, "п601", "п 601");
  for (const char* size : {"х850", "х550", "х600"}) k = RemoveAll(k, size);
  k = ReplaceAll(ReplaceAll(k, "п700", "п 700"), "ё", "е");
  if (Contains(k, w.brenna)) {
    // Within this collection the decor is stored with " глянец" after it. It is added to the first
    // listed decor that lacks it; one that has it already is not doubled.
    for (const std::string* decor : {&w.dunmere, &w.pallith, &w.ostrel})
      if (!decor->empty() && Contains(k, *decor) && !Contains(k, *decor + " глянец")) {
        k = ReplaceAll(k, *decor, *decor + " глянец");
        break;
      }
  }
  auto find = [&](const std::string& candidate) -> std::optional<std::string> {
    const std::string* found = nrxArticles->Find(candidate);
    return found ? std::optional<std::string>(*found) : std::nullopt;
  };
  // The side may be stored in either gender: "правый" is also tried as "правая", "левый" as
  // "левая".
  const std::string feminine = ReplaceAll(orient, "ый", "ая");
  // With the orientation "правый" the order is: key new, key правый new, key правая new, key, key
  // правый, key правая. A " new" article therefore wins over a plain one of the same name.
  std::vector<std::string> candidates{k + " new"};
  if (!orient.empty()) {
    candidates.push_back(k + " " + orient + " new");
    candidates.push_back(k + " " + feminine + " new");
  }
  candidates.push_back(k);
  if (!orient.empty()) {
    candidates.push_back(k + " " + orient);
    candidates.push_back(k + " " + feminine);
  }
  for (const std::string& candidate : candidates)
    if (std::optional<std::string> code = find(candidate)) return code;
  if (!w.blackShagreen.empty() && Contains(k, w.blackShagreen) && Contains(k, "пвс")) {
    // "пвс" is part of "впвс", so the longer code is located first; otherwise the tail would begin
    // one letter late and lose its "в". The tail is respelled to "впс" or "пс" and put after the
    // decor, whose blanks become underscores.
    const std::size_t from = Contains(k, "впвс") ? k.find("впвс") : k.find("пвс");
    const std::string tail = ReplaceAll(ReplaceAll(k.substr(from), "впвс", "впс"), "пвс", "пс");
    if (std::optional<std::string> code = find(ReplaceAll(w.blackShagreen, " ", "_") + " " + tail)) return code;
  }
  if (!w.shelfOak.empty() && Contains(k, w.shelfOak))
    if (std::optional<std::string> code = find(ReplaceAll(k, "корпус универсальный " + w.shelfOak, "открытая полка")))
      return code;
  return std::nullopt;
}

std::optional<std::string> PriceReaderNrxUpdater3::GetNRXArticle(const std::string& ms, const std::string& name,
                                                               const std::string& color) const {
  if (!nrxArticles) return std::nullopt;
  // One composed key is tried, without the " new" and orientation forms of the other overload.
  const std::string* found = nrxArticles->Find(Norm(ms + " " + name + "::" + color));
  return found ? std::optional<std::string>(*found) : std::nullopt;
}

// An empty code costs 0 without a word. An unknown one also costs 0, but leaves a note in the log.
float PriceReaderNrxUpdater3::GetPriceFromAritcles(const std::string& article) const {
  if (article.empty()) return 0.0f;
  if (const float* price = nrxArticlePrice.Find(article)) return *price;
  const std::string note = "price for aritcle not found " + article;
  // While a pricing record is attached, the note goes into its steps as well, so the missing price
  // shows up in the calculation.
  if (pricing_) {
    PricingStep& step = pricing_->steps.emplace_back();
    step.kind = PricingStep::Kind::Note;
    step.name = note;
  }
  engine::Log::Info(note);
  return 0.0f;
}

std::string PriceReaderNrxUpdater3::GetCarcassArticle(const std::string& carcassName) const {
  if (!HaveArticles()) return {};
  std::string s = Lower(carcassName);
  // The abbreviation gets a blank after it: "кмя600" becomes "кмя 600". Where a blank was there
  // already two result, which the next line reduces to one.
  s = ReplaceAll(ReplaceAll(ReplaceAll(s, "кмя", "кмя "), "смя", "смя "), "плк", "плк ");
  s = SingleBlanksOf(s);
  std::optional<std::string> code = GetNRXArticle(s, "");
  // Some carcasses are stored with "/2" at the end, so that form is the second try.
  if (!code || code->empty()) code = GetNRXArticle(s + "/2", "");
  return code.value_or("");
}

// Null for the name, the colour or the orientation gives an empty code, as does a router without
// articles.
std::string PriceReaderNrxUpdater3::GetFacadeArticle(const std::string* facadeName, const std::string* color,
                                                     const std::string* orient) const {
  if (!facadeName || !color || !orient || !HaveArticles()) return {};
  // The colour is added only if the name does not have it yet, whatever the case of its letters;
  // twice in the key it would match nothing.
  std::string f = Contains(Lower(*facadeName), Lower(*color)) ? *facadeName : *facadeName + " " + *color;
  // In this collection the name is looked up as it came, without the added colour.
  if (Contains(*facadeName, "мс " + words->fiska)) f = *facadeName;
  f = SingleBlanksOf(f);
  const std::optional<std::string> code = GetNRXArticle(f, *orient);
  if ((code && !code->empty()) || !Contains(Lower(*facadeName), "ш")) return code.value_or("");
  // Second try without the letter "ш": "к пш 600 белый" is looked up as "к п 600 белый". The
  // colour is cut out first and added back afterwards, because a colour with a "ш" in it would
  // otherwise be damaged.
  const std::string bare = Trim(RemoveAll(RemoveAll(Lower(*facadeName), Norm(*color)), "ш"));
  return GetNRXArticle(SingleBlanksOf(bare + " " + Trim(*color)), *orient).value_or("");
}

std::string PriceReaderNrxUpdater3::GetTabletopArticle(float tableTopWidth, const std::string& tableTopTitle,
                                                       const std::string& tableTopColor,
                                                       const std::string& orient) const {
  if (!HaveArticles()) return {};
  // The width comes in millimetres and the key has metres: 1200 becomes "1.2". Whole metres need
  // ".0" added below, so 2000 becomes "2.0". These quotients are exact, so comparing with ==
  // works. The square corner top has a fixed size text instead.
  const float metres = tableTopWidth / 1000.0f;
  std::string size = ReplaceAll(router_kit::DefaultFloatText(metres), ",", ".");
  if (Contains(tableTopTitle, "850*850"))
    size = "0.85*0.85";
  else if (metres == 1.0f || metres == 2.0f || metres == 3.0f)
    size += ".0";
  // Same order of words as in the tabletop step of ArticleKeys; the two must change together.
  std::string key = "столешница " + tableTopColor + " " + size + " " + (Contains(tableTopTitle, "38") ? "38" : "26");
  // The side enters the key for end tabletops alone, in the feminine form the keys use.
  if (Contains(tableTopTitle, "торцевая"))
    key += " " + (Contains(orient, "прав") ? std::string("правая") : Contains(orient, "лев") ? std::string("левая") : orient);
  return GetNRXArticle(key, "").value_or("");
}

// Finds the first part whose article occurs in the facade name, going through the 900 list before
// the 700 one. The pointer leads into the router's own list, so it is good only as long as that
// list is unchanged.
const ModulePart* PriceReaderNrxUpdater3::GetModulePart(const std::string& facadeName) const {
  if (m900Parts->empty() && m700Parts->empty()) return nullptr;
  const std::string lowered = Lower(facadeName);
  for (const std::vector<ModulePart>* list : {&m900Parts.Value(), &m700Parts.Value()})
    for (const ModulePart& part : *list)
      if (Contains(lowered, Lower(part.article))) return &part;
  return nullptr;
}

// Adds the nomenclature of one facade: a name known to the part lists goes on to the overload for
// parts, another one becomes a single line.
void PriceReaderNrxUpdater3::AddFacadeData(const std::string& facadeName, int amount, float facadePrice,
                                           const std::string& color, const std::string& moduleSystme,
                                           ExportModuleType exportModuleType, const std::string& moduleTag,
                                           const std::string& orient) {
  const std::string lowered = Lower(orient);
  // Whatever the wording, the side becomes "правый", "левый" or nothing. GetNRXArticle relies on
  // the "ый" ending to form the feminine.
  const std::string o = Contains(lowered, "прав") ? "правый" : Contains(lowered, "лев") ? "левый" : "";
  if (const ModulePart* part = GetModulePart(facadeName)) {
    AddFacadeData(part, facadeName, amount, facadePrice, color, moduleSystme, exportModuleType, moduleTag, o);
    return;
  }
  // The line's name in a kept buffer: a line met again makes no text.
  thread_local std::string name;
  name.assign(facadeName).append(" ").append(o);
  AddModuleData(name, amount, facadePrice, color, moduleSystme, exportModuleType, 1, moduleTag,
                GetFacadeArticle(&facadeName, &color, &o));
}

// Adds the lines of a known module part and returns their price; null adds nothing and returns 0.
// A module of one part takes the given amount and facade price, while several parts get a line and
// a price each.
float PriceReaderNrxUpdater3::AddFacadeData(const ModulePart* modPart, const std::string& facadeName, int amount,
                                            float facadePrice, const std::string& color,
                                            const std::string& moduleSystme, ExportModuleType exportModuleType,
                                            const std::string& moduleTag, const std::string& orient) {
  (void)facadeName;
  if (!modPart) return 0.0f;
  auto article = [&](const std::string& key) { return GetNRXArticle(SingleBlanksOf(key), orient).value_or(""); };
  if (modPart->parts.size() == 1) {
    std::string p = modPart->parts[0];
    if (Contains(p, "фасад")) p = RemoveAll(p, "фасад ");
    const std::string s = moduleSystme + " " + p;
    std::string code = article(s + " " + color);
    // The colour is joined after the "ш" is removed, so its own letters stay whole.
    if (code.empty() && Contains(s, "ш")) code = article(RemoveAll(s, "ш") + " " + color);
    // With prices from articles switched on, the facade price handed in is ignored, and a part
    // without a code costs 0.
    const float price = UsePriceFromArticles ? GetPriceFromAritcles(code) : facadePrice;
    AddModuleData(s + " " + orient, amount, price, color, moduleSystme, exportModuleType, 1, moduleTag, code);
    // The price of one piece; the amount went into the line and is not multiplied in here.
    return price;
  }
  float total = 0.0f;
  for (const std::string& p : modPart->parts) {
    const bool named = Contains(p, "фасад");
    const std::string q = RemoveAll(p, "фасад ");
    // A part marked as a facade is listed under the module system, any other under its own name.
    // The price and the first code look-up use the system for both.
    const std::string r = named ? moduleSystme + " " + q : q;
    float price = GetModulePriceByName(moduleSystme + " " + q + " " + color);
    // A price stored without a colour serves when the coloured name has none.
    if (price == 0.0f) price = GetModulePriceByName(moduleSystme + " " + q);
    std::string code = article(moduleSystme + " " + q + " " + color);
    if (code.empty() && Contains(r, "ш")) {
      const std::string bare = RemoveAll(r, "ш");
      // For a facade `bare` already starts with the module system, so it is put in front for the
      // other parts only.
      code = article(named ? bare + " " + color : moduleSystme + " " + bare + " " + color);
    }
    // Replaces the price found by name, even when the article price is 0.
    if (UsePriceFromArticles) price = GetPriceFromAritcles(code);
    AddModuleData((named ? moduleSystme + " " + q : p) + " " + orient, 1, price, color, moduleSystme, exportModuleType,
                  1, moduleTag, code);
    total += price;
  }
  return total;
}

// For callers that want module parts alone: a facade outside the part lists adds no line and
// returns 0, where AddFacadeData would add a plain line.
float PriceReaderNrxUpdater3::AddMultiFacadesData(const std::string& facadeName, int amount, float facadePrice,
                                                  const std::string& color, const std::string& moduleSystme,
                                                  ExportModuleType exportModuleType, const std::string& moduleTag,
                                                  const std::string& orient) {
  const ModulePart* part = GetModulePart(facadeName);
  return part ? AddFacadeData(part, facadeName, amount, facadePrice, color, moduleSystme, exportModuleType, moduleTag,
                              orient)
              : 0.0f;
}

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
