// The price loader against a real TLS server as the REST and the legacy price server: the retail,
// key and role flows with their messages, the "RolePrice_" record and the role-update decision,
// personal prices (the list marks, one update per tag, routing by status, the device road without
// a login), the auto-update and its limits, and the legacy form with its answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "core/base/Provider.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "prices/IPriceFunctionality.h"
#include "prices/PriceLoaderView.h"
#include "tests/prices/PriceServerFixture.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv::prices_price_loader_controller_test_file {
namespace {

using price_testing::Envelope;
using price_testing::PriceServerFixture;

// Runs the price loader against a local server whose answers come from a table of path prefixes,
// then checks messages, settings, applied prices and the requests that arrived. Price builds one
// serialized reply record, always for the company "Демо", and Envelope supplies the price list
// carried in its json field. A typical test sets an answer with Reply, starts a loader call, steps
// the world with Until until the outcome shows, and reads the traffic through Count and Seen_. The
// table is shared with the server's handler, so it is touched only under replyMutex. Where
// something must not happen, extra frames are stepped first to give it the chance.
std::string Price(const std::string& router, int status, std::int64_t time, const std::string& json,
                  const std::string& file = "") {
  PriceResponse r;
  r.routerName = router;
  r.status = status;
  r.updatedTime = time;
  r.json = json;
  r.file = file;
  r.format = "xlsx";
  r.companyName = "Демо";
  return engine::JsonUtility::ToJson(r);
}

class PriceLoaderTest : public PriceServerFixture {
 protected:
  // One catch-all route is registered before the server starts; tests then change the table
  // instead of the routes, even while the server is running.
  void SetUp() override {
    // Replies by path prefix (longest first wins); unknown paths get 404.
    Serve(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a server thread while the test thread may be calling Reply, so the
      // lock is held until the body has been copied into the response.
      std::lock_guard<std::mutex> lock(replyMutex);
      const std::pair<int, std::string>* best = nullptr;
      std::size_t length = 0;
      // The whole table is scanned and the longest match kept, so "/api/v2/prices/by_category"
      // beats "/api/v2/prices". Two different prefixes of one path cannot have equal length, so a
      // tie never decides.
      for (const auto& [prefix, reply] : replies)
        if (req.path.starts_with(prefix) && prefix.size() >= length) {
          best = &reply;
          length = prefix.size();
        }
      if (!best) {
        res.status = 404;
        return;
      }
      res.status = best->first;
      res.set_content(best->second, "application/json");
    });
    Start();
  }
  // A second call with the same prefix replaces the first answer, which is how tests change the
  // server's mind halfway through.
  void Reply(const std::string& prefix, std::string body, int status = 200) {
    std::lock_guard<std::mutex> lock(replyMutex);
    replies[prefix] = {status, std::move(body)};
  }
  // Counts over the whole test, not since the last call. Tests that reuse a path therefore compare
  // with an earlier count or with a running total.
  int Count(const std::string& targetPrefix) {
    int n = 0;
    for (const Seen& s : Seen_()) n += s.target.starts_with(targetPrefix);
    return n;
  }
  bool Until(const std::function<bool()>& done) { return StepUntil(done); }
  // Advances the world by n frames of a sixtieth of a second, so 60 frames make one second of
  // world time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }

  std::mutex replyMutex;
  std::map<std::string, std::pair<int, std::string>> replies;
};

// "Демо" percent-encoded. Recorded targets keep the encoding that was sent, whereas Reply prefixes
// are matched against the decoded path, so Count needs this form and Reply the plain one.
constexpr const char* kDemo = "%D0%94%D0%B5%D0%BC%D0%BE";

// Three answers in turn: a good price, a server error and a broken body. The 321 applied first
// must survive the two failures.
TEST_F(PriceLoaderTest, TheRetailJsonPriceIsAppliedAndAnEmptyOneCountsAsNotApplied) {
  Reply("/api/v2/prices", Price("RouterA", 1, 1, Envelope("RouterA", "шкаф", 321)));
  prices->LoadRetailPriceInfoWithJsonFromAdminApi();
  // Checked before any frame is stepped, so the message has to come from the call itself and not
  // from the reply.
  EXPECT_TRUE(Toasted("Идет загрузка цен"));
  ASSERT_TRUE(Until([&] { return Toasted("Цены обновлены"); }));
  EXPECT_FLOAT_EQ(PriceOf("RouterA", "шкаф"), 321);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "LoadRetailPriceInfoWithJsonFromAdminApi result True"));

  // The record names a router but has no json, and that alone makes the update return false.
  PriceResponse empty;
  empty.routerName = "RouterA";
  EXPECT_FALSE(prices->UpdateCurrentPriceByJson(empty));
  SCOPED_TRACE("a server error keeps the prices and says so");
  Reply("/api/v2/prices", "no", 502);
  prices->LoadRetailPriceInfoWithJsonFromAdminApi();
  ASSERT_TRUE(Until([&] { return Toasted("Ошибка загрузки цен"); }));
  EXPECT_FLOAT_EQ(PriceOf("RouterA", "шкаф"), 321);
  SCOPED_TRACE("a broken reply too");
  engine::ui::DialogManager::Instance().ClearToasts();
  // The status is 200 here, so the request itself succeeds and only reading the cut-off record
  // fails. The key flow answers that with its own message about the key.
  Reply("/api/v2/prices", "{\"json\":");
  prices->UpdateKeyPriceByJsonFromAdminApi("k");
  ASSERT_TRUE(Until([&] { return Toasted("Ошибка! Проверьте ключ"); }));
  EXPECT_FLOAT_EQ(PriceOf("RouterA", "шкаф"), 321);
}

// The reply carries a file link and no json, so the loader has to make a second request for the
// file before it writes the role record.
TEST_F(PriceLoaderTest, AnExcelDownloadOnThePhoneHidesTheLoaderAppliesNothingAndRewritesTheRolePrice) {
  Reply("/api/v2/prices", Price("RouterA", 1, 77, "", server.Url() + "/files/p.xlsx"));
  Reply("/files/", "xlsx-bytes");
  prices->DownloadRetailPriceInfoFromAdminApi();
  EXPECT_TRUE(SmallLoader::IsShowen());
  // The stored record is the sign to wait for: the loader must already be hidden by the time it
  // exists.
  ASSERT_TRUE(Until([&] { return engine::Settings::HasKey("RolePrice_Демо"); }));
  EXPECT_FALSE(SmallLoader::IsShowen());
  const std::optional<PriceResponse> stored = prices->StoredRolePrice();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->updatedTime, 77);
  // The stored text is searched as well as parsed, because the NeedUpdate mark must not be written
  // into the record at all.
  EXPECT_EQ(engine::Settings::GetString("RolePrice_Демо").find("NeedUpdate"), std::string::npos);
  EXPECT_EQ(Count("/files/p.xlsx"), 1);
  SCOPED_TRACE("a reply without a file fails the download with its toast");
  Reply("/api/v2/prices", Price("RouterA", 1, 78, ""));
  prices->DownloadPriceFromAdminApi("k");
  ASSERT_TRUE(Until([&] { return Toasted("Ошибка"); }));
  // The failed reply carried time 78, yet the record still says 77: it is rewritten only after a
  // download that worked.
  EXPECT_EQ(prices->StoredRolePrice()->updatedTime, 77);
}

TEST_F(PriceLoaderTest, OnTheDesktopADownloadedExcelPriceIsKeptWhereTheSaveDialogSays) {
  const std::filesystem::path chosen = data.Path() / "Прайсы" / "мой прайс.xlsx";
  // The target folder is made here because the loader does not make it; the second half of the
  // test relies on that.
  std::filesystem::create_directories(chosen.parent_path());
  fileDialogs.Choose(chosen.string());
  Reply("/api/v2/prices", Price("RouterA", 1, 77, "", server.Url() + "/files/p.xlsx"));
  Reply("/files/", "xlsx-bytes");
  prices->DownloadRetailPriceInfoFromAdminApi();
  ASSERT_TRUE(Until([&] { return std::filesystem::exists(chosen); }));
  EXPECT_EQ(engine::ReadFile(chosen).value_or(""), "xlsx-bytes");
  ASSERT_EQ(fileDialogs.requests.size(), 1u);
  EXPECT_EQ(fileDialogs.Last().kind, FileDialogKind::Save);
  EXPECT_EQ(fileDialogs.Last().title, "Сохранить файл с ценами");
  EXPECT_EQ(fileDialogs.Last().filters, (std::vector<FileDialogFilter>{{"*.xlsx", {"*.xlsx"}}}));
  // The suggested name is built from the router name, not from the link, which ends in "p.xlsx".
  EXPECT_EQ(fileDialogs.Last().suggestedName, "RouterA.xlsx");
  EXPECT_FALSE(SmallLoader::IsShowen());

  SCOPED_TRACE("a file that cannot be written there is told; no dialog is told too");
  // The parent folder does not exist, so the write fails. The check below makes sure that it was
  // not created on the way.
  fileDialogs.Choose((data.Path() / "нет такой папки" / "p.xlsx").string());
  Reply("/api/v2/prices", Price("RouterA", 1, 78, "", server.Url() + "/files/p.xlsx"));
  prices->DownloadRetailPriceInfoFromAdminApi();
  ASSERT_TRUE(Until([&] { return Toasted("Ошибка"); }));
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "нет такой папки"));
  engine::ui::DialogManager::Instance().ClearToasts();
  // A dialog that cannot be shown at all has its own message, different from the plain error of a
  // failed write.
  fileDialogs.Refuse(FileDialogResult::Unavailable);
  Reply("/api/v2/prices", Price("RouterA", 1, 79, "", server.Url() + "/files/p.xlsx"));
  prices->DownloadRetailPriceInfoFromAdminApi();
  ASSERT_TRUE(Until([&] { return Toasted(kFileDialogUnavailableText); }));
  EXPECT_EQ(engine::ReadFile(chosen).value_or(""), "xlsx-bytes") << "the kept file is not touched";
}

// Covers both pickers of the price manager: a JSON file is applied at once, while a sheet is
// encoded and handed to the upload hook.
TEST_F(PriceLoaderTest, PriceFilesPickedInTheOpenDialogAreAppliedOrUploaded) {
  const std::filesystem::path folder = data.Path() / "picked";
  std::filesystem::create_directories(folder);
  const std::filesystem::path json = folder / "цены.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // dialog hands out the path.
  std::ofstream(json) << Envelope("RouterA", "шкаф", 555);
  std::vector<std::string> uploaded;
  // Stands in for the real upload and notes each call as "base64|router|name", so that no request
  // is needed to see what would be sent.
  exel->uploadPersonalExcelPrice = [&](const std::string& base64, const std::string& router, const std::string&,
                                       const std::string& name) { uploaded.push_back(base64 + "|" + router + "|" + name); };

  fileDialogs.Choose(json.string());
  exel->TestUpdatePriceFromJson();
  ASSERT_EQ(fileDialogs.requests.size(), 1u);
  EXPECT_EQ(fileDialogs.Last().kind, FileDialogKind::Open);
  EXPECT_EQ(fileDialogs.Last().title, "TestPriceJson");
  EXPECT_EQ(fileDialogs.Last().filters, (std::vector<FileDialogFilter>{{"Json files(*.json)", {"*.json"}}}));
  // Either message will do: both come after the file was read, and whether the catalog takes the
  // price is not the point here.
  EXPECT_TRUE(Toasted("Цены успешно обновлены") || Toasted("Не удалось обновить цены")) << "the text was applied";

  const std::filesystem::path sheet = folder / "прайс.xlsx";
  std::ofstream(sheet, std::ios::binary) << "abc";
  fileDialogs.Choose(sheet.string());
  exel->TestUpdatePriceFromExcelRemote();
  EXPECT_EQ(fileDialogs.Last().title, "Выберите файл с ценами");
  EXPECT_EQ(fileDialogs.Last().filters, (std::vector<FileDialogFilter>{{"Excel files", {"*.xls", "*.xlsx"}},
                                                                       {"Csv files", {"*.csv"}}}));
  // "abc" is "YWJj" in base64. The router is empty for a picked sheet, and the name comes without
  // its folder.
  EXPECT_EQ(uploaded, std::vector<std::string>{"YWJj||прайс.xlsx"});

  SCOPED_TRACE("a cancel does nothing; a file that cannot be read is told");
  engine::ui::DialogManager::Instance().ClearToasts();
  fileDialogs.Cancel();
  exel->TestUpdatePriceFromJson();
  exel->TestUpdatePriceFromExcelRemote();
  EXPECT_TRUE(Toasts().empty());
  // Still the one upload from before; the cancelled dialog added none.
  EXPECT_EQ(uploaded.size(), 1u);
  fileDialogs.Choose((folder / "нет.xlsx").string());
  exel->TestUpdatePriceFromExcelRemote();
  EXPECT_TRUE(Toasted("Не удалось прочитать файл"));
  engine::ui::DialogManager::Instance().ClearToasts();
  fileDialogs.Choose(folder.string());
  exel->TestUpdatePriceFromJson();
  EXPECT_TRUE(Toasted("Не удалось прочитать файл")) << "a folder is no price file";
  EXPECT_EQ(uploaded.size(), 1u);

  SCOPED_TRACE("the upload window's buttons open the same dialogs");
  auto* view = engine::SceneObject::Create("upload")->AddComponent<UploadWebPriceView>();
  view->exelManager = exel;
  // The dialog list keeps the earlier requests, so the three new ones are found from this offset.
  const std::size_t asked = fileDialogs.requests.size();
  // Cancelling keeps the buttons from applying or uploading anything, which leaves only the opened
  // dialogs to check.
  fileDialogs.Cancel();
  view->OnUploadXlsx();
  view->OnUploadXls();
  view->OnUploadJson();
  ASSERT_EQ(fileDialogs.requests.size(), asked + 3);
  EXPECT_EQ(fileDialogs.requests[asked].title, "Выберите файл с ценами");
  EXPECT_EQ(fileDialogs.requests[asked + 1].title, "Выберите файл с ценами");
  EXPECT_EQ(fileDialogs.requests[asked + 2].title, "TestPriceJson");
}

TEST_F(PriceLoaderTest, TheRolePriceHasAnUpdateOnlyWhenNewerForTheSameRouter) {
  LogIn("role-token");
  // An update needs a stored record, the same router and a later time: stored 5 against served 10
  // gives true, 10 against 10 gives false. No stored record gives false as well.
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    std::string served;
    bool update;
  } cases[] = {
      {"first ever", std::nullopt, Price("RouterA", 1, 10, ""), false},
      {"newer", Price("RouterA", 1, 5, ""), Price("RouterA", 1, 10, ""), true},
      {"same time", Price("RouterA", 1, 10, ""), Price("RouterA", 1, 10, ""), false},
      {"other router", Price("RouterB", 1, 5, ""), Price("RouterA", 1, 10, ""), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is set or deleted for every row, since a row must not depend on what the one
    // before it left in the settings.
    if (c.stored)
      engine::Settings::SetString("RolePrice_Демо", *c.stored);
    else
      engine::Settings::DeleteKey("RolePrice_Демо");
    Reply("/api/v2/prices/by_category", c.served);
    // An optional tells "not answered yet" from the answer false, which most rows expect.
    std::optional<bool> answer;
    prices->UpdateRolePriceFromAdminApi([&](bool update) { answer = update; });
    ASSERT_TRUE(Until([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, c.update);
    // The served record is kept in the loader whether or not it counts as an update.
    EXPECT_TRUE(prices->currentCompanyRolePriceResponse);
    // Without a download to follow the loader is not left spinning.
    if (!c.update) {
      EXPECT_FALSE(SmallLoader::IsShowen());
    }
  }
  EXPECT_EQ(Seen_().back().authorization, "Bearer role-token");
  SCOPED_TRACE("a failed check says so and answers false");
  Reply("/api/v2/prices/by_category", "x", 500);
  std::optional<bool> answer;
  prices->UpdateRolePriceFromAdminApi([&](bool update) { answer = update; });
  ASSERT_TRUE(Until([&] { return answer.has_value(); }));
  EXPECT_FALSE(*answer);
  EXPECT_TRUE(Toasted("Ошибка получения данных о ценах!"));
  SCOPED_TRACE("without a login nothing is asked");
  // The user and the saved token are both dropped, so neither can make the loader act as logged
  // in.
  UserDataController::ResetUser();
  TokenUtils::SaveToken("");
  const std::size_t before = SeenCount();
  bool called = false;
  prices->UpdateRolePriceFromAdminApi([&](bool) { called = true; });
  Frames(10);
  // Without a login the callback does not run at all, not even with false, so a caller must not
  // wait for it.
  EXPECT_FALSE(called);
  EXPECT_EQ(SeenCount(), before);
}

TEST_F(PriceLoaderTest, EachStatusIsRoutedWithItsMessageAndOnlyAppliedPricesStayPersonal) {
  // The rows share one loader, so the last column is a running state. "in progress" brings no
  // price, yet expects RouterA to be recorded, because an earlier row applied one.
  struct Case {
    const char* name;
    std::string router;
    int status;
    std::string json;
    const char* toast;  // null: none expected
    const char* alert;  // "title|body", null: none
    bool personal;      // RouterA recorded afterwards
  } cases[] = {
      {"applied", "RouterA", 1, Envelope("RouterA", "шкаф", 10), "Цены обновлены", nullptr, true},
      {"not found", "RouterA", 0, Envelope("RouterA", "шкаф", 11), nullptr,
       "Файл с ценами для данной компании не найден в личном кабинете.|Ошибка загрузки файла с ценами", true},
      {"in progress", "RouterA", 2, "", "Файл с ценами обрабатывается.", nullptr, true},
      {"failed", "RouterA", 3, "", nullptr,
       "Возникла ошибка при обработке цен на сервере.|Ошибка загрузки файла с ценами", true},
      {"last working", "RouterA", 4, Envelope("RouterA", "шкаф", 12), "Цены обновлены",
       "Обнаружена попытка неудачного обновления прайса на сервере!|Загружена последняя рабочая версия.", true},
      {"no router", "", 1, Envelope("RouterA", "шкаф", 13), nullptr,
       "Возникла ошибка при обработке цен на сервере.|Ошибка загрузки файла с ценами", true},
      {"other value", "RouterA", 7, Envelope("RouterA", "шкаф", 14), "Цены обновлены", nullptr, true},
      {"empty json", "RouterA", 1, "", "Ошибка! Не удалось обновить цены", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Windows and toasts are cleared for each row, as the checks compare the full list of alerts
    // and expect no toasts where none is named.
    engine::ui::DialogManager::Instance().HideAll();
    engine::ui::DialogManager::Instance().ClearToasts();
    std::string error;
    // The record goes through text and Parse, so each row takes the form a server reply would
    // have.
    std::optional<PriceResponse> price = PriceResponse::Parse(Price(c.router, c.status, 1, c.json), error);
    ASSERT_TRUE(price) << error;
    prices->RoutePersonalPriceResponce(*price);
    if (c.toast) {
      EXPECT_TRUE(Toasted(c.toast));
    } else {
      EXPECT_TRUE(Toasts().empty());
    }
    if (c.alert) {
      EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert});
    } else {
      EXPECT_TRUE(Alerts().empty());
    }
    EXPECT_EQ(prices->HavePersonalPriceForRouter("RouterA"), c.personal);
  }
  // 14 comes from the "other value" row. The empty json after it removed RouterA from the personal
  // routers but left the cached price alone.
  EXPECT_FLOAT_EQ(PriceOf("RouterA", "шкаф"), 14);
  // The record stays with an empty list when its last router goes; only a reset deletes the key.
  EXPECT_EQ(engine::Settings::GetString("PersonalPrices"), R"({"routers":[]})");
}

// Three lists in turn: a first one, the same again, and one with a new router at its head. Request
// counts show which prices were fetched each time.
TEST_F(PriceLoaderTest, TheFirstListAppliesEachTagOnceAndAnUnchangedListHasNoUpdates) {
  LogIn("tok");
  Reply("/api/v2/personal_prices/get/list/", "[" + Price("RouterA", 1, 9, "") + "," + Price("RouterB", 1, 8, "") + "]");
  // The double slash is part of the path the loader asks for, and the prefix has to match it
  // exactly.
  Reply("/api/v2//personal_prices/get/Демо/RouterA", Price("RouterA", 1, 9, Envelope("RouterA", "шкаф", 100)));
  Reply("/api/v2//personal_prices/get/Демо/RouterB", Price("RouterB", 1, 8, Envelope("RouterB", "шкаф", 200)));
  Reply("/api/v2//personal_prices/get/Демо/RouterC", Price("RouterC", 1, 5, Envelope("RouterC", "стол", 300)));
  prices->UpdatePricesFromPersonalPrice();
  ASSERT_TRUE(Until([&] { return !SmallLoader::IsShowen() && Count("/api/v2/personal_prices/get/list/") == 1; }));
  // The list arriving is not enough: RouterA's price is a further request, and its router is
  // recorded once that has been applied.
  ASSERT_TRUE(Until([&] { return prices->HavePersonalPriceForRouter("RouterA"); }));
  Frames(10);
  // The list is walked newest first: RouterA (tag "t") is fetched, RouterB of the same tag not.
  EXPECT_EQ(Count(std::string("/api/v2//personal_prices/get/") + kDemo + "/RouterA"), 1);
  EXPECT_EQ(Count(std::string("/api/v2//personal_prices/get/") + kDemo + "/RouterB"), 0);
  EXPECT_FLOAT_EQ(PriceOf("RouterA", "шкаф"), 100);
  EXPECT_EQ(prices->personalPriceRouters.routers, (std::vector<std::string>{"RouterA"}));
  ASSERT_TRUE(prices->currentPersonalPriceList);
  EXPECT_EQ(prices->currentPersonalPriceList->priceResponses.front().routerName, "RouterA");

  SCOPED_TRACE("the same list again: nothing is fetched");
  engine::ui::DialogManager::Instance().ClearToasts();
  // Taken before the second run, so that an unchanged total proves that nothing was fetched again.
  const int fetched = Count("/api/v2//personal_prices/get/");
  prices->UpdatePricesFromPersonalPrice();
  ASSERT_TRUE(Until([&] { return Toasted("Нет обновлений для цен"); }));
  EXPECT_EQ(Count("/api/v2//personal_prices/get/"), fetched);

  SCOPED_TRACE("a new router at the head of a longer list is fetched, the known ones not again");
  Reply("/api/v2/personal_prices/get/list/",
        "[" + Price("RouterC", 1, 20, "") + "," + Price("RouterA", 1, 9, "") + "," + Price("RouterB", 1, 8, "") + "]");
  prices->UpdatePricesFromPersonalPrice();
  ASSERT_TRUE(Until([&] { return Count(std::string("/api/v2//personal_prices/get/") + kDemo + "/RouterC") == 1; }));
  Frames(10);
  // One in total, counted from the first list: the longer list did not fetch RouterA a second
  // time.
  EXPECT_EQ(Count(std::string("/api/v2//personal_prices/get/") + kDemo + "/RouterA"), 1);
}

// Answers the company questions from two switches. The personal one turns on both the download and
// the JSON update, so a test cannot split them.
struct Flags : IPriceFunctionality {
  bool personal = false, retail = false;
  bool CanDownloadPersonPriceFlag() const override { return personal; }
  bool CanUpdateePersonalPricFromJsonFlag() const override { return personal; }
  bool DefaultRetailPriceFlag() const override { return retail; }
};

TEST_F(PriceLoaderTest, TheDialogOpensOnlyForCompaniesWithPersonalPricesAndTheStartSkipsRetailForPersonalRouters) {
  Flags flags;
  // The provider hands out the address of a local object, so it has to be cleared before that
  // object goes away.
  Provider<IPriceFunctionality>::Set([&]() -> IPriceFunctionality* { return &flags; });
  // A destructor does the clearing because a failed ASSERT returns early and would skip a plain
  // call at the end. Declared after flags, it also runs before flags is destroyed.
  struct Unset {
    ~Unset() { Provider<IPriceFunctionality>::Set({}); }
  } unset;
  engine::SceneObject& canvas = engine::ui::CreateUIObject("PricesCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  CreatePriceWindows(canvas);
  PriceLoaderView* view = prices->priceLoaderView.Get();
  ASSERT_NE(view, nullptr);
  // An empty record is enough, since this test looks at the requests sent and not at the prices.
  Reply("/api/v2/prices", "{}");
  prices->LoadPriceFile();
  EXPECT_FALSE(view->IsShowen()) << "without personal prices the ordinary price loads at once";
  ASSERT_TRUE(Until([&] { return Count("/api/v2/prices") == 1; }));
  // The form is compared as raw text, which fixes the field order and the encoding. A retail
  // request carries no priceKey field.
  EXPECT_EQ(Seen_().back().body, "company=%D0%94%D0%B5%D0%BC%D0%BE&contentFormat=EXCEL&priceType=RETAIL");
  flags.personal = true;
  prices->LoadPriceFile();
  EXPECT_TRUE(view->IsShowen());
  EXPECT_TRUE(view->downloadExportTemplate->GetSceneObject().ActiveSelf());
  view->priceKey->SetText("K9");
  view->OnDownloadPersonalPrice();
  ASSERT_TRUE(Until([&] { return Count("/api/v2/prices") == 2; }));
  EXPECT_EQ(Seen_().back().body, "company=%D0%94%D0%B5%D0%BC%D0%BE&contentFormat=EXCEL&priceType=KEY_PRICE&priceKey=K9");
  // The same window serves both modes. Opened this way it hides the export template, and the same
  // button then asks for JSON where it asked for EXCEL before.
  prices->UpdatePriceFromJson();
  EXPECT_FALSE(view->downloadExportTemplate->GetSceneObject().ActiveSelf());
  view->OnDownloadPersonalPrice();
  ASSERT_TRUE(Until([&] { return Count("/api/v2/prices") == 3; }));
  EXPECT_EQ(Seen_().back().body, "company=%D0%94%D0%B5%D0%BC%D0%BE&contentFormat=JSON&priceType=KEY_PRICE&priceKey=K9");

  SCOPED_TRACE("a recorded personal router keeps the retail price away at start");
  flags.retail = true;
  prices->AddPersonalPriceRouter("RouterA");
  // The event is raised by hand to play the moment when the catalogs are ready, which is when the
  // loader decides about the retail price.
  exel->onCatalogsPriceInited.Invoke();
  // Half a second of frames without a fourth request shows that the recorded router held the
  // retail price back.
  Frames(30);
  EXPECT_EQ(Count("/api/v2/prices"), 3);
  prices->RemovePersonalPriceRouter("RouterA");
  exel->onCatalogsPriceInited.Invoke();
  ASSERT_TRUE(Until([&] { return Count("/api/v2/prices") == 4; }));
  EXPECT_EQ(Seen_().back().body, "company=%D0%94%D0%B5%D0%BC%D0%BE&contentFormat=JSON&priceType=RETAIL");
}

// RouterA answers "not found", RouterB has a price, and RouterC has one too but must never be
// asked. The counts 1, 1, 0 show where the walk stopped.
TEST_F(PriceLoaderTest, TheWalkOverTheRoutersStopsAtTheFirstAppliedPersonalPrice) {
  LogIn("tok");
  Reply("/api/v2//personal_prices/get/Демо/RouterA", Price("RouterA", 0, 1, ""));
  Reply("/api/v2//personal_prices/get/Демо/RouterB", Price("RouterB", 1, 1, Envelope("RouterB", "шкаф", 70)));
  Reply("/api/v2//personal_prices/get/Демо/RouterC", Price("RouterC", 1, 1, Envelope("RouterC", "шкаф", 80)));
  prices->UpdatePricesFromPersonalPrices();
  ASSERT_TRUE(Until([&] { return prices->priceLoaded && !SmallLoader::IsShowen(); }));
  // More frames after the end, so that a walk that had gone on would have time to ask for RouterC.
  Frames(10);
  EXPECT_EQ(Count(std::string("/api/v2//personal_prices/get/") + kDemo + "/RouterA"), 1);
  EXPECT_EQ(Count(std::string("/api/v2//personal_prices/get/") + kDemo + "/RouterB"), 1);
  EXPECT_EQ(Count(std::string("/api/v2//personal_prices/get/") + kDemo + "/RouterC"), 0);
  EXPECT_FLOAT_EQ(PriceOf("RouterB", "шкаф"), 70);
  EXPECT_EQ(prices->personalPriceRouters.routers, (std::vector<std::string>{"RouterB"}));
}

TEST_F(PriceLoaderTest, WithoutALoginTheWalkAsksTheDevicesPrices) {
  // The device id is put into the settings beforehand, so that the path to expect is known: it
  // appears there as "dev-3".
  engine::Settings::SetString("deviceUid", "dev-3");
  Reply("/api/v2/personal_prices/by_device/get/", Price("RouterA", 1, 1, Envelope("RouterA", "шкаф", 9)));
  prices->UpdatePricesFromPersonalPrices();
  ASSERT_TRUE(Until([&] { return prices->priceLoaded; }));
  // The last request is the one for RouterA: its price was applied, so the walk went no further.
  // It carries no authorization header.
  EXPECT_EQ(Seen_().back().target, std::string("/api/v2/personal_prices/by_device/get/dev-3/") + kDemo + "/RouterA");
  EXPECT_FALSE(Seen_().back().hasAuthorization);
}

TEST_F(PriceLoaderTest, WithoutALoginTheTwoButtonAlertLeadsToTheDeviceBoundList) {
  engine::Settings::SetString("deviceUid", "dev-9");
  Reply("/api/v2/personal_prices/by_device/get/list/", "[]");
  prices->UpdatePricesFromPersonalPrice();
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetTitle(), "Необходима авторизация");
  EXPECT_EQ(alert->GetAffirmativeText(), "Авторизация");
  EXPECT_EQ(alert->GetDismissiveText(), "Без Авторизации");
  // Nothing may be sent while the question is open; the request starts only with the button
  // pressed below.
  EXPECT_EQ(SeenCount(), 0u);
  alert->PressDismissive();
  ASSERT_TRUE(Until([&] { return Count("/api/v2/personal_prices/by_device/get/list/dev-9/") == 1; }));
  EXPECT_FALSE(Seen_().back().hasAuthorization);
  EXPECT_EQ(Seen_().back().target, std::string("/api/v2/personal_prices/by_device/get/list/dev-9/") + kDemo);
  // The device's list is "[]", and an empty list ends with the same message as an unchanged one.
  ASSERT_TRUE(Until([&] { return Toasted("Нет обновлений для цен"); }));
}

TEST_F(PriceLoaderTest, AfterAnExcelUploadTheListIsPolledWithMetaUntilAnAnswerIsRouted) {
  LogIn("tok");
  // The period is cut to 0.3 seconds so that the polling can be watched within the test.
  prices->autoUpdatePersonalPriceRate = 0.3f;
  // Status 2 means that the price is still being processed, so this list gives the loader nothing
  // to apply.
  Reply("/api/v2/personal_prices/get/list/", "[" + Price("RouterA", 2, 1, "") + "]");
  Reply("/api/v2/personal_prices/save/excel", "Демо");
  prices->UploadPersonalExсelPrice("QUJD", "", "", "p.xlsx");
  ASSERT_TRUE(Until([&] { return prices->needAutoUpdate; }));
  EXPECT_EQ(Count("/api/v2/personal_prices/save/excel"), 1);
  ASSERT_EQ(Alerts().size(), 1u);
  // Alerts are noted as "title|body"; the part before the bar is the title.
  EXPECT_EQ(Alerts()[0].substr(0, Alerts()[0].find('|')), "Обработка файла с ценами");
  EXPECT_NE(Alerts()[0].find("\"Обновить цены из личного кабинета\""), std::string::npos);
  const int before = Count("/api/v2/personal_prices/get/list/");
  // Only polls ask with "/true" at the end, and the first comes one period after the upload, so
  // there is none yet.
  EXPECT_EQ(Count(std::string("/api/v2/personal_prices/get/list/") + kDemo + "/true"), 0);
  // The first poll, one period later, asks with "/true"; the price is still being processed.
  Reply("/api/v2/personal_prices/get/list/", "[" + Price("RouterA", 1, 2, "") + "]");
  Reply("/api/v2//personal_prices/get/", Price("RouterA", 1, 2, Envelope("RouterA", "шкаф", 55)));
  ASSERT_TRUE(Until([&] { return Count(std::string("/api/v2/personal_prices/get/list/") + kDemo + "/true") >= 1; }));
  EXPECT_GT(Count("/api/v2/personal_prices/get/list/"), before);
  // The flag falls once an answer has been routed; status 1 in the new list leads to the price
  // itself, 55.
  ASSERT_TRUE(Until([&] { return !prices->needAutoUpdate; }));
  EXPECT_FLOAT_EQ(PriceOf("RouterA", "шкаф"), 55);
  const int polls = Count("/api/v2/personal_prices/get/list/");
  // 900 milliseconds of real time are three periods of 0.3 seconds, so polling that had not
  // stopped would show up as further requests.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(900);
  while (std::chrono::steady_clock::now() < until) Frames(1);
  EXPECT_EQ(Count("/api/v2/personal_prices/get/list/"), polls) << "the routed answer ended the polling";
}

TEST_F(PriceLoaderTest, TheAutoUpdateStopsAfterThreeFailedListsWithOneMessage) {
  LogIn("tok");
  prices->autoUpdatePersonalPriceRate = 0.1f;
  Reply("/api/v2/personal_prices/get/list/", "down", 503);
  prices->LaunchAutoUpdatePrice("Демо");
  ASSERT_TRUE(Until([&] { return !prices->needAutoUpdate; }));
  // Exactly three: each failed list counts, and the third one clears the flag.
  EXPECT_EQ(Count("/api/v2/personal_prices/get/list/"), 3);
  // Three failures make one alert, shown at the end and not per attempt.
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].substr(0, Alerts()[0].find('|')), "Ошибка");
  EXPECT_NE(Alerts()[0].find("Ошибка при получении списка цен: "), std::string::npos);
  // One second of world time is ten periods of 0.1, enough for a fourth request if the polling
  // were still alive.
  Frames(60);
  EXPECT_EQ(Count("/api/v2/personal_prices/get/list/"), 3);
}

TEST_F(PriceLoaderTest, ResettingForgetsThePersonalPricesAndUploadsSayHowTheyWent) {
  prices->AddPersonalPriceRouter("RouterA");
  EXPECT_EQ(engine::Settings::GetString("PersonalPrices"), R"({"routers":["RouterA"]})");
  prices->ResetChachedPrice();
  // The key itself is gone after a reset, unlike after the removal of the last router, which
  // leaves an empty list.
  EXPECT_FALSE(engine::Settings::HasKey("PersonalPrices"));
  EXPECT_FALSE(prices->personalPriceRouters.HaveRouters());
  Reply("/api/v2//personal_prices/save", "ok");
  prices->UploadPersonalJsonPrice("{}", "RouterA", "");
  ASSERT_TRUE(Until([&] { return Toasted("Цены успешно загружены в личный кабинет"); }));
  Reply("/api/v2//personal_prices/save", "no", 500);
  prices->UploadPersonalJsonPrice("{}", "RouterA", "");
  // The message goes on after this prefix, so only its beginning is compared.
  ASSERT_TRUE(Until([&] {
    for (const std::string& t : Toasts())
      if (t.starts_with("Ошибка загрузки цен в личный кабинет ")) return true;
    return false;
  }));
  EXPECT_FALSE(SmallLoader::IsShowen());
}

TEST_F(PriceLoaderTest, TheLegacyServerGetsItsFormInOrderAndItsAnswersAreShown) {
  prices->useAdminApi = false;
  // An empty key is caught before anything is sent: the alert is there at once and the server has
  // seen no request.
  prices->DownloadPrice("");
  EXPECT_EQ(Alerts(), std::vector<std::string>{"Пустой ключ шаблона|Вы не ввели ключ шаблона"});
  EXPECT_EQ(SeenCount(), 0u);
  engine::ui::DialogManager::Instance().HideAll();
  // The json switch picks the call and also the last form field, 1 or 0. The row with inline bytes
  // names a file as well, and that file must not be fetched.
  struct Case {
    const char* name;
    std::string answer;
    bool json;
    std::vector<std::string> alerts;
  } cases[] = {
      {"refused", R"({"result":"Error","message":"ключ устарел"})", false,
       {"Ошибка|Ошибка при загрузке файла с ценами. ключ устарел"}},
      {"nothing to fetch", R"({"result":"ok"})", false, {"Ошибка|Ошибка при загрузке файла с сервера"}},
      {"not a record", "<html>", false, {"Ошибка|Ошибка при загрузке файла с сервера"}},
      {"inline bytes, no save dialog", R"({"result":"ok","bytes":[1,2,3],"file":"https://elsewhere/x"})", false, {}},
      {"json refused", R"({"result":"Error","message":"нет"})", true, {"Ошибка|Ошибка при загрузке файла с ценами. нет"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ui::DialogManager::Instance().HideAll();
    Reply("/api/price/get", c.answer);
    const std::size_t before = SeenCount();
    if (c.json)
      prices->UpdatePriceFromJson(std::string("k1"));
    else
      prices->DownloadPrice("k1");
    // Both conditions are needed: the loader may be hidden before the request goes out, so the
    // request must be seen first.
    ASSERT_TRUE(Until([&] { return SeenCount() > before && !SmallLoader::IsShowen(); }));
    Frames(5);
    EXPECT_EQ(Alerts(), c.alerts);
    EXPECT_EQ(SeenCount(), before + 1) << "nothing else is downloaded";
    const Seen s = Seen_().back();
    EXPECT_EQ(s.target, "/api/price/get");
    // The legacy form names the company "Demo", not "Демо", and its fields must come in this
    // order.
    EXPECT_EQ(s.body, std::string("companyName=Demo&companyKey=k1&json=") + (c.json ? "1" : "0"));
  }
  SCOPED_TRACE("a JSON price that fails to download leaves the cache as it was");
  ASSERT_TRUE(exel->ApplyJsonPriceForRouter("RouterA", Envelope("RouterA", "шкаф", 5)));
  // No prefix in the table covers "/missing.json", so the link leads to a 404 and the download
  // fails after a good first answer.
  Reply("/api/price/get", R"({"result":"ok","file":")" + server.Url() + R"(/missing.json","routerName":"RouterA"})");
  prices->UpdatePriceFromJson(std::string("k2"));
  ASSERT_TRUE(Until([&] { return Toasted("Ошибка при загрузке файла с сервера"); }));
  // The 5 applied beforehand is still there, so the old price is not dropped until a new one has
  // arrived.
  EXPECT_FLOAT_EQ(PriceOf("RouterA", "шкаф"), 5);
}

// The build's price-catalog configuration chooses the price source: its "useAdminApi" wins over
// the loader's own value, and a value that is not true or false is logged and changes nothing.
TEST_F(PriceLoaderTest, ThePriceCatalogConfigurationSwitchesTheLoaderToTheLegacyServer) {
  ASSERT_TRUE(prices->useAdminApi);
  EXPECT_TRUE(prices->UseAdminApi());
  // The catalogs still load with the wrong value. The setting merely stays empty, and the loader's
  // own value goes on deciding.
  ASSERT_TRUE(exel->LoadPriceCatalogs(R"({"catalogs":[],"useAdminApi":"нет"})"));
  EXPECT_FALSE(exel->useAdminApi.has_value());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "\"useAdminApi\" of the price catalogs is not true or false"));
  ASSERT_TRUE(exel->LoadPriceCatalogs(R"({"catalogs":[],"useAdminApi":false})"));
  // The loader's own field has not been changed and is still true here; the configured false wins
  // over it.
  EXPECT_FALSE(prices->UseAdminApi());
  Reply("/api/price/get", R"({"result":"Error","message":"ключ устарел"})");
  const std::size_t before = SeenCount();
  prices->DownloadPrice("k1");
  ASSERT_TRUE(Until([&] { return SeenCount() > before && !SmallLoader::IsShowen(); }));
  EXPECT_EQ(Seen_().back().target, "/api/price/get");
  EXPECT_EQ(Count("/api/v2/prices"), 0) << "the price API is not asked";
  ASSERT_TRUE(exel->LoadPriceCatalogs(R"({"catalogs":[],"useAdminApi":true})"));
  // The reverse case: the loader's own value says false and the configured true wins, so the
  // configuration decides in both directions.
  prices->useAdminApi = false;
  EXPECT_TRUE(prices->UseAdminApi());
}

}  // namespace
}  // namespace DuduverudIzeriv::prices_price_loader_controller_test_file
