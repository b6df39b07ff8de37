// The render service's warm worker with the program itself: orders of two different projects (the
// demo room furnished with 20 pieces, and the same room empty) drawn one after the other by one
// worker, each its own room and nothing of the one before; and a worker killed while it draws,
// whose order fails while the next is drawn by a fresh worker.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "renders/orders/RenderProjectText.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/FurnishedRoomProject.h"
#include "tools/demo_server/lib/RenderService.h"

namespace {

using Json = nlohmann::json;

// The order text of the demo room with `pieces` pieces of furniture, made once per count.
const std::string& WorkerTestProject(int pieces) {
  // Kept for the whole run, so both tests share one furnished text. Adding to a std::map does not
  // move its entries, so the reference a test holds for 20 pieces stays valid while the text for 0
  // is made.
  static std::map<int, std::string> made;
  auto it = made.find(pieces);
  if (it == made.end()) {
    std::string error;
    const std::string json = testing_support::FurnishedRoomProjectJson(pieces, error);
    // A project that could not be made is kept as an empty string, which the tests must check for
    // before they queue it.
    it = made.emplace(pieces, json.empty() ? std::string()
                                           : DuduverudIzeriv::OctaneNetwork::RenderProjectText::FromProjectJson(json))
             .first;
  }
  return it->second;
}

// `folder` is declared before `service`, so it is destroyed after it: the service is gone before
// the directory it writes its renders to.
struct DrawingService {
  testing_support::TempDir folder;
  std::unique_ptr<demo_server::RenderService> service;

  DrawingService() {
    demo_server::RenderServiceOptions options;
    options.renderer = ID_PROGRAM;
    options.folder = folder.Path() / "renders";
    service = std::make_unique<demo_server::RenderService>(options);
    // Set before the first order, so that all orders meet the same content; a change between
    // orders would bring in a new worker and upset the count of workers started.
    service->SetContent(testing_support::DemoContentPack::Folder().string(), {});
  }
  // The account here must be the one List asks for, or WhenOver would see no orders. The returned
  // id is what Picture takes.
  std::string Queue(const std::string& text) {
    demo_server::RenderOrderRequest order;
    order.account = 3;
    order.projectText = text;
    order.quality = "2";
    order.resolution = "800*600";
    return service->Queue(order);
  }
  Json List() { return service->List(3, false, "https://demo"); }
  // Polls until no order is waiting or drawing and hands back the last list even when the five
  // minutes run out, so callers check the statuses themselves. An empty list counts as over at
  // once: queue first.
  Json WhenOver() {
    Json list;
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    do {
      list = List();
      bool over = true;
      for (const Json& r : list) over = over && (r["status"] == "finished" || r["status"] == "failed");
      if (over) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < until);
    return list;
  }
  engine::Texture2D Picture(const std::string& id) {
    // This small picture is what the caller gets when there is no file; the failed EXPECT does not
    // end the test, but the later check for a width of 800 does.
    engine::Texture2D image(2, 2);
    bool failed = false;
    const auto file = service->Picture(id, failed);
    EXPECT_TRUE(file) << id;
    if (file) {
      std::ifstream in(*file, std::ios::binary);
      // The extra parentheses keep this from being read as a function declaration.
      const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_TRUE(image.LoadImage(bytes));
    }
    return image;
  }
};

// The share of warm saturated pixels (the wood and the orange chest of drawers).
double WarmShare(const engine::Texture2D& image) {
  std::size_t warm = 0;
  const auto& pixels = image.GetPixels32();
  // A pixel of (150, 100, 80) counts, as 150 is over 140 and over 130; (150, 115, 80) does not, as
  // 150 is under 155.
  for (const engine::Color32& c : pixels)
    if (c.r > c.g + 40 && c.r > c.b + 50) ++warm;
  return pixels.empty() ? 0 : static_cast<double>(warm) / static_cast<double>(pixels.size());
}

std::size_t Colours(const engine::Texture2D& image) {
  std::set<int> colours;
  // Keeps the top four bits of each channel, so near shades fall together and at most 4096 values
  // are possible: (200, 100, 50) becomes 12, 6, 3, stored as 3171.
  for (const engine::Color32& c : image.GetPixels32()) colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
  return colours.size();
}

// The mean difference, per channel, of two pictures of one size.
double MeanDifference(const engine::Texture2D& a, const engine::Texture2D& b) {
  const auto& p = a.GetPixels32();
  const auto& q = b.GetPixels32();
  // Pictures that cannot be compared get the greatest difference there is, so they never pass as
  // alike.
  if (p.size() != q.size() || p.empty()) return 255;
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    sum += std::abs(p[i].r - q[i].r) + std::abs(p[i].g - q[i].g) + std::abs(p[i].b - q[i].b);
  // One pixel that differs by (3, 0, 0) gives a mean of 1.
  return sum / (3.0 * static_cast<double>(p.size()));
}

TEST(RenderWorkerDrawing, OrdersOfDifferentProjectsAreDrawnOneAfterTheOtherByOneWorkerEachItsOwnRoom) {
  const std::string& furnished = WorkerTestProject(20);
  const std::string& empty = WorkerTestProject(0);
  ASSERT_FALSE(furnished.empty());
  ASSERT_FALSE(empty.empty());
  DrawingService s;
  // All three are queued before any wait, and the declarators run left to right, so the empty room
  // comes between the two furnished ones.
  const std::string first = s.Queue(furnished), second = s.Queue(empty), third = s.Queue(furnished);
  const Json list = s.WhenOver();
  ASSERT_EQ(list.size(), 3u);
  for (const Json& r : list) ASSERT_EQ(r["status"], "finished") << r.dump();
  EXPECT_EQ(s.service->WorkersStarted(), 1) << "the later orders were drawn by the worker the first started";
  // Each order must have ended before the next began; equal times are allowed.
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    EXPECT_LE(list[i]["finishedAt"].get<std::int64_t>(), list[i + 1]["startedAt"].get<std::int64_t>());

  const engine::Texture2D a = s.Picture(first), b = s.Picture(second), c = s.Picture(third);
  ASSERT_EQ(a.GetWidth(), 800);
  ASSERT_EQ(b.GetWidth(), 800);
  ASSERT_EQ(c.GetWidth(), 800);
  EXPECT_GT(Colours(a), 300u);
  EXPECT_GT(Colours(b), 20u) << "the empty room is drawn too: its walls and floor in light and shade";
  // Of 480000 pixels this is 144. The furnished room must show some warm colour for the comparison
  // with the empty one to mean anything.
  EXPECT_GT(WarmShare(a), 0.0003);
  EXPECT_LT(WarmShare(b), WarmShare(a) / 10) << "nothing of the furnished room is left in the empty one";
  EXPECT_GT(MeanDifference(a, b), 1.0);
  EXPECT_LT(MeanDifference(a, c), 1.0) << "the same project drawn again after another looks the same";
}

TEST(RenderWorkerDrawing, AWorkerKilledWhileItDrawsFailsItsOrderAndTheNextIsDrawnByAFreshWorker) {
  const std::string& furnished = WorkerTestProject(20);
  ASSERT_FALSE(furnished.empty());
  DrawingService s;
  const std::string first = s.Queue(furnished), second = s.Queue(furnished);
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // Both conditions matter: the process must exist and the first order must be with it, otherwise
  // the kill would not hit a drawing in progress.
  while ((s.service->WorkerPid() == 0 || s.List()[0]["status"] != "drawing") && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const int pid = s.service->WorkerPid();
  // Must stay before the kill: a pid of 0 would send SIGKILL to the test's own process group.
  ASSERT_NE(pid, 0);
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  const Json list = s.WhenOver();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["status"], "failed");
  EXPECT_EQ(list[0]["error"], "рендер прерван");
  ASSERT_EQ(list[1]["status"], "finished") << list[1].dump();
  // One worker for the killed order and one for the order that was waiting behind it.
  EXPECT_EQ(s.service->WorkersStarted(), 2);
  const engine::Texture2D room = s.Picture(second);
  EXPECT_EQ(room.GetWidth(), 800);
  EXPECT_GT(Colours(room), 300u);
  EXPECT_GT(WarmShare(room), 0.0003);
}

}  // namespace
