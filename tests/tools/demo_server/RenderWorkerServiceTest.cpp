// The render service's warm worker, driven through the service with a stand-in drawing program that
// speaks the worker's line protocol (a shell script: it notes each start, copies a small picture to
// the ordered file and answers each order, with a line of other output before the answer): orders
// one after the other go to the one worker; an order past its time fails as late and the next is
// drawn by a fresh worker; so is the next after a worker killed mid-order, one that ends without
// answering, one that answers that it cannot go on, one idle for long and one drawing with content
// that is no longer the service's.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/RenderService.h"

namespace {

using Json = nlohmann::json;

// A stand-in worker whose answer to the order `special` is `behaviour` (a line of shell: `sleep
// 600` never answers, `exit 5` ends without answering, or an answer line of its own); every other
// order is drawn and answered as the program's worker answers.
class StandInWorker {
 public:
  explicit StandInWorker(const std::string& special = "", const std::string& behaviour = "") {
    engine::Texture2D image(4, 4, engine::TextureFormat::RGB24, false);
    const std::vector<std::uint8_t> png = image.EncodeToPNG();
    std::ofstream(folder_.Path() / "picture.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    script_ = folder_.Path() / "worker.sh";
    std::ofstream(script_) << "#!/bin/sh\n"
                           << "echo started >> '" << StartsFile().string() << "'\n"
                           << "while IFS= read -r line; do\n"
                           << "  id=$(printf '%s' \"$line\" | sed -n 's/.*\"id\":\"\\([^\"]*\\)\".*/\\1/p')\n"
                           << "  picture=$(printf '%s' \"$line\" | sed -n 's/.*\"--render\",\"\\([^\"]*\\)\".*/\\1/p')\n"
                           << "  echo \"drawing $id\"\n"
                           << "  if [ \"$id\" = '" << special << "' ]; then " << (behaviour.empty() ? ":" : behaviour)
                           << "; continue; fi\n"
                           << "  cp '" << (folder_.Path() / "picture.png").string() << "' \"$picture\"\n"
                           << "  printf 'render-worker: {\"id\":\"%s\",\"exitCode\":0,\"reason\":\"\",\"reusable\":true}\\n' "
                              "\"$id\"\n"
                           << "done\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
  }
  const std::filesystem::path& Script() const { return script_; }
  // The times the worker was started.
  int Starts() const {
    std::ifstream in(StartsFile());
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }

 private:
  std::filesystem::path StartsFile() const { return folder_.Path() / "starts"; }
  testing_support::TempDir folder_;
  std::filesystem::path script_;
};

struct StandInService {
  testing_support::TempDir folder;
  std::unique_ptr<demo_server::RenderService> service;

  StandInService(const std::filesystem::path& renderer, std::chrono::seconds limit,
                 std::chrono::seconds idle = std::chrono::seconds(300)) {
    demo_server::RenderServiceOptions options;
    options.renderer = renderer;
    options.folder = folder.Path() / "renders";
    options.limit = limit;
    options.idle = idle;
    service = std::make_unique<demo_server::RenderService>(options);
  }
  std::string Queue() {
    demo_server::RenderOrderRequest order;
    order.account = 7;
    order.projectText = "1F-8B-08";
    order.quality = "1";
    order.resolution = "800*600";
    return service->Queue(order);
  }
  Json List() { return service->List(7, false, "https://demo"); }
  // The list once every order is over (or after a minute).
  Json WhenOver() {
    Json list;
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    do {
      list = List();
      bool over = true;
      for (const Json& r : list) over = over && (r["status"] == "finished" || r["status"] == "failed");
      if (over) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < until);
    return list;
  }
};

TEST(RenderWorkerService, OrdersOneAfterTheOtherAreDrawnByTheOneWorker) {
  StandInWorker worker;
  StandInService s(worker.Script(), std::chrono::seconds(30));
  for (int i = 0; i < 4; ++i) s.Queue();
  const Json list = s.WhenOver();
  ASSERT_EQ(list.size(), 4u);
  for (const Json& r : list) {
    EXPECT_EQ(r["status"], "finished") << r.dump();
    bool failed = true;
    const auto picture = s.service->Picture(r["id"], failed);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(failed);
    EXPECT_GT(std::filesystem::file_size(*picture), 0u);
  }
  EXPECT_EQ(worker.Starts(), 1);
  EXPECT_EQ(s.service->WorkersStarted(), 1);
  EXPECT_NE(s.service->WorkerPid(), 0) << "kept running for the next order";
  s.service->Stop();
  EXPECT_EQ(s.service->WorkerPid(), 0) << "ended with the service";
}

// The first order meets a worker that does not answer it as it should; the order fails with the
// status the client shows, and the second order is drawn by a fresh worker.
TEST(RenderWorkerService, AnOrderTheWorkerFailsIsFailedAndTheNextIsDrawnByAFreshWorker) {
  struct Case {
    const char* what;
    std::string behaviour;
    int limitSeconds;
    const char* error;
  } cases[] = {
      {"past its time", "sleep 600", 1, "рендер не успел за 1 с"},
      {"ends without an answer", "exit 5", 30, "проект не удалось нарисовать"},
      {"answers that it cannot go on",
       "printf 'render-worker: {\"id\":\"%s\",\"exitCode\":5,\"reason\":\"x\",\"reusable\":false}\\n' \"$id\"", 30,
       "проект не удалось нарисовать"},
      {"answers that the project does not open",
       "printf 'render-worker: {\"id\":\"%s\",\"exitCode\":4,\"reason\":\"x\",\"reusable\":false}\\n' \"$id\"", 30,
       "проект не читается"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInWorker worker("demo-render-1", c.behaviour);
    StandInService s(worker.Script(), std::chrono::seconds(c.limitSeconds));
    s.Queue();
    s.Queue();
    const Json list = s.WhenOver();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["status"], "failed");
    EXPECT_EQ(list[0]["error"], c.error);
    EXPECT_NE(list[0]["name"].get<std::string>().find("ошибка"), std::string::npos);
    EXPECT_EQ(list[1]["status"], "finished") << list[1].dump();
    EXPECT_EQ(worker.Starts(), 2);
    EXPECT_EQ(s.service->WorkersStarted(), 2);
    if (c.limitSeconds == 1) {
      EXPECT_GE(list[0]["finishedAt"].get<std::int64_t>() - list[0]["startedAt"].get<std::int64_t>(), 900);
    }
  }
}

TEST(RenderWorkerService, AWorkerKilledMidOrderFailsItAndTheNextOrderHasAFreshWorker) {
  StandInWorker worker("demo-render-1", "sleep 600");
  StandInService s(worker.Script(), std::chrono::seconds(60));
  s.Queue();
  s.Queue();
  // The first order is with the worker.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((s.service->WorkerPid() == 0 || s.List()[0]["status"] != "drawing") && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const int pid = s.service->WorkerPid();
  ASSERT_NE(pid, 0);
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  const Json list = s.WhenOver();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["status"], "failed");
  EXPECT_EQ(list[0]["error"], "рендер прерван");
  EXPECT_EQ(list[1]["status"], "finished") << list[1].dump();
  EXPECT_EQ(s.service->WorkersStarted(), 2);
  EXPECT_NE(s.service->WorkerPid(), pid);
}

// A worker with nothing to draw for the idle time ends; the next order starts a fresh one. So does
// an order after the content the drawings take changed.
TEST(RenderWorkerService, AnIdleWorkerEndsAndOneOfOtherContentIsReplaced) {
  StandInWorker worker;
  StandInService s(worker.Script(), std::chrono::seconds(30), std::chrono::seconds(1));
  s.Queue();
  ASSERT_EQ(s.WhenOver()[0]["status"], "finished");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (s.service->WorkerPid() != 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(s.service->WorkerPid(), 0) << "the idle worker has ended";
  s.Queue();
  ASSERT_EQ(s.WhenOver()[1]["status"], "finished");
  EXPECT_EQ(worker.Starts(), 2);
  s.service->SetContent("https://127.0.0.1:1/", {});
  s.Queue();
  ASSERT_EQ(s.WhenOver()[2]["status"], "finished");
  EXPECT_EQ(worker.Starts(), 3) << "drawn by a worker taking the new content";
  EXPECT_EQ(s.service->WorkersStarted(), 3);
}

// A drawing program that is not there fails each order as not started; the service goes on.
TEST(RenderWorkerService, AWorkerThatCannotStartFailsTheOrderAsNotStarted) {
  testing_support::TempDir none;
  StandInService s(none.Path() / "no-such-program", std::chrono::seconds(30));
  s.Queue();
  s.Queue();
  const Json list = s.WhenOver();
  ASSERT_EQ(list.size(), 2u);
  for (const Json& r : list) EXPECT_EQ(r["error"], "рендерер не запустился") << r.dump();
}

}  // namespace
