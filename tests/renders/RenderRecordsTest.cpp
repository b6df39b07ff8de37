// The render service's records: the order reply and the custom parameters in the field-record JSON,
// the bare lists of renders and servers, the job records, the shutdown timer and the project text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/container/OnlineUtils.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "renders/orders/OctaneServerTimer.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/orders/RenderRecords.h"
#include "renders/orders/RenderWebRequest.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv::OctaneNetwork;

// Feeds JSON and project texts straight to the render records and their readers, with no server or
// scene. Single records go through the JSON utility, lists through their own readers, which either
// return a list or throw. Project texts are packed and unpacked by the text helper, and a request
// decodes its own text in place, marking itself on failure. Several checks compare whole JSON
// strings, so renaming or reordering a field breaks them.
TEST(RenderPermissionResult, ReadsTheStatusAndAMissingStatusAsZero) {
  struct Case {
    const char* json;
    int status;
    const char* renderId;
  } cases[] = {
      {R"({"status":1,"description":"ok","renderId":"r-17"})", 1, "r-17"},
      {R"({"renderId":"r-2","status":4})", 4, "r-2"},
      {R"({"description":"no key"})", 0, ""},
      {R"({"status":7})", 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto result = engine::JsonUtility::FromJson<RenderPermissionResult>(c.json);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.renderId, c.renderId);
  }
  // An error page in place of JSON must throw; a default record would pass for a reply with status
  // 0.
  EXPECT_THROW(engine::JsonUtility::FromJson<RenderPermissionResult>("<html>502</html>"), engine::JsonError);
}

TEST(RenderSerializtionData, WritesItsFieldsInOrderWithAutomaticLightOff) {
  RenderSerializtionData data;
  data.renderResolution = "1920*1080";
  data.renderAutoLighting = 1;
  // The exact text is compared, so the order of the fields counts, and the untouched intensity is
  // written as 0 rather than left out.
  EXPECT_EQ(engine::JsonUtility::ToJson(data),
            R"({"renderResolution":"1920*1080","renderAutoLighting":1,"renderDefaultLightIntensity":0})");
  data.renderAutoLighting = -1;
  EXPECT_NE(engine::JsonUtility::ToJson(data).find(R"("renderAutoLighting":-1)"), std::string::npos);
}

TEST(RenderPreview, IsNotReadyWithoutItsPictureAndNotLoadedOnlyWithoutBoth) {
  // Three states: "a" has a url but an empty renderUrl, so it is neither ready nor "not loaded";
  // "b" has only its renderUrl and is ready; "c" has neither and is the one that counts as not
  // loaded.
  const auto previews = ReadRenderPreviews(
      R"([{"id":"a","name":"Кухня","url":"https://p/a.jpg","renderUrl":"","viewUrl":"https://v/a"},)"
      R"({"renderUrl":"https://p/b.png","id":"b"},{"id":"c"}])");
  ASSERT_EQ(previews.size(), 3u);
  EXPECT_EQ(previews[0].name, "Кухня");
  EXPECT_EQ(previews[0].viewUrl, "https://v/a");
  EXPECT_FALSE(previews[0].IsReady());
  EXPECT_FALSE(previews[0].NotLoaded());
  EXPECT_TRUE(previews[1].IsReady());
  EXPECT_FALSE(previews[1].NotLoaded());
  EXPECT_TRUE(previews[2].NotLoaded());
  // An empty array is a valid answer, not an error.
  EXPECT_TRUE(ReadRenderPreviews("[]").empty());
}

// A list of 200,000 renders once took minutes and gigabytes to show: the newest are kept, by
// their number and by the bytes of their texts, in the reply's order.
TEST(RenderPreview, ALongListKeepsItsNewestEntriesByCountAndByBytes) {
  // Builds the reply text. With two entries and one name byte it gives
  // [{"id":"r0","name":"a"},{"id":"r1","name":"a"}], so the number in the id tells which entries
  // were kept.
  const auto list = [](std::size_t count, std::size_t nameBytes) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i)
      text += std::string(i ? "," : "") + R"({"id":"r)" + std::to_string(i) + R"(","name":")" +
              std::string(nameBytes, 'a') + R"("})";
    return text + "]";
  };
  const std::vector<RenderPreview> byCount = ReadRenderPreviews(list(200'000, 1));
  ASSERT_EQ(byCount.size(), kMaxRenderPreviews);
  // What is dropped comes off the front: the first id kept is the total minus the cap.
  EXPECT_EQ(byCount.front().id, "r" + std::to_string(200'000 - kMaxRenderPreviews));
  EXPECT_EQ(byCount.back().id, "r199999") << "the newest last, as the service lists them";

  constexpr std::size_t kNameBytes = 10'000;
  // The names alone come to 400 x 10,000 = 4,000,000 bytes, which is to exceed the byte limit.
  const std::vector<RenderPreview> byBytes = ReadRenderPreviews(list(400, kNameBytes));
  ASSERT_FALSE(byBytes.empty());
  EXPECT_LT(byBytes.size(), 400u);
  std::size_t bytes = 0;
  for (const RenderPreview& r : byBytes) bytes += r.name.size() + r.id.size();
  EXPECT_LE(bytes, kMaxRenderPreviewBytes);
  // The lower bound. An entry here is 10,000 name bytes plus an id of at most 4, so adding two
  // more names' worth must pass the limit; a reader that dropped far too much would fail.
  EXPECT_GT(bytes + 2 * kNameBytes, kMaxRenderPreviewBytes) << "as many as the bytes hold";
  EXPECT_EQ(byBytes.back().id, "r399");

  const std::vector<RenderPreview> few = ReadRenderPreviews(list(3, 1));
  ASSERT_EQ(few.size(), 3u);
  EXPECT_EQ(few.front().id, "r0");
}

TEST(RenderServer, ReadsTheBareListWithKeysInAnyOrder) {
  // The two records list their keys in different orders, and the second leaves out the port, the
  // address and the online flag, which then reads as 0.
  const auto servers = ReadRenderServers(
      R"([{"port":4444,"platform":"android","name":"A","supportOnlineConnection":1,"address":"10.0.0.1"},)"
      R"({"name":"W","platform":"windows"}])");
  ASSERT_EQ(servers.size(), 2u);
  EXPECT_EQ(servers[0].name, "A");
  EXPECT_EQ(servers[0].port, 4444);
  EXPECT_EQ(servers[0].supportOnlineConnection, 1);
  EXPECT_EQ(servers[1].platform, "windows");
  EXPECT_EQ(servers[1].supportOnlineConnection, 0);
  RenderServersList list;
  EXPECT_TRUE(list.servers.empty());
}

TEST(RenderServer, AListThatIsNotAnArrayOfRecordsCannotBeRead) {
  // Both readers refuse the same inputs. In the last one a good record comes first, yet the single
  // bad element rejects the whole list, so no partial list is returned.
  for (const char* bad : {R"({"servers":[]})", "[1,2]", R"([{"name":3}])", "not json", R"([{"id":"a"},"b"])"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ReadRenderServers(bad), engine::JsonError);
    EXPECT_THROW(ReadRenderPreviews(bad), engine::JsonError);
  }
  // A port must be a whole number that fits an int: text, 99999999999 and 1.5 are refused rather
  // than converted or cut.
  for (const char* bad : {R"([{"port":"443"}])", R"([{"port":99999999999}])", R"([{"port":1.5}])"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ReadRenderServers(bad), engine::JsonError);
  }
}

// What counts is the time within the current hour, from 3300 up to but not including 3600. So 3240
// (54:00) is too early, 3600 starts a new hour at 0, and 7000 is 3600 + 3400, or 56:40 into the
// second hour.
TEST(OctaneServerTimer, IsReadyInTheLastFiveMinutesOfARunningHour) {
  struct Case {
    float seconds;
    bool ready;
  } cases[] = {{3300, true}, {3240, false}, {3600, false}, {3599, true}, {7000, true}, {60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(OctaneServerTimer::ReadyToShutDown(c.seconds), c.ready);
  }
}

TEST(RenderProjectText, IsTheContainerInUpperCaseHexPairsAndReadsBack) {
  const std::string json = R"({"name":"Гостиная","objects":[1,2,3]})";
  const std::string text = RenderProjectText::FromProjectJson(json);
  // Searching backwards from position 0 makes this a starts-with check. 1F 8B is the gzip
  // signature and 08 the deflate method.
  ASSERT_EQ(text.rfind("1F-8B-08-", 0), 0u);
  const auto bytes = DuduverudIzeriv::Network::OnlineUtils::StrToGzipArray(json);
  ASSERT_TRUE(bytes);
  // Each byte takes two digits and a separator, except that the last has no separator: 3 bytes
  // give 8 characters, as in 41-42-43.
  EXPECT_EQ(text.size(), 3 * bytes->size() - 1);
  EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos);
  EXPECT_NE(text.back(), '-');
  EXPECT_EQ(RenderProjectText::ToProjectJson(text), json);
  EXPECT_EQ(RenderProjectText::FromProjectJson(""), "");
}

// The field that held the packed text holds the plain JSON afterwards, so the conversion is meant
// for a text still packed.
TEST(RenderWebRequest, DecodesItsProjectTextInPlace) {
  RenderWebRequest request;
  request.projectJson = RenderProjectText::FromProjectJson(R"({"plan":true})");
  request.ProjectJsonConvertFromBytes();
  EXPECT_FALSE(request.IsError());
  EXPECT_EQ(request.projectJson, R"({"plan":true})");
}

TEST(RenderWebRequest, AnUnreadableProjectTextIsKeptAndMarked) {
  const std::string good = RenderProjectText::FromProjectJson(R"({"plan":true})");
  std::string thirdBad = good;
  // Pairs start at multiples of 3, so position 6 is the third pair, 08, which becomes G8 and is no
  // longer hex. Index 5 below is the separator after the second pair.
  thirdBad.replace(6, 2, "G8");
  std::string noSeparator = good;
  noSeparator[5] = '+';
  std::string damaged = good;
  // The trailer is the last 8 bytes. For 30 bytes the text has 89 characters, and 89 + 1 - 24 = 66
  // = 3 x 22, the start of byte 22.
  const std::size_t crc = damaged.size() + 1 - 3 * 8;  // the first byte of the gzip trailer's checksum
  // Picks a value that surely differs from the present one; the text stays valid hex and only the
  // checksum is wrong.
  damaged.replace(crc, 2, damaged.substr(crc, 2) == "00" ? "01" : "00");
  // The other cases are an empty text, one cut in the middle of a pair, one ending in a separator,
  // and valid hex that has no gzip header.
  for (const std::string& text : {thirdBad, noSeparator, damaged, std::string(), std::string("1F-8B-0"),
                                  std::string("1F-8B-08-"), std::string("41-42-43")}) {
    SCOPED_TRACE(text.substr(0, 20));
    // A fresh capture per case, so an earlier case's message cannot satisfy the log check, which
    // looks for the render's id.
    testing_support::LogCapture log;
    RenderWebRequest request;
    request.renderId = "r-1";
    request.projectJson = text;
    request.ProjectJsonConvertFromBytes();
    EXPECT_TRUE(request.IsError());
    // The text survives a failed decode unchanged, with no half-decoded result in its place.
    EXPECT_EQ(request.projectJson, text);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "r-1"));
  }
}

TEST(PanoramaWebRequest, ReadsItsCustomParametersAndGivesTheirLightData) {
  PanoramaWebRequest request;
  EXPECT_FALSE(request.GetCustomParameters());
  // The resolution and the default intensity are left out, so the record must fill them with its
  // own defaults.
  request.customParameter = R"({"camPos":{"x":1.5,"y":2.25,"z":-3},"quality":"2","renderAutoLighting":1})";
  const auto parameters = request.GetCustomParameters();
  ASSERT_TRUE(parameters);
  EXPECT_FLOAT_EQ(parameters->camPos.y, 2.25f);
  EXPECT_EQ(parameters->quality, "2");
  EXPECT_EQ(parameters->renderDefaultLightIntensity, 2) << "the default stays";
  // The light data has the layout of RenderSerializtionData, but the intensity here is this
  // record's default of 2, not that record's 0.
  EXPECT_EQ(parameters->GetLightData(),
            R"({"renderResolution":"","renderAutoLighting":1,"renderDefaultLightIntensity":2})");
  EXPECT_EQ(engine::JsonUtility::ToJson(PanoramaWebRequest::CustomParameters()),
            R"({"camPos":{"x":0,"y":0,"z":0},"quality":"","resolution":"","renderAutoLighting":2,)"
            R"("renderDefaultLightIntensity":2})");
  const std::string written = engine::JsonUtility::ToJson(request);
  EXPECT_NE(written.find(R"("customParameter")"), std::string::npos);
  // Compares the positions of the two keys in the written text.
  EXPECT_LT(written.find(R"("customParameter")"), written.find(R"("panoramaId")")) << "base class first";
}

}  // namespace
