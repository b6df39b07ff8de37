// The Dolvane CSV reader: rows and fields, excluded words, the refused texts (empty, not UTF-8,
// with the alert shown once), files in cp1251 with and without a byte-order mark, the vendor-code
// pricing with its facade and carcass narrowing, the key pricing, the envelope round trip, the
// download into the persistent folder and its refused paths; and the Ravelin exporter.

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/TextEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/factories/dolvane/CsvExportRavelin.h"
#include "prices/factories/dolvane/CsvReaderDolvane.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

// gtest builds the fixture anew for each test, so the reader's table, markup and excluded words
// start fresh every time. The dialog manager is reached through a global instance, so open alerts
// could outlive a test; the destructor hides them, and the next test can again count from zero.
class DolvaneReaderTest : public net_testing::NetFixture {
 protected:
  DolvaneReaderTest() { reader = engine::SceneObject::Create("Dolvane")->AddComponent<CsvReaderDolvane>(); }
  ~DolvaneReaderTest() override {
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  // Binary mode keeps "\r" and "\n" exactly as given. In text mode some platforms would turn "\n"
  // into "\r\n" and spoil the line-end cases. An existing file is truncated, so one path can be
  // reused for several contents.
  void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  // Counts every open dialog, whatever its kind, so a test that expects 0 or 1 must not leave
  // another one open. No manager counts as no dialogs.
  int OpenAlerts() {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? static_cast<int>(dialogs->OpenDialogs().size()) : 0;
  }

  // Not deleted by the fixture; the component belongs to the scene object made in the constructor.
  CsvReaderDolvane* reader = nullptr;
  testing_support::TempDir dir;
};

TEST_F(DolvaneReaderTest, RowsOfThreeAndFourFieldsMakeTheTableFirstKeyWins) {
  reader->wordsForExclude.wordsForExclude = {"[акция]"};
  // Six rows are valid or nearly so, and three entries come out. " a1 " is trimmed and lowercased
  // to "a1", which is already taken, so its 200 is ignored. "C3" has six fields and "only;two" has
  // two, so neither makes an entry. That leaves a1, b2 and d4.
  ASSERT_TRUE(reader->Read("A1;100;Шкаф КАРКАС;белый\n a1 ;200;Другой\nB2;50;;дуб\nC3;1;2;3;4;5\nonly;two\r\nD4;70;Полка [акция]\r\n"));
  ASSERT_EQ(reader->pricesDictionary.size(), 3u);
  const auto& a = reader->pricesDictionary.at("a1");
  EXPECT_EQ(a.price, "100");
  // Only the key is lowercased; the entry keeps the code as the text spells it.
  EXPECT_EQ(a.vendorCode, "A1");
  EXPECT_EQ(a.color, "белый");
  // The empty field is dropped: three fields, the colour is the description.
  EXPECT_EQ(reader->pricesDictionary.at("b2").description, "дуб");
  EXPECT_EQ(reader->pricesDictionary.at("b2").color, "дуб");
  // CRLF: no "\r" in the last field; the excluded word removed.
  EXPECT_EQ(reader->pricesDictionary.at("d4").description, "Полка ");
  // Only the word itself is cut. The blank before it stays, so "Полка [акция]" becomes "Полка " in
  // the colour too, which a three-field row takes from the description.
  EXPECT_EQ(reader->pricesDictionary.at("d4").color, "Полка ");
}

TEST_F(DolvaneReaderTest, RefusedTextsKeepTheTable) {
  ASSERT_TRUE(reader->Read("A1;100;Шкаф\n"));
  // An empty text is refused with a plain log line and no alert, unlike the encoding refusals
  // below.
  EXPECT_FALSE(reader->Read(""));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Empty file"));
  EXPECT_EQ(OpenAlerts(), 0);
  // Bytes that are not UTF-8, and the replacement character they decode to: refused with the alert,
  // shown once while it stays open.
  EXPECT_FALSE(reader->Read("A1;\xC0\xE1;x\n"));
  EXPECT_EQ(OpenAlerts(), 1);
  EXPECT_TRUE(reader->EncodingAlertShown());
  // These three bytes are valid UTF-8 for U+FFFD, so a validity check alone would let them
  // through. They are refused because the character marks text that was already lost in an earlier
  // decoding.
  EXPECT_FALSE(reader->Read("B;1;\xEF\xBF\xBD\n"));
  EXPECT_EQ(OpenAlerts(), 1);
  ASSERT_EQ(reader->pricesDictionary.size(), 1u);
  // The table read before the refusals still answers. The explicit std::string selects the lookup
  // by a single key, and "A1" finds the entry stored as "a1".
  EXPECT_EQ(reader->GetModulePrice(std::string("A1")), 100.0f);
  // Closed, the next such text shows it again.
  engine::ui::DialogManager::InstanceOrNull()->HideAll();
  EXPECT_FALSE(reader->Read("B;1;\xEF\xBF\xBD\n"));
  EXPECT_EQ(OpenAlerts(), 1);
}

TEST_F(DolvaneReaderTest, FilesAreCp1251UnlessAByteOrderMarkSaysOtherwise) {
  // "Шкаф" in cp1251, CRLF rows.
  const std::string cp1251 = "A1;100;\xD8\xEA\xE0\xF4\r\nB2;5,5;\xD1\xF2\xEE\xEB\r\n";
  WriteFile(dir.Path() / "plain.csv", cp1251);
  // The literal is split after the mark because "A1" are hex digits and would otherwise be taken
  // into the \xBF escape.
  WriteFile(dir.Path() / "bom.csv", "\xEF\xBB\xBF" "A1;100;Шкаф\r\nB2;5.5;Стол\r\n");
  // The length of 14 is given because the text holds zero bytes, at which a plain C string would
  // end: 2 bytes of mark, 10 for "A1;7;" and 2 for "Ш" (U+0428, low byte first). The pieces are
  // split so that "\0" followed by a digit isn't read as one octal escape.
  WriteFile(dir.Path() / "utf16.csv", std::string("\xFF\xFE" "A\0" "1\0" ";\0" "7\0" ";\0" "\x28\x04", 14));
  for (const char* file : {"plain.csv", "bom.csv"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(CsvReaderDolvane::GetCSVFileContent((dir.Path() / file).string()), "A1;100;Шкаф\nB2;" +
              std::string(file[0] == 'p' ? "5,5;Стол\n" : "5.5;Стол\n"));
    ASSERT_TRUE(reader->ReadFromPath((dir.Path() / file).string()));
    EXPECT_EQ(reader->pricesDictionary.at("a1").description, "Шкаф");
    // Both decimal signs give the same number: "5,5" from the cp1251 file and "5.5" from the
    // other.
    EXPECT_FLOAT_EQ(reader->GetAllModulesPrice().at("b2"), 5.5f);
  }
  // The last row has no line break in the file, yet the content comes back with "\n" after it.
  EXPECT_EQ(CsvReaderDolvane::GetCSVFileContent((dir.Path() / "utf16.csv").string()), "A1;7;Ш\n");
  EXPECT_FALSE(reader->ReadFromPath((dir.Path() / "missing.csv").string()));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "missing.csv"));
}

// Reading replaces the whole table, so what an earlier text left must not show in the result. A
// new reader given only the second text serves as the reference.
TEST_F(DolvaneReaderTest, ATextReadOverAnotherGivesTheTableAFreshReaderGives) {
  reader->wordsForExclude.wordsForExclude = {"[акция]"};
  const std::string first = "A1;100;Шкаф КАРКАС;белый\nB2;50;Полка\nC3;70;Стол обеденный раздвижной;дуб сонома\n";
  const std::pair<const char*, std::string> cases[] = {
      {"the same keys, new prices and longer texts",
       "A1;110;Шкаф КАРКАС распашной двухдверный;белый глянец\nB2;55;Полка\nC3;75;Стол;дуб\n"},
      {"fewer rows", "B2;51;Полка навесная\n"},
      {"more rows", first + "D4;10;Тумба;венге\nE5;20;Комод [акция]\n"},
      {"a key met twice: the first row stays", "B2;1;Первая\n b2 ;2;Вторая\nA1;3;Шкаф\n"},
      {"other keys only", "X9;9;Зеркало;серебро\n"},
  };
  for (const auto& [name, second] : cases) {
    SCOPED_TRACE(name);
    // Every case starts by reading the first text again, so its outcome doesn't depend on the case
    // before it.
    ASSERT_TRUE(reader->Read(first));
    ASSERT_TRUE(reader->Read(second));
    auto* fresh = engine::SceneObject::Create("Dolvane")->AddComponent<CsvReaderDolvane>();
    // The reference needs the same excluded words. Without them "Комод [акция]" would keep the
    // word in the new reader only, and the tables would differ for a reason unrelated to
    // rereading.
    fresh->wordsForExclude.wordsForExclude = reader->wordsForExclude.wordsForExclude;
    ASSERT_TRUE(fresh->Read(second));
    EXPECT_EQ(reader->pricesDictionary, fresh->pricesDictionary);
    EXPECT_EQ(reader->GetAllModulesPrice(), fresh->GetAllModulesPrice());
  }
}

// Longer sequences, aimed at rows and entries falling out of step. The text "twice" has three rows
// but two entries, since " a1 " repeats "A1"; following it with A1, D4, B2 keeps three rows but
// needs three entries. The reverse case goes from three entries to two, and c3 has to disappear.
TEST_F(DolvaneReaderTest, EveryTextOfASequenceGivesTheTableAFreshReaderGives) {
  reader->wordsForExclude.wordsForExclude = {"[акция]"};
  const std::string abc = "A1;100;Шкаф КАРКАС;белый\nB2;50;Полка\nC3;70;Стол;дуб\n";
  const std::string twice = "A1;1;Шкаф\n a1 ;2;Другой\nB2;3;Полка\n";
  struct Case {
    const char* name;
    std::vector<std::string> texts;
  };
  // A text whose lines make no rows is still accepted by Read, unlike an empty one, and it
  // replaces the table just as any other text does.
  const std::vector<Case> cases = {
      {"the same text again", {abc, abc, abc}},
      {"new prices, then the first text", {abc, "A1;1;Шкаф;белый\nB2;2;Полка навесная\nC3;3;Стол;дуб\n", abc}},
      {"a key met twice in both texts", {twice, "A1;4;Шкаф\nA1;5;Другой\nB2;6;Полка\n"}},
      {"a repeat replaced by a new key", {twice, "A1;4;Шкаф\nD4;5;Тумба\nB2;6;Полка\n"}},
      {"a new key replaced by a repeat", {abc, "A1;4;Шкаф\nB2;5;Полка\nA1;6;Другой\n"}},
      {"rows added after the same rows, then fewer", {abc, abc + "D4;10;Тумба;венге\nE5;20;Комод [акция]\n", "A1;7;Шкаф\n"}},
      {"the keys in another order", {abc, "C3;70;Стол;дуб\nA1;100;Шкаф КАРКАС;белый\nB2;50;Полка\n"}},
      {"a key changed in the middle", {abc, "A1;100;Шкаф\nX9;9;Зеркало\nC3;70;Стол\n", abc}},
      {"rows that are no rows between the same rows", {abc, "A1;100;Шкаф\nonly;two\n\nB2;50;Полка\nC3;1;2;3;4;5\nC3;70;Стол\n"}},
      {"a text without rows, then the rows", {abc, "only;two\n", abc}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A separate reader for each case, so its state comes from that case's texts alone.
    auto* read = engine::SceneObject::Create("Dolvane")->AddComponent<CsvReaderDolvane>();
    read->wordsForExclude.wordsForExclude = reader->wordsForExclude.wordsForExclude;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      SCOPED_TRACE("text " + std::to_string(i));
      ASSERT_TRUE(read->Read(c.texts[i]));
      auto* fresh = engine::SceneObject::Create("Dolvane")->AddComponent<CsvReaderDolvane>();
      fresh->wordsForExclude.wordsForExclude = reader->wordsForExclude.wordsForExclude;
      ASSERT_TRUE(fresh->Read(c.texts[i]));
      // Compared after every text and not just the last, so a wrong table in the middle can't be
      // hidden by a later read that happens to repair it.
      EXPECT_EQ(read->pricesDictionary, fresh->pricesDictionary);
    }
  }
}

TEST_F(DolvaneReaderTest, ATableEmptiedOrSetAnewIsReadAnew) {
  const std::string text = "A1;100;Шкаф\nB2;50;Полка\n";
  ASSERT_TRUE(reader->Read(text));
  // The address is kept to tell an entry that was rewritten from one that was erased and inserted
  // again. It is valid only while the entry lives, so it isn't used after ClearPrices.
  const FurniturePriceAndDescription* entry = &reader->pricesDictionary.at("b2");
  ASSERT_TRUE(reader->Read("A1;110;Шкаф\nB2;55;Полка\n"));
  EXPECT_EQ(&reader->pricesDictionary.at("b2"), entry) << "the same keys are written into their entries";
  EXPECT_EQ(reader->pricesDictionary.at("b2").price, "55");
  // Clearing destroys the entries that later reads would otherwise write into. The same text must
  // then build them again.
  reader->ClearPrices();
  ASSERT_TRUE(reader->Read(text));
  EXPECT_EQ(reader->pricesDictionary.size(), 2u);
  JsonPriceData data;
  // The dictionary is optional and has to be given a value before it is dereferenced below.
  data.pricesAndDescriptionsDictionary.emplace();
  // As many entries as the text has rows: the entries the last read made are gone all the same.
  (*data.pricesAndDescriptionsDictionary)["c3"] = FurniturePriceAndDescription("7", "Стол", "Стол", "C3");
  (*data.pricesAndDescriptionsDictionary)["b2"] = FurniturePriceAndDescription("8", "Полка", "Полка", "B2");
  reader->FillDictionary(data);
  ASSERT_TRUE(reader->Read(text));
  EXPECT_EQ(reader->pricesDictionary.size(), 2u);
  // The filled table held c3 and b2, two entries for a text of two rows. Comparing sizes alone
  // would miss the change, so the test checks that c3 is gone and a1 is back.
  EXPECT_EQ(reader->pricesDictionary.count("c3"), 0u);
  EXPECT_EQ(reader->pricesDictionary.at("a1").price, "100");
}

// ReadFromPath and the pair GetCSVFileContent plus Read must build the same table, whatever stray
// carriage returns the bytes hold. The cases state no expected fields, only that both ways agree.
TEST_F(DolvaneReaderTest, AFileReadsAsTheTextOfItsContentDoes) {
  // Line ends of every kind, in cp1251 ("Шкаф" is \xD8\xEA\xE0\xF4).
  const std::pair<const char*, std::string> files[] = {
      {"crlf", "A1;100;\xD8\xEA\xE0\xF4\r\nB2;5;x;\r\n"},
      {"two carriage returns", "A1;100;\xD8\xEA\xE0\xF4;\xE4\xF3\xE1\r\r\nB2;5;x\r\r\n"},
      {"no line break at the end", "A1;100;\xD8\xEA\xE0\xF4\nB2;5;x\r"},
      {"a carriage return inside a row", "A1;1\r0;\xD8\xEA\r\xE0\xF4\nB2;5;\r;y\r\n"},
      {"a carriage return alone in the last field", "A1;100;\xD8\xEA\xE0\xF4;\r\r\n"},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const std::filesystem::path path = dir.Path() / "rows.csv";
    WriteFile(path, bytes);
    ASSERT_TRUE(reader->ReadFromPath(path.string()));
    auto* fromText = engine::SceneObject::Create("Dolvane")->AddComponent<CsvReaderDolvane>();
    ASSERT_TRUE(fromText->Read(CsvReaderDolvane::GetCSVFileContent(path.string())));
    EXPECT_EQ(reader->pricesDictionary, fromText->pricesDictionary);
    // Two empty tables would also compare equal, so this makes sure that rows were really read.
    EXPECT_FALSE(reader->pricesDictionary.empty());
  }
}

TEST(TextEncodingTest, Utf8ChecksAndCp1251) {
  EXPECT_TRUE(engine::TextEncoding::IsValidUtf8("Шкаф ё"));
  // In order: an overlong form of "/", a lead byte without its continuation, an encoded surrogate
  // (U+D800), and a byte that UTF-8 doesn't use.
  for (const char* bad : {"\xC0\xAF", "\xD0", "\xED\xA0\x80", "a\xFF"}) EXPECT_FALSE(engine::TextEncoding::IsValidUtf8(bad)) << bad;
  // One bad byte becomes one U+FFFD and its neighbours stay. The literals are split because "b" is
  // a hex digit.
  EXPECT_EQ(engine::TextEncoding::SanitizeUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(engine::TextEncoding::FromCp1251("\xB8\xA8 \xB9"), "ёЁ №");
  EXPECT_EQ(engine::TextEncoding::DecodeCp1251OrBom(""), "");
}

TEST(TextEncodingTest, Cp1251DecodesEveryByteAsIcusConverterDoes) {
  // All 256 bytes, each twice and in both orders, against one call of ICU's converters.
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  for (int b = 255; b >= 0; --b) bytes += static_cast<char>(b);
  UErrorCode status = U_ZERO_ERROR;
  // Room for four bytes per input byte, 2048 for the 512 here; cp1251 characters need at most
  // three in UTF-8. The returned length then cuts the string to size.
  std::string expected(bytes.size() * 4, '\0');
  // Both lengths are passed explicitly because the input contains zero bytes and can't be treated
  // as terminated.
  const int32_t length = ucnv_convert("UTF-8", "windows-1251", expected.data(), static_cast<int32_t>(expected.size()),
                                      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  expected.resize(static_cast<std::size_t>(length));
  const std::string decoded = engine::TextEncoding::FromCp1251(bytes);
  EXPECT_EQ(decoded, expected);
  EXPECT_TRUE(engine::TextEncoding::IsValidUtf8(decoded));
  // This tail begins with 0x80 0x81, which is no byte-order mark, so the detecting function must
  // fall back to plain cp1251.
  EXPECT_EQ(engine::TextEncoding::DecodeCp1251OrBom(bytes.substr(0x80)), engine::TextEncoding::FromCp1251(bytes.substr(0x80)));
  // The three-byte forms side by side at the end of a text: the euro sign, "№", "™".
  EXPECT_EQ(engine::TextEncoding::FromCp1251("\x88\xB9\x99"), "€№™");
  EXPECT_EQ(engine::TextEncoding::FromCp1251("\xC0"), "А");
}

TEST_F(DolvaneReaderTest, VendorCodesAndPartsPricing) {
  ASSERT_TRUE(reader->Read(
      "K1;100;Тумба КАРКАС;белый\n"
      "F1;50;Тумба ФАСАД;дуб\n"
      "F2;60;Тумба ФАСАД;дуб\n"
      "F3;70;Тумба ФАСАД ручка;дуб\n"
      "F4;80;Тумба ФАСАД;ручка дуб\n"
      "S1;30;Тумба;серый\n"
      "X1;abc;Тумба КАРКАС;белый\n"));
  struct Case {
    const char* what;
    std::string codes;
    PartsDictionary parts;
    int markup;
    float price;
  };
  // An unknown code such as NOPE is skipped. Two facades that fit equally well give 0 and not the
  // first one's price. With the element "ручка", f3 wins with 70 because the word is in its
  // description; f4 has it only in the colour and loses, although it comes earlier in the list.
  const Case cases[] = {
      {"no codes", "", {{"Корпус", "x"}}, 0, 0.0f},
      {"one candidate: its price with the markup", "K1,NOPE", {{"Корпус", "x"}}, 10, 110.0f},
      {"carcass 100 + facade 50 with 10 %", "k1,f1", {{"Корпус", "x"}, {"Фасад", "y"}}, 10, 165.0f},
      {"two facades of one colour, no elements", "f1,f2", {{"Фасад", "y"}, {"Цвет", "дуб.facadeColor"}}, 0, 0.0f},
      {"an element picks the facade", "f1,f2,f4,f3", {{"Фасад", "y"}, {"Цвет", "дуб"}, {"Добавочные элементы", "ручка"}}, 0, 70.0f},
      {"facade narrowed by colour", "f1,s1", {{"Фасад", "y"}}, 0, 50.0f},
      {"exact carcass colour without words", "s1,k1", {{"Цвет каркаса", "серый.png"}}, 0, 30.0f},
      {"a price that is no number counts 0", "x1,f1", {{"Корпус", "x"}}, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The markup stays in the reader between calls, so each case sets its own, zero included.
    reader->SetMarkup(c.markup);
    EXPECT_FLOAT_EQ(reader->GetModulePrice(c.codes, c.parts), c.price);
  }
  // "abc" doesn't make Read fail; the row is kept, its price counts as 0, and a warning names the
  // text.
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "abc"));
}

TEST_F(DolvaneReaderTest, KeyPricingEnvelopeAndContract) {
  // Here the first field is a part key, not a vendor code. " Корпус 1 " is trimmed and lowercased
  // to "корпус 1". "фасад белый 1" loses "белый" and one blank, giving "фасад 1", and with "фасад"
  // appended it becomes "фасад 1фасад", the second row.
  ASSERT_TRUE(reader->Read("корпус 1;100,7;К\nфасад 1фасад;40;Ф\n"));
  reader->SetMarkup(10);
  // Carcass key and facade key ("Фасад" + "ФАСАД" with the colour and its blank removed).
  EXPECT_FLOAT_EQ(reader->GetModulePrice(PartsDictionary{{"Корпус", " Корпус 1 "}, {"Фасад", "фасад белый 1"}, {"Цвет", "белый"}}),
                  110.0f + 44.0f);
  // A single key returns the price without the 10 % markup, and "100,7" counts as 100.
  EXPECT_EQ(reader->GetModulePrice(std::string("КОРПУС 1")), 100.0f);
  std::string name;
  const std::string json = reader->ToJson(name);
  EXPECT_EQ(name, "Dolvane");
  JsonPriceData data;
  std::string error;
  ASSERT_TRUE(JsonPriceData::TryRead(json, data, error)) << error;
  EXPECT_EQ(data.title, "Dolvane");
  auto* other = engine::SceneObject::Create("Other")->AddComponent<CsvReaderDolvane>();
  // A second reader filled from the parsed JSON must hold an equal table, which shows that no
  // entry field is lost on the way.
  other->FillDictionary(data);
  EXPECT_EQ(other->pricesDictionary, reader->pricesDictionary);
  other->ClearPrices();
  EXPECT_TRUE(other->pricesDictionary.empty());
  EXPECT_FALSE(reader->UseVendorCode());
  EXPECT_TRUE(reader->UseVenderCodeAndDescription());
  // This mode is fixed: the getter reports true, and trying to switch it off throws as well as
  // logging an error.
  EXPECT_THROW(reader->UseVenderCodeAndDescription(false), std::logic_error);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "UseVenderCodeAndDescription"));
  EXPECT_FALSE(reader->GetAvailablePriceCategories().has_value());
  // Without a text the call has nothing to parse and still reports success.
  EXPECT_TRUE(reader->Read());
  CsvExportRavelin* exporter = engine::SceneObject::Create("Ravelin")->AddComponent<CsvExportRavelin>();
  // Both calls are only required to return without throwing; no server is set up in this test.
  exporter->Export();
  exporter->LoadTemplateExportFileFromServer();
  EXPECT_FALSE(exporter->ProducesExport()) << "no «Выгрузка сметы» is offered for it";
}

// Adds a local TLS server with one known file, and points the persistent folder at a temporary
// one. The folder and the trusted certificate are set through static calls, so they outlast the
// fixture unless the destructor resets them.
class DolvaneDownloadTest : public DolvaneReaderTest {
 protected:
  DolvaneDownloadTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    engine::Paths::SetPersistentDataPath(data.Path());
    server.Routes().Get(R"(/Res/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on the server's side, not in the test body, so the counter is guarded.
      std::lock_guard<std::mutex> lock(mutex);
      ++gets;
      if (req.matches[1] != "prices/dolvane.csv") {
        res.status = 404;
        return;
      }
      res.set_content("A1;100;Шкаф", "text/csv");
    });
    server.Start();
    // Without this certificate the client would reject the local server's TLS connection.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.resourcesServerAddress = server.HttpUrl();
    config.resourcesServerFolder = "Res";
    MakeController(config);
  }
  ~DolvaneDownloadTest() override {
    // Stopping comes first because members are destroyed in reverse order: gets and mutex go
    // before server, and a handler still running would use them after their end.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetPersistentDataPath({});
  }
  testing_support::TempDir data;
  testing_support::LocalHttpServer server;
  std::mutex mutex;
  int gets = 0;
};

TEST_F(DolvaneDownloadTest, DownloadsIntoThePersistentFolderWithoutAServerDate) {
  reader->SetPath("", "ExelConfig/dolvane.csv", "prices/dolvane.csv");
  bool downloaded = false;
  ASSERT_TRUE(Run(reader->DownloadPriceFile(&downloaded)));
  ASSERT_TRUE(downloaded);
  std::ifstream in(data.Path() / "ExelConfig" / "dolvane.csv", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The server sends the row without a line break; the saved file has one added.
  EXPECT_EQ(text, "A1;100;Шкаф\n");
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Скачан"));
  // The written file reads back (UTF-8 without a mark is read as cp1251 only by the file reader).
  EXPECT_TRUE(reader->Read(text));
}

TEST_F(DolvaneDownloadTest, ErrorsAndRefusedPathsWriteNothing) {
  struct Case {
    const char* local;
    const char* url;
    const char* logged;
  };
  // The first three rows have a local path that leaves the persistent folder: by "..", as an
  // absolute path, and by a drive letter. The fourth has ".." in the address. The last passes
  // these checks and fails with the server's 404.
  const Case cases[] = {
      {"../outside.csv", "prices/dolvane.csv", "refused"},
      {"/etc/dolvane.csv", "prices/dolvane.csv", "refused"},
      {"C:/dolvane.csv", "prices/dolvane.csv", "refused"},
      {"ExelConfig/a.csv", "../secret", "refused"},
      {"ExelConfig/a.csv", "prices/missing.csv", "Error download price file "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    reader->SetPath("", c.local, c.url);
    bool downloaded = false;
    // A refusal or failed download still lets the operation finish, so Run is true and only the
    // flag tells the outcome.
    ASSERT_TRUE(Run(reader->DownloadPriceFile(&downloaded)));
    EXPECT_FALSE(downloaded);
    // The first letter tells the two kinds apart: "refused" is logged as an error, a failed
    // download as an ordinary log line.
    EXPECT_TRUE(log.Has(c.logged[0] == 'r' ? engine::LogType::Error : engine::LogType::Log, c.logged));
  }
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "ExelConfig" / "a.csv"));
  // "../outside.csv" would land beside the persistent folder, so its parent is checked as well.
  EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "outside.csv"));
}

}  // namespace
}  // namespace DuduverudIzeriv
