// «Демо Nrx» as a person reaches it, in the real program's window: the demo content's companies
// root, the company chosen on the start panel and confirmed, "Цены" and "Список цен" open the
// list of the company's prices, a markup typed in the list's field goes into every row. The
// program closed and started again on the same data folder reads the router's cache (the packed
// envelope, member for member) and shows the same list with the markup kept.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/person/PersonSession.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Whole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rows of the envelope's flat prices, as the list shows them.
const char* const kRows[] = {"арна шн 600", "пенал арна пм 400", "арна шв 600 белый"};

bool ShowsPriceList(person::PersonSession& session) {
  if (!session.WaitForText("Список цен", 30s)) return false;
  for (const char* row : kRows)
    if (!session.WaitForText(row, 20s)) return false;
  return session.WaitForText("12800", 10s);
}

// "Цены" of the top row, then "Список цен" of its panel.
bool OpenPriceList(person::PersonSession& session) {
  if (!session.ClickText("Цены")) return false;
  if (!session.WaitForText("Список цен", 20s)) return false;
  session.WaitFrames(5);
  if (!session.ClickText("Список цен")) return false;
  return ShowsPriceList(session);
}

// How many shown texts equal `text`.
int Shown(person::PersonSession& session, const std::string& text) {
  int n = 0;
  const person::UiBoxes boxes = session.Boxes();  // the texts point into it
  for (const person::UiBox* box : boxes.Texts())
    if (box->text == text && !box->Seen().Empty()) ++n;
  return n;
}

// The session's options on the demo content's companies root.
person::SessionOptions CompaniesOptions(const fs::path& data) {
  const fs::path content = person::PersonSession().ContentDir();
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.dataDir = data;
  if (!content.empty()) options.args = {"--content", (content / "Companies").string()};
  return options;
}

TEST(NrxCompanyPersonTest, TheChosenCompanysPricesAndMarkupComeBackFromTheCacheAtTheNextStart) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  fs::path packed;
  {
    person::SessionOptions options = CompaniesOptions(data.Path());
    options.readyText = "Демо Nrx";
    PERSON_SESSION_OR_SKIP(session, options);
    packed = session.ContentDir() / "Companies" / "Prices" / "NrxDemoRouter.json";
    // The start panel offers the companies; «Демо Nrx» chosen and confirmed.
    session.WaitFrames(10);
    session.Screenshot(session.WorkDir() / "companies.png");
    ASSERT_TRUE(session.ClickText("Демо Nrx"));
    session.WaitFrames(5);
    ASSERT_TRUE(session.ClickText("Подтвердить")) << session.Log();
    ASSERT_TRUE(session.WaitForLog("NrxDemoRouter", 90s)) << session.Log();
    ASSERT_TRUE(session.WaitForText("Цены", 60s));
    session.WaitFrames(30);
    ASSERT_TRUE(OpenPriceList(session)) << "the list of the company's prices\n" << session.Log();
    session.Screenshot(session.WorkDir() / "prices.png");
    EXPECT_GE(Shown(session, "0"), 3) << "no markup yet";

    // A markup typed in the list's field: every row takes it.
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* field = nullptr;
    for (const person::UiBox& b : boxes.boxes)
      if (b.name == "Markup" && b.IsControl() && !b.Seen().Empty()) field = &b;
    ASSERT_NE(field, nullptr) << "the markup field";
    session.Click(field->Seen().CenterX(), field->Seen().CenterY());
    session.WaitFrames(3);
    session.Key("ctrl+a");
    session.Key("BackSpace");
    session.Type("12");
    session.Key("Return");
    session.WaitFrames(20);
    session.Screenshot(session.WorkDir() / "markup.png");
    EXPECT_GE(Shown(session, "12"), 6) << "the markup in every row";
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }
  // The router's cache: the packed envelope, member for member.
  const fs::path cache = data.Path() / "JsonPricesNrxDemoRouter.json";
  ASSERT_TRUE(fs::is_regular_file(cache));
  ASSERT_TRUE(fs::is_regular_file(packed));
  EXPECT_EQ(nlohmann::ordered_json::parse(Whole(cache)), nlohmann::ordered_json::parse(Whole(packed)));

  // Started again: the remembered company, its prices from the cache, the markup kept.
  person::SessionOptions options = CompaniesOptions(data.Path());
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForLog("Цены считаны из кеша для NrxDemoRouter", 90s)) << session.Log();
  ASSERT_TRUE(session.WaitForText("Цены", 60s));
  session.WaitFrames(30);
  ASSERT_TRUE(OpenPriceList(session)) << session.Log();
  session.Screenshot(session.WorkDir() / "prices-again.png");
  EXPECT_GE(Shown(session, "12"), 6) << "the markup kept";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
