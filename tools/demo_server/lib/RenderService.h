#pragma once
// RenderService: the demo server's render service. It prices an order by its quality and
// resolution (the products the server lists), keeps each account's still renders and panoramas,
// and draws the orders one at a time on a thread of its own: the order's project (the hex pairs
// of its project container, as the program sends it) is written as a project file and drawn by
// the program itself off screen, with the content of this server. The drawing program is one warm
// worker process (`--render-worker`, see app/lib/RenderWorker.h and RenderWorkerProcess.h), started
// at the first order and kept for the next ones, so that its start scene and the models it has
// loaded serve them all; its memory is bounded, and each order's drawing in time: a worker past
// its time, or that dies, is killed, its order fails, and the next order starts a fresh worker; so
// does an order after one that left the worker unfit. A worker idle for `idle` ends. A still render is drawn from the project's camera at
// the ordered size; a panorama is the equirectangular picture of the sphere around the order's
// `camPos`. An order whose project cannot be read or drawn is finished as failed: its name says
// so, its points are given back, and its picture is the server's failure picture.
//
// The list record of an order (GET /api/v2/renderers/..., /api/v2/panoramas/...): `name`, `id`,
// `url`, `renderUrl` and `viewUrl` (the three addresses empty until it is finished), `status`
// ("queued", "drawing", "finished", "failed"), `error` (why it failed), `cost`, and `startedAt` /
// `finishedAt` (milliseconds of the server's steady clock, 0 until then); a panorama also has its
// `customParameters`.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace demo_server {

class RenderWorkerProcess;

struct RenderServiceOptions {
  std::filesystem::path renderer;  // the program that draws (empty: every order fails, told so)
  std::filesystem::path folder;    // the finished pictures, the orders' logs and their scratch files
  std::chrono::seconds limit{300}; // the longest one drawing may take
  std::size_t memoryBytes = std::size_t{8} << 30;  // its address space at most
  std::chrono::seconds idle{300};  // a worker with no order this long ends
};

// The products of the price list, in the order the server lists them (each group cheap to dear).
nlohmann::json RenderProducts();
// The cost in points of a still render (`panorama` false) or a panorama of that quality and
// resolution, as the products price them; none for a choice the list does not hold.
std::optional<int> RenderOrderCost(bool panorama, const std::string& quality, const std::string& resolution);

// An order as the service takes it.
struct RenderOrderRequest {
  std::int64_t account = 0;
  bool panorama = false;
  std::string projectText;  // "1F-8B-08-..."
  std::string quality, resolution;
  std::optional<std::array<float, 3>> camPos;  // a panorama's point
  std::string customParameters;                // a panorama's, listed as given
  int cost = 0;
};

class RenderService {
 public:
  explicit RenderService(RenderServiceOptions options);
  ~RenderService();
  RenderService(const RenderService&) = delete;
  RenderService& operator=(const RenderService&) = delete;

  // The content address and the certificate file the drawing program is given (this server's).
  void SetContent(std::string address, std::filesystem::path caFile);
  // Called with the account and the points of an order that failed (to give them back).
  void OnRefund(std::function<void(std::int64_t account, int points)> refund);

  // Queues the order; its id ("demo-render-N", "demo-panorama-N").
  std::string Queue(RenderOrderRequest order);
  // The account's renders or panoramas as list records, addresses below `base` (https://...).
  nlohmann::json List(std::int64_t account, bool panorama, const std::string& base);
  // Deletes the account's order; false when it has none of that id.
  bool Delete(std::int64_t account, bool panorama, const std::string& id);
  // The finished picture of an order, or none; `failed` tells an order that failed.
  std::optional<std::filesystem::path> Picture(const std::string& id, bool& failed);

  // Stops drawing (a running drawing is killed) and waits for the thread.
  void Stop();

  // The drawing workers started so far, and the process id of the one running (0: none).
  int WorkersStarted() const { return workersStarted_.load(); }
  int WorkerPid() const { return workerPid_.load(); }

 private:
  enum class State { Queued, Drawing, Finished, Failed };
  struct Order {
    RenderOrderRequest request;
    std::string id, name, error;
    State state = State::Queued;
    std::int64_t startedAt = 0, finishedAt = 0;
  };
  void Work();
  // Draws one order: the picture's file, or why not.
  bool Draw(const Order& order, std::string& error);
  // The worker for an order, drawing with `content` and `caFile`: the running one when it draws
  // with those, else a fresh one; false with `error` when none starts.
  bool EnsureWorker(const std::string& content, const std::filesystem::path& caFile, std::string& error);
  void RetireWorker(std::chrono::milliseconds grace);
  static std::int64_t Now();

  RenderServiceOptions options_;
  std::string content_;
  std::filesystem::path caFile_;
  std::function<void(std::int64_t, int)> refund_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::map<std::string, Order> orders_;  // by id
  std::vector<std::string> placed_;      // the ids in the order they were placed
  int renders_ = 0, panoramas_ = 0;
  std::atomic<bool> stop_{false};
  // The drawing worker: touched by the service's thread alone.
  std::unique_ptr<RenderWorkerProcess> process_;
  std::string processContent_;  // the content (and certificates) it draws with
  std::filesystem::path processFolder_;  // its data folder
  std::atomic<int> workersStarted_{0}, workerPid_{0};
  std::thread worker_;
};

}  // namespace demo_server
