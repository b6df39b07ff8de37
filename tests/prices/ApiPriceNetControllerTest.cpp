// The price API client against a real TLS server: each request's address, method, form fields in
// order, bearer or none, device id, "/true" and the kept double slashes; replies that are not the
// expected JSON, HTTP errors and an empty company reach the error callback; a stopped task
// releases its request.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "core/base/DeviceUID.h"
#include "tests/prices/PriceServerFixture.h"

namespace DuduverudIzeriv {
namespace {

using price_testing::PriceServerFixture;

// Runs the price client's calls against a local server and compares what arrived there with what
// the callbacks got. SetUp installs one handler that picks its reply from words in the request
// address, so a test steers the server through the company name it passes. RunFor drives a call's
// task to its end and turns its two callbacks into one optional error text. Last and Fields then
// open the newest recorded request, so a call has to reach the server before the record is read.
class ApiPriceNetControllerTest : public PriceServerFixture {
 protected:
  void SetUp() override {
    // The order of the branches matters: the special words are looked for before "/list/", so a
    // list request for the company "wrongtype" gets an object where an array is due. The search is
    // in the address, so a company sent in a form body does not trigger these replies.
    Serve(R"(/api/v2/.*)", [](const httplib::Request& req, httplib::Response& res) {
      if (req.target.find("broken") != std::string::npos) {
        res.set_content("{\"status\":", "application/json");
      } else if (req.target.find("wrongtype") != std::string::npos) {
        res.set_content(R"({"status":"ready"})", "application/json");
      } else if (req.target.find("fails") != std::string::npos) {
        res.status = 500;
        res.set_content("server error", "text/plain");
      } else if (req.target.find("/list/") != std::string::npos) {
        res.set_content(R"([{"routerName":"RouterA","status":1,"updatedTime":5},{"routerName":"RouterB","status":2}])",
                        "application/json");
      } else {
        res.set_content(R"({"file":"","json":"{}","routerName":"RouterA","format":"xlsx","status":1,)"
                        R"("companyName":"Демо","updatedTime":1700000000000})",
                        "application/json");
      }
    });
    Start(false);
  }
  // Runs a task to its end; the error text, or nullopt on success.
  template <class Make>
  std::optional<std::string> RunFor(Make make) {
    // An empty optional means success, so an error with an empty text still differs from it. The
    // callbacks write to these locals by reference, so the task has to be over before the function
    // returns.
    std::optional<std::string> error;
    bool done = false;
    engine::Task task = make([&] { done = true; }, [&](const std::string& e) {
      error = e;
      done = true;
    });
    EXPECT_TRUE(Run(std::move(task)));
    // Catches a task that ends without calling either callback; the error alone would look like
    // success then.
    EXPECT_TRUE(done);
    return error;
  }
  // Needs at least one recorded request, since back() on an empty list is undefined.
  Seen Last() { return Seen_().back(); }
  // The form fields of a body, in order, decoded.
  static std::vector<std::pair<std::string, std::string>> Fields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    httplib::Params params;
    std::size_t start = 0;
    while (start <= body.size()) {
      // find gives npos, the largest size, when no '&' is left, and min turns that into the end of
      // the body. An empty body still makes one round and yields a single pair of empty strings.
      const std::size_t end = std::min(body.find('&', start), body.size());
      const std::string pair = body.substr(start, end - start);
      const std::size_t eq = pair.find('=');
      // Split first and decoded after, so an encoded '&' or '=' inside a value cannot cut it:
      // "a=1%262" gives "a" and "1&2". The argument true turns '+' into a blank, as form bodies
      // write it.
      fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                          eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
      start = end + 1;
    }
    return fields;
  }
};

using FieldList = std::vector<std::pair<std::string, std::string>>;

TEST_F(ApiPriceNetControllerTest, PriceInfoPostsThreeOrFourFieldsWithoutAuthorizationEvenLoggedIn) {
  // With a token at hand, the missing header checked below is the call's own choice and not the
  // lack of a login.
  LogIn("secret-token-1");
  std::optional<PriceResponse> got;
  EXPECT_EQ(RunFor([&](auto ok, auto fail) {
              // ok is captured by copy: it is a parameter of the outer lambda, which may have
              // returned by the time the task reports.
              return api->LoadPriceInfo("Демо", ContentFormat::JSON, PriceType::RETAIL, "",
                                        [&, ok](const PriceResponse& r) {
                                          got = r;
                                          ok();
                                        },
                                        fail);
            }),
            std::nullopt);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->routerName, "RouterA");
  EXPECT_EQ(got->status, 1);
  // Too large for 32 bits, so a narrower field would fail here.
  EXPECT_EQ(got->updatedTime, 1700000000000);
  EXPECT_FALSE(got->IsError());
  Seen s = Last();
  EXPECT_EQ(s.method, "POST");
  EXPECT_EQ(s.target, "/api/v2/prices");
  EXPECT_FALSE(s.hasAuthorization);
  // An empty price key leaves the field out altogether instead of sending it empty; with a key,
  // the second request below has it as the fourth field.
  EXPECT_EQ(Fields(s.body), (FieldList{{"company", "Демо"}, {"contentFormat", "JSON"}, {"priceType", "RETAIL"}}));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Демо::JSON::RETAIL"));

  RunFor([&](auto ok, auto fail) {
    return api->LoadPriceInfo("Демо", ContentFormat::EXCEL, PriceType::KEY_PRICE, "ключ-7",
                              [ok](const PriceResponse&) { ok(); }, fail);
  });
  EXPECT_EQ(Fields(Last().body), (FieldList{{"company", "Демо"},
                                            {"contentFormat", "EXCEL"},
                                            {"priceType", "KEY_PRICE"},
                                            {"priceKey", "ключ-7"}}));
  EXPECT_FALSE(log.Has(engine::LogType::Log, "secret-token-1"));
  EXPECT_FALSE(log.Has(engine::LogType::Error, "secret-token-1"));
}

TEST_F(ApiPriceNetControllerTest, EveryRequestHasItsAddressFieldsAndAuthorization) {
  // The slash makes the encoding visible: the id must arrive as dev%2F1 in an address and decode
  // to dev/1 from a form body. The cases expect this stored id, not the platform identifier set
  // next.
  engine::Settings::SetString("deviceUid", "dev/1");
  DeviceUID::SetPlatformDeviceIdentifier("n/a");
  struct Case {
    const char* name;
    std::function<engine::Task(std::function<void()>, std::function<void(const std::string&)>)> make;
    const char* method;
    const char* target;
    const char* authorization;  // null: no header; "Bearer " arrives without its trailing blank
    FieldList fields;
  };
  // These adapters drop the reply and report success, one for each callback type the calls take.
  // ok is copied because the callback outlives the adapter's own call.
  auto text = [](std::function<void()> ok) { return [ok](const std::string&) { ok(); }; };
  auto price = [](std::function<void()> ok) { return [ok](const PriceResponse&) { ok(); }; };
  auto list = [](std::function<void()> ok) { return [ok](const PriceListResponse&) { ok(); }; };
  // Nobody has logged in when these cases run. A company or router goes into a GET address
  // percent-encoded as UTF-8, with a blank as %20 and a slash as %2F, so "a/b" remains one path
  // segment. An empty router drops the last segment with its slash, while an upload still sends
  // price_router empty.
  const std::vector<Case> cases = {
      {"role price", [&](auto ok, auto fail) { return api->LoadRolePriceInfo("Демо", ContentFormat::EXCEL, price(ok), fail); },
       "POST", "/api/v2/prices/by_category", "Bearer", {{"company", "Демо"}, {"contentFormat", "EXCEL"}}},
      {"json upload",
       [&](auto ok, auto fail) { return api->UploadJsonPriceToServer("{\"a\":1}", "Демо", "RouterA", text(ok), fail); },
       "POST", "/api/v2//personal_prices/save", "Bearer",
       {{"company", "Демо"}, {"data", "{\"a\":1}"}, {"price_router", "RouterA"}}},
      {"excel upload",
       [&](auto ok, auto fail) { return api->UploadExcelPriceToServer("QUJD", "Демо", "", "цены.xlsx", text(ok), fail); },
       "POST", "/api/v2/personal_prices/save/excel", "Bearer",
       {{"company", "Демо"}, {"data", "QUJD"}, {"price_router", ""}, {"file_name", "цены.xlsx"}}},
      {"device upload",
       [&](auto ok, auto fail) {
         return api->UploadUnauthorizeExcelPriceToServer("QUJD", "Демо", "", "p.xls", text(ok), fail);
       },
       "POST", "/api/v2/personal_prices/by_device/save/excel", nullptr,
       {{"company", "Демо"}, {"data", "QUJD"}, {"price_router", ""}, {"file_name", "p.xls"}, {"uid", "dev/1"}}},
      {"personal price", [&](auto ok, auto fail) { return api->GetPersonalPrice("Демо", "Router A", price(ok), fail); },
       "GET", "/api/v2//personal_prices/get/%D0%94%D0%B5%D0%BC%D0%BE/Router%20A", "Bearer", {}},
      {"personal price, no router", [&](auto ok, auto fail) { return api->GetPersonalPrice("Демо", "", price(ok), fail); },
       "GET", "/api/v2//personal_prices/get/%D0%94%D0%B5%D0%BC%D0%BE", "Bearer", {}},
      {"device price",
       [&](auto ok, auto fail) { return api->GetUnauthorizePersonalPrice("a/b", "RouterA", price(ok), fail); }, "GET",
       "/api/v2/personal_prices/by_device/get/dev%2F1/a%2Fb/RouterA", nullptr, {}},
      {"list", [&](auto ok, auto fail) { return api->LoadPersonalPriceList("Демо", false, list(ok), fail); }, "GET",
       "/api/v2/personal_prices/get/list/%D0%94%D0%B5%D0%BC%D0%BE", "Bearer", {}},
      {"list with meta", [&](auto ok, auto fail) { return api->LoadPersonalPriceList("Demo", true, list(ok), fail); },
       "GET", "/api/v2/personal_prices/get/list/Demo/true", "Bearer", {}},
      {"device list",
       [&](auto ok, auto fail) { return api->LoadPersonalUnauthorizePriceList("Demo", true, list(ok), fail); }, "GET",
       "/api/v2/personal_prices/by_device/get/list/dev%2F1/Demo/true", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = SeenCount();
    EXPECT_EQ(RunFor(c.make), std::nullopt);
    // Exactly one request for each call; fatal, because Last would otherwise show an earlier
    // case's request.
    ASSERT_EQ(SeenCount(), before + 1);
    const Seen s = Last();
    EXPECT_EQ(s.method, c.method);
    EXPECT_EQ(s.target, c.target);
    EXPECT_EQ(s.hasAuthorization, c.authorization != nullptr);
    if (c.authorization) {
      EXPECT_EQ(s.authorization, c.authorization);
    }
    // Fields turns an empty body into one pair of empty strings, which would not equal the empty
    // list of a GET case.
    if (std::string(c.method) == "POST") {
      EXPECT_EQ(Fields(s.body), c.fields);
    }
  }
  SCOPED_TRACE("a logged-in user's token goes into the account requests");
  LogIn("tok-2");
  // The list call that sent a bare Bearer above now carries the token; its device counterpart
  // still sends no header.
  RunFor([&](auto ok, auto fail) { return api->LoadPersonalPriceList("Demo", false, list(ok), fail); });
  EXPECT_EQ(Last().authorization, "Bearer tok-2");
  RunFor([&](auto ok, auto fail) { return api->LoadPersonalUnauthorizePriceList("Demo", false, list(ok), fail); });
  EXPECT_FALSE(Last().hasAuthorization);
}

TEST_F(ApiPriceNetControllerTest, ListsAreReadInServerOrderAndAnEmptyCompanySendsNothing) {
  std::optional<PriceListResponse> got;
  RunFor([&](auto ok, auto fail) {
    return api->LoadPersonalPriceList("Demo", false,
                                      [&, ok](const PriceListResponse& l) {
                                        got = l;
                                        ok();
                                      },
                                      fail);
  });
  ASSERT_TRUE(got);
  ASSERT_EQ(got->priceResponses.size(), 2u);
  EXPECT_EQ(got->priceResponses[1].routerName, "RouterB");
  EXPECT_TRUE(got->priceResponses[1].IsInProgress());
  EXPECT_FALSE(got->HaveUpdate);
  // Taken before the loop, so the equality at the end shows that neither call reached the server.
  const std::size_t before = SeenCount();
  for (bool device : {false, true}) {
    const auto error = RunFor([&](auto ok, auto fail) {
      auto done = [ok](const PriceListResponse&) { ok(); };
      return device ? api->LoadPersonalUnauthorizePriceList("", true, done, fail)
                    : api->LoadPersonalPriceList("", true, done, fail);
    });
    // An empty optional compares unequal to the text, so a call that succeeded would fail here
    // too.
    EXPECT_EQ(error, "No company name");
  }
  EXPECT_EQ(SeenCount(), before);
}

TEST_F(ApiPriceNetControllerTest, BrokenRepliesAndServerErrorsReachTheErrorCallback) {
  struct Case {
    const char* company;
    const char* error;
  } cases[] = {{"broken", "the price description is not JSON"},
               {"wrongtype", "the price description's \"status\" is not a whole number"},
               {"fails", "500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.company);
    // Watched apart from the error, since RunFor would still return the error if both callbacks
    // had run.
    bool succeeded = false;
    const auto error = RunFor([&](auto ok, auto fail) {
      return api->GetPersonalPrice(c.company, "RouterA",
                                   [&, ok](const PriceResponse&) {
                                     succeeded = true;
                                     ok();
                                   },
                                   fail);
    });
    EXPECT_FALSE(succeeded);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(c.error), std::string::npos) << *error;
  }
  SCOPED_TRACE("a list that is an object, not an array");
  const auto error = RunFor([&](auto ok, auto fail) {
    return api->LoadPersonalPriceList("wrongtype", false, [ok](const PriceListResponse&) { ok(); }, fail);
  });
  // "other" is answered with a price object.
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "the price list is not a JSON array");
}

TEST_F(ApiPriceNetControllerTest, PriceFilesAreFetchedOnlyOverHttpAndAStoppedTaskReleasesItsRequest) {
  PriceResponse price;
  price.file = "file:///etc/passwd";
  const auto refused = RunFor([&](auto ok, auto fail) {
    return api->LoadPriceFile(price, [ok](const PriceResponse&, const std::vector<std::uint8_t>&) { ok(); }, fail);
  });
  EXPECT_EQ(refused, "the price file address is not an http(s) address");
  price.file = "";
  EXPECT_EQ(RunFor([&](auto ok, auto fail) {
              return api->LoadPriceFile(price, [ok](const PriceResponse&, const std::vector<std::uint8_t>&) { ok(); },
                                        fail);
            }),
            "the price has no file address");
  // This address falls under the handler's last branch, so the bytes received are the text of the
  // price JSON and not a workbook.
  price.file = server.Url() + "/api/v2/files/p.xlsx";
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(RunFor([&](auto ok, auto fail) {
              return api->LoadPriceFile(price,
                                        [&, ok](const PriceResponse& r, const std::vector<std::uint8_t>& b) {
                                          // The price passed in comes back with the bytes, so a
                                          // receiver knows which price they belong to.
                                          EXPECT_EQ(r.file, price.file);
                                          bytes = b;
                                          ok();
                                        },
                                        fail);
            }),
            std::nullopt);
  EXPECT_FALSE(bytes.empty());
  // A task stopped in flight ends without a callback.
  bool called = false;
  engine::TaskHandle handle = host->StartTask(api->GetPersonalPrice("Demo", "RouterA",
                                                                    [&](const PriceResponse&) { called = true; },
                                                                    [&](const std::string&) { called = true; }));
  // The task must still be running here, or the stop below would prove nothing.
  EXPECT_TRUE(handle.IsRunning());
  host->StopTask(handle);
  // Half a second of world time in which a late callback would still show up.
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace DuduverudIzeriv
