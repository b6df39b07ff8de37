// The price-conversion worker against a real TLS server standing for the conversion service and
// the price API: the queue request with the device id, jobs converted in order by the router they
// name or by the company's, the packed result and the error posts with their fields in order, the
// refused job file names, replies that do not read, the key price, the poll and the diagnostics.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/base/DeviceUID.h"
#include "core/base/OnlineUtils.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "prices/ApiPriceConvertingController.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/prices/PriceServerFixture.h"

namespace DuduverudIzeriv {
namespace {

using price_testing::PriceServerFixture;
using FieldList = std::vector<std::pair<std::string, std::string>>;
namespace fs = std::filesystem;

// A factory reader whose price files are sheets in the packed-sheet text form.
class SheetFileRouter : public Quenvale3dPriceRouter {
 public:
  bool ReadFromPath(const std::string& filepath) override {
    // Binary mode keeps the bytes as they were saved, without newline translation.
    std::ifstream in(filepath, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The reader may serve several jobs in turn, so prices of the previous file are dropped before
    // the new ones are read.
    furnituresPrices.clear();
    return Read(text);
  }
};

// "router" is the name that jobs and replies use, "type" the key under which SetUp registers the
// class. The two strings differ, and the type has to match the registration exactly.
constexpr const char* kConvertCatalogs = R"({"catalogs":[{"name":"Main","factoryName":["Демо"],"exelRouters":[
  {"router":"SheetRouter","type":"SheetFileRouter","serverPath":"","factory":["Демо"]}]}]})";

// Makes a sheet of two cells, the key and then the price. The arguments are pasted in without
// escaping, so a quote or a backslash in them would break the JSON.
std::string Sheet(const std::string& key, const std::string& price) {
  return R"({"stringArray":[")" + key + R"(",")" + price + R"("],"stringArrayLength":{"x":1,"y":2}})";
}
std::string Base64(const std::string& text) {
  return UtilsFiles::ToBase64(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
// Undoes the packing in reverse order: base64 first, then gzip. If a step fails, a marker text
// naming that step comes back in place of the content.
std::string Unpacked(const std::string& packed) {
  const auto bytes = UtilsFiles::FromBase64(packed);
  if (!bytes) return "<not base64>";
  return Network::OnlineUtils::StrFromGzipArray(std::span<const std::uint8_t>(*bytes)).value_or("<not gzip>");
}
// The file content in `data` must already be base64. An empty router means that the job names
// none, and an empty key that no key price is wanted; the company is fixed to the one in the
// catalog.
std::string Job(const std::string& id, const std::string& router, const std::string& file, const std::string& data,
                const std::string& key = "") {
  return nlohmann::json{{"id", id}, {"router", router}, {"file", file}, {"data", data}, {"company", "Демо"}, {"key", key}}
      .dump();
}

class ApiPriceConvertingControllerTest : public PriceServerFixture {
 protected:
  void SetUp() override {
    // The type, the catalog, the device id and the replies are all in place before Start and
    // before the worker exists.
    ExelManager::RegisterRouterType("SheetFileRouter", [](engine::SceneObject& o) -> engine::Component* {
      return o.AddComponent<SheetFileRouter>();
    });
    priceCatalogs = kConvertCatalogs;
    // Cyrillic letters and a slash: the id has to be percent-encoded to remain a single segment of
    // the queue address.
    engine::Settings::SetString("deviceUid", "устройство/1");
    // With this platform value, the id from the settings is the one the worker sends.
    DeviceUID::SetPlatformDeviceIdentifier("n/a");
    Serve(R"(/api/v2/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a thread of the server while the test may be setting the next reply,
      // so both sides take the lock.
      std::lock_guard<std::mutex> lock(replyMutex);
      if (req.target.starts_with("/api/v2/price_convert/queue/")) {
        res.status = queueStatus;
        res.set_content(queue, "application/json");
        // A queue is handed out once. Later requests get an empty list, so a job is not offered a
        // second time.
        queue = "[]";
      } else if (req.target == "/api/v2/prices") {
        res.set_content(nlohmann::json{{"json", keyPrice}, {"routerName", "SheetRouter"}, {"status", 1}}.dump(),
                        "application/json");
      } else {
        // Save and error posts end up here; the diagnostics test looks for this text in the log.
        res.set_content("принято", "text/plain");
      }
    });
    Start(false);
    worker = engine::SceneObject::Create("ApiPriceConvertingController")->AddComponent<ApiPriceConvertingController>();
    world.Step(1.0f / 60.0f);
  }
  void TearDown() override { DeviceUID::SetPlatformDeviceIdentifier("n/a"); }

  // The status stays in force for later requests, while the text is used up by the first one.
  void Queue(std::string text, int status = 200) {
    std::lock_guard<std::mutex> lock(replyMutex);
    queue = std::move(text);
    queueStatus = status;
  }
  // The posts to one address, as decoded form fields in order.
  std::vector<FieldList> PostsTo(const std::string& target) {
    std::vector<FieldList> posts;
    for (const Seen& s : Seen_())
      if (s.method == "POST" && s.target == target) posts.push_back(Fields(s.body));
    return posts;
  }
  static FieldList Fields(const std::string& body) {
    FieldList fields;
    std::size_t start = 0;
    // An empty body gives no fields. Taking "id=7&status=1", 13 characters long: the first pair
    // ends at 4, the second finds no further separator and ends at 13, then start becomes 14 and
    // the loop stops.
    while (start <= body.size() && !body.empty()) {
      const std::size_t end = std::min(body.find('&', start), body.size());
      const std::string pair = body.substr(start, end - start);
      const std::size_t eq = pair.find('=');
      // Decoding comes after the split, so an encoded & or = inside a value does not cut it. The
      // flag turns a plus into a space, and a pair without = becomes a name with an empty value.
      fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                          eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
      start = end + 1;
    }
    return fields;
  }
  // The number is the total of save and error posts since the test began, not those of this pass,
  // because the server's record keeps growing.
  void Pass(std::size_t expectedPosts) {
    worker->RequestPriceQueue();
    EXPECT_TRUE(StepUntil([&] {
      return PostsTo("/api/v2/price_convert/save").size() + PostsTo("/api/v2/price_convert/error").size() >=
             expectedPosts;
    }));
    // A few more frames after the last expected post give a surplus post the chance to appear and
    // the worker time to finish up.
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
  }

  std::mutex replyMutex;
  std::string queue = "[]";
  int queueStatus = 200;
  std::string keyPrice;
  ApiPriceConvertingController* worker = nullptr;
};

TEST_F(ApiPriceConvertingControllerTest, ConvertsTheQueuedJobsInOrderAndPostsThePackedPrices) {
  Queue("[" + Job("7", "SheetRouter", "цены.xlsx", Base64(Sheet("Шкаф", "1500"))) + "," +
        Job("8", "", "other.xls", Base64(Sheet("Стол", "700,5"))) + "]");
  Pass(2);
  ASSERT_FALSE(Seen_().empty());
  EXPECT_EQ(Seen_()[0].method, "GET");
  // Each UTF-8 byte of the id is escaped, and the slash becomes %2F.
  EXPECT_EQ(Seen_()[0].target, "/api/v2/price_convert/queue/%D1%83%D1%81%D1%82%D1%80%D0%BE%D0%B9%D1%81%D1%82%D0%B2%D0%BE%2F1");
  const auto saved = PostsTo("/api/v2/price_convert/save");
  ASSERT_EQ(saved.size(), 2u);
  ASSERT_EQ(saved[0].size(), 5u);
  // Fields are compared by index, so their order is part of what is checked.
  EXPECT_EQ(saved[0][0], (std::pair<std::string, std::string>{"id", "7"}));
  EXPECT_EQ(saved[0][1], (std::pair<std::string, std::string>{"status", "1"}));
  EXPECT_EQ(saved[0][2], (std::pair<std::string, std::string>{"message", "Успешно"}));
  EXPECT_EQ(saved[0][3].first, "data");
  EXPECT_EQ(saved[0][4], (std::pair<std::string, std::string>{"router", "SheetRouter"}));
  // The router's cached price, which the Excel file has just made (packed).
  const JsonPriceData first = ExelManager::GetJsonPriceData(Unpacked(saved[0][3].second));
  // Keys are kept in lower case: the sheet says "Шкаф", the dictionary holds "шкаф".
  EXPECT_FLOAT_EQ(first.pricesDictionary.at("шкаф"), 1500.0f);
  // The second names no router: the company's router took the file and renamed the job's router.
  EXPECT_EQ(saved[1][0].second, "8");
  EXPECT_EQ(saved[1][4].second, "SheetRouter");
  const JsonPriceData second = ExelManager::GetJsonPriceData(Unpacked(saved[1][3].second));
  // A decimal comma is accepted: "700,5" is read as 700.5.
  EXPECT_FLOAT_EQ(second.pricesDictionary.at("стол"), 700.5f);
  EXPECT_TRUE(PostsTo("/api/v2/price_convert/error").empty());
  // The job files are gone; the folder stays.
  const fs::path folder = data.Path() / "ConvertingPrices";
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  // Present but empty means that a queue was read and worked off; a queue that could not be read
  // leaves no value at all.
  ASSERT_TRUE(worker->priceQueue.has_value());
  EXPECT_TRUE(worker->priceQueue->empty());
}

TEST_F(ApiPriceConvertingControllerTest, AJobThatCannotBeSavedOrReadGetsTheStructureError) {
  struct Case {
    const char* name;
    std::string job;
  };
  // The jobs break at different points: file name, id, base64, sheet content, file extension and
  // router. The outcome is the same post for each, so callers cannot tell the causes apart by it.
  const std::vector<Case> cases = {
      {"a path in the file name", Job("1", "", "../../escape.xls", Base64(Sheet("Шкаф", "1")))},
      {"a folder in the id", Job("a/b", "", "p.xls", Base64(Sheet("Шкаф", "1")))},
      {"not base64", Job("2", "", "p.xls", "@@@ not base64 @@@")},
      {"not a sheet", Job("3", "", "p.xls", Base64("PK\x03\x04 binary"))},
      {"not an Excel name", Job("4", "", "p.txt", Base64(Sheet("Шкаф", "1")))},
      {"an unknown router", Job("5", "NoSuchRouter", "p.xls", Base64(Sheet("Шкаф", "1")))},
  };
  // Posts pile up over the cases, so the total expected by Pass grows by one with each job.
  std::size_t posts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Queue("[" + c.job + "]");
    Pass(++posts);
    const auto errors = PostsTo("/api/v2/price_convert/error");
    ASSERT_EQ(errors.size(), posts);
    // The id is sent back just as it came, even "a/b", which is refused as part of a file name.
    // The device id travels as a form field here and reads plainly once decoded.
    EXPECT_EQ(errors.back(), (FieldList{{"id", nlohmann::json::parse(c.job)["id"].get<std::string>()},
                                        {"status", "0"},
                                        {"message", "Ошибка"},
                                        {"error", ApiPriceConvertingController::kStructureError},
                                        {"server_uid", "устройство/1"}}));
  }
  EXPECT_TRUE(PostsTo("/api/v2/price_convert/save").empty());
  // Two steps up from the job folder lead to the parent of the data folder; both levels are
  // checked for a stray file.
  EXPECT_FALSE(fs::exists(data.Path() / "escape.xls"));
  EXPECT_FALSE(fs::exists(data.Path().parent_path() / "escape.xls"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "refused"));
}

TEST_F(ApiPriceConvertingControllerTest, AQueueThatDoesNotReadOrFailsIsLoggedAndTakesNothing) {
  struct Case {
    const char* name;
    std::string reply;
    int status;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"broken JSON", "[{\"id\":", 200, "does not parse"},
      {"an object", "{\"id\":\"1\"}", 200, "not a JSON array"},
      {"a job of the wrong type", "[5]", 200, "not an object"},
      {"a field of the wrong type", "[{\"id\":[1]}]", 200, "\"id\" is not a text"},
      {"server error", "down", 503, "503"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a message from the previous case could satisfy the wait below.
    log.Clear();
    const std::size_t before = SeenCount();
    Queue(c.reply, c.status);
    worker->RequestPriceQueue();
    // A failed queue leads to no post, so the log entry is the only sign that the reply has been
    // handled.
    EXPECT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Error, c.logged); }));
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(SeenCount(), before + 1);  // the queue request alone
    EXPECT_FALSE(worker->priceQueue.has_value());
  }
}

TEST_F(ApiPriceConvertingControllerTest, AKeyPriceIsAskedForTheRouterAndItsCachedPriceIsSent) {
  JsonPriceData price;
  price.title = "SheetRouter";
  price.pricesDictionary["кресло"] = 99.0f;
  // The server returns this text inside the "json" field of its price reply, so it is JSON within
  // JSON.
  keyPrice = price.ToJson();
  Queue("[" + Job("9", "SheetRouter", "p.xlsx", Base64(Sheet("Шкаф", "10")), "ключ-1") + "]");
  // Counts the save alone; the request for the key price goes to another address and is checked
  // separately.
  Pass(1);
  const auto priceAsks = PostsTo("/api/v2/prices");
  ASSERT_EQ(priceAsks.size(), 1u);
  EXPECT_EQ(priceAsks[0], (FieldList{{"company", "Демо"}, {"contentFormat", "JSON"}, {"priceType", "KEY_PRICE"},
                                     {"priceKey", "ключ-1"}}));
  const auto saved = PostsTo("/api/v2/price_convert/save");
  ASSERT_EQ(saved.size(), 1u);
  // The cache the Excel file left, taken before the key price was applied; already packed.
  EXPECT_FLOAT_EQ(ExelManager::GetJsonPriceData(Unpacked(saved[0][3].second)).pricesDictionary.at("шкаф"), 10.0f);
  // The key price is the router's now.
  EXPECT_FLOAT_EQ(PriceOf("SheetRouter", "кресло"), 99.0f);
}

TEST_F(ApiPriceConvertingControllerTest, PollsAtItsIntervalWhileNoJobIsQueuedAndStopsAtZero) {
  // Set before the task starts. The running task reads the field again, so the zero further down
  // ends it.
  worker->m_requestPricesTimeout = 0.25f;
  engine::TaskHandle poll = worker->StartTask(worker->ReadyToRequestPriceQueue());
  // The reply here stays an empty list, so no job is taken up and the task goes on asking.
  auto queueAsks = [&] {
    std::size_t n = 0;
    for (const Seen& s : Seen_()) n += s.target.starts_with("/api/v2/price_convert/queue/") ? 1 : 0;
    return n;
  };
  // Two requests are the least that show a repeat rather than a single ask.
  EXPECT_TRUE(StepUntil([&] { return queueAsks() >= 2; }));
  worker->m_requestPricesTimeout = 0.0f;
  EXPECT_TRUE(StepUntil([&] { return !poll.IsRunning(); }));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "PriceConvertRequest"));
}

TEST_F(ApiPriceConvertingControllerTest, TheDiagnosticsPostTheirSamplesAndNeedAWorkerIdSetting) {
  // Points away from the real addresses. Both diagnostic posts must still arrive at the save and
  // error addresses, so they do not depend on this field.
  worker->m_priceUrlResponse = server.Url() + "/api/v2/elsewhere";
  worker->TestSuccess();
  worker->TestError();
  EXPECT_TRUE(StepUntil([&] { return PostsTo("/api/v2/price_convert/save").size() == 1 &&
                                     PostsTo("/api/v2/price_convert/error").size() == 1; }));
  // The sample differs from a real result: its data is plain JSON rather than packed text, and it
  // has no router field.
  EXPECT_EQ(PostsTo("/api/v2/price_convert/save")[0],
            (FieldList{{"id", "1"}, {"status", "1"}, {"message", "Успешно"},
                       {"data", R"([{"name":"n1","price":1},{"name":"n2","price":2},{"name":"n3","price":3}])"}}));
  EXPECT_EQ(PostsTo("/api/v2/price_convert/error")[0],
            (FieldList{{"id", "1"}, {"status", "0"}, {"message", "ошибка"}, {"error", "router not found"}}));
  // The server's answer to each of the two posts is logged, hence two entries.
  EXPECT_TRUE(StepUntil([&] { return log.Count(engine::LogType::Log, "принято") >= 2; }));

  const std::size_t before = SeenCount();
  worker->TestGetQueue();
  // Without a worker id the call logs the error and returns before any request, so it can be
  // checked without stepping a frame.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no test worker id"));
  EXPECT_EQ(SeenCount(), before);
  worker->testWorkerId = "k7q3zt8vw2n";
  worker->TestGetQueue();
  EXPECT_TRUE(StepUntil([&] { return SeenCount() == before + 1; }));
  // The id from the test setting takes the place of the device id in the address.
  EXPECT_EQ(Seen_().back().target, "/api/v2/price_convert/queue/k7q3zt8vw2n");
}

}  // namespace
}  // namespace DuduverudIzeriv
