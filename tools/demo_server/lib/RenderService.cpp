/*
 * Prices, queues and draws render orders, one at a time on a background thread. Queue files an
 * order in orders_, placed_ and queue_; Work takes a copy of the front one, has Draw run it
 * through a warm child process, and writes the outcome back to the record that List and Picture
 * read. The mutex guards those containers, the content settings and the refund callback, and is
 * not held during a drawing, so the public calls still answer meanwhile. Because of that, Work has
 * to look an order up again after drawing it.
 */
#include "tools/demo_server/lib/RenderService.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "tools/demo_server/lib/RenderWorkerProcess.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace demo_server {

namespace {

struct Product {
  const char* name;
  const char* value;
  const char* option;
  int price;
  const char* category;
};

// The still renders' qualities and resolutions, then the panoramas', each group cheap to dear.
const std::vector<Product>& Products() {
  static const std::vector<Product> products = {
      {"Низкое", "0", "QUALITY", 10, "RENDER"},           {"Среднее", "1", "QUALITY", 20, "RENDER"},
      {"Высокое", "2", "QUALITY", 30, "RENDER"},          {"Очень высокое", "3", "QUALITY", 40, "RENDER"},
      {"800*600", "800*600", "RESOLUTION", 5, "RENDER"},  {"1024*768", "1024*768", "RESOLUTION", 10, "RENDER"},
      {"1920*1080", "1920*1080", "RESOLUTION", 20, "RENDER"}, {"Стандарт", "0", "QUALITY", 30, "PANORAMA"},
      {"4096*2048", "4096*2048", "RESOLUTION", 30, "PANORAMA"}};
  return products;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of "1F-8B-08-...": every pair two hexadecimal digits, "-" between them.
std::optional<std::string> HexPairs(const std::string& text) {
  // n pairs with dashes between them take 3n - 1 characters: "1F-8B-08" has 8, and (8 + 1) / 3 = 3
  // bytes.
  if (text.empty() || (text.size() + 1) % 3 != 0) return std::nullopt;
  std::string bytes((text.size() + 1) / 3, '\0');
  for (std::size_t i = 0, at = 0; i < bytes.size(); ++i, at += 3) {
    const int high = HexDigit(text[at]), low = HexDigit(text[at + 1]);
    // The last pair has no dash after it, so the separator is checked only while one lies inside
    // the text.
    if (high < 0 || low < 0 || (at + 2 < text.size() && text[at + 2] != '-')) return std::nullopt;
    bytes[i] = static_cast<char>(high * 16 + low);
  }
  return bytes;
}

// "1920*1080" or "1920x1080" as two whole numbers.
bool Size(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("*x");
  if (x == std::string::npos) return false;
  const auto [e1, c1] = std::from_chars(text.data(), text.data() + x, width);
  const auto [e2, c2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
  // Both numbers must use up their whole part, so "1920*1080px" and "1920**1080" fail, as do zero
  // and negative sizes.
  return c1 == std::errc() && c2 == std::errc() && e1 == text.data() + x && e2 == text.data() + text.size() &&
         width > 0 && height > 0;
}

std::string Number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(v));
  return buffer;
}

}  // namespace

Json RenderProducts() {
  Json list = Json::array();
  std::int64_t id = 0;
  for (const Product& p : Products())
    list.push_back(Json{{"id", ++id}, {"name", p.name}, {"value", p.value}, {"option", p.option}, {"price", p.price},
                        {"category", p.category}});
  return list;
}

std::optional<int> RenderOrderCost(bool panorama, const std::string& quality, const std::string& resolution) {
  const std::string category = panorama ? "PANORAMA" : "RENDER";
  std::optional<int> q, r;
  for (const Product& p : Products()) {
    // Values repeat across categories: "0" is a quality of both, at 10 points for a still and 30
    // for a panorama.
    if (p.category != category) continue;
    if (std::string(p.option) == "QUALITY" && p.value == quality) q = p.price;
    if (std::string(p.option) == "RESOLUTION" && p.value == resolution) r = p.price;
  }
  if (!q || !r) return std::nullopt;
  // A still of quality "2" at "1920*1080" costs 30 + 20 = 50.
  return *q + *r;
}

RenderService::RenderService(RenderServiceOptions options) : options_(std::move(options)) {
  std::error_code ec;
  fs::create_directories(options_.folder / "logs", ec);
  fs::create_directories(options_.folder / "work", ec);
  // Started last, since Work uses the folders and the other members at once.
  worker_ = std::thread([this] { Work(); });
}

RenderService::~RenderService() { Stop(); }

void RenderService::SetContent(std::string address, fs::path caFile) {
  std::lock_guard lock(mutex_);
  content_ = std::move(address);
  caFile_ = std::move(caFile);
}

void RenderService::OnRefund(std::function<void(std::int64_t, int)> refund) {
  std::lock_guard lock(mutex_);
  refund_ = std::move(refund);
}

// The steady clock has no calendar meaning: only differences between two of these values say
// anything, such as finishedAt - startedAt.
std::int64_t RenderService::Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string RenderService::Queue(RenderOrderRequest request) {
  std::lock_guard lock(mutex_);
  Order order;
  // Stills and panoramas count separately, and the counters never go down, so the id of a deleted
  // order is not given out again.
  const int n = request.panorama ? ++panoramas_ : ++renders_;
  order.id = (request.panorama ? "demo-panorama-" : "demo-render-") + std::to_string(n);
  order.name = (request.panorama ? "Панорама " : "Рендер ") + std::to_string(n);
  order.request = std::move(request);
  // Copied before the order is moved into the map, because the two lists and the caller need it
  // afterwards.
  const std::string id = order.id;
  orders_.emplace(id, std::move(order));
  placed_.push_back(id);
  queue_.push_back(id);
  wake_.notify_one();
  return id;
}

Json RenderService::List(std::int64_t account, bool panorama, const std::string& base) {
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  // Walks placed_ rather than orders_: the map sorts ids as text, which would put "demo-render-10"
  // before "demo-render-2".
  for (const std::string& id : placed_) {
    const auto it = orders_.find(id);
    if (it == orders_.end()) continue;
    const Order& o = it->second;
    if (o.request.account != account || o.request.panorama != panorama) continue;
    // A failed order gets its addresses too, since a failure picture is served for it.
    const bool over = o.state == State::Finished || o.state == State::Failed;
    const std::string folder = base + (panorama ? "/demo/panoramas/" : "/demo/renders/");
    const std::string picture = over ? folder + id + ".png" : std::string();
    // Indexed by the numeric value of State, so the names must keep the enum's order.
    static const char* kStates[] = {"queued", "drawing", "finished", "failed"};
    Json record{{"name", o.state == State::Failed ? o.name + ": ошибка — " + o.error : o.name},
                {"id", id},
                {"url", picture},
                {"renderUrl", picture},
                {"viewUrl", over ? folder + id : std::string()},
                {"status", kStates[static_cast<int>(o.state)]},
                {"error", o.error},
                {"cost", o.request.cost},
                {"startedAt", o.startedAt},
                {"finishedAt", o.finishedAt}};
    if (panorama) record["customParameters"] = o.request.customParameters;
    list.push_back(std::move(record));
  }
  return list;
}

bool RenderService::Delete(std::int64_t account, bool panorama, const std::string& id) {
  std::lock_guard lock(mutex_);
  const auto it = orders_.find(id);
  // An order of another account or of the other kind is answered like an unknown id.
  if (it == orders_.end() || it->second.request.account != account || it->second.request.panorama != panorama)
    return false;
  // One being drawn finishes first; its record goes now and its picture is not kept.
  std::erase(queue_, id);
  // The record leaves all three containers under one lock, so no list keeps an id whose order is
  // gone.
  std::erase(placed_, id);
  orders_.erase(it);
  std::error_code ec;
  fs::remove(options_.folder / (id + ".png"), ec);
  return true;
}

std::optional<fs::path> RenderService::Picture(const std::string& id, bool& failed) {
  std::lock_guard lock(mutex_);
  // Reset on every call, so only a failed order gives none with `failed` true; an unknown, queued
  // or drawing one gives none with it false.
  failed = false;
  const auto it = orders_.find(id);
  if (it == orders_.end()) return std::nullopt;
  failed = it->second.state == State::Failed;
  if (it->second.state != State::Finished) return std::nullopt;
  return options_.folder / (id + ".png");
}

void RenderService::Stop() {
  // Draw hands this same flag to the worker process as its cancel signal, so a running drawing
  // ends without waiting for its time limit.
  stop_ = true;
  wake_.notify_all();
  // Once joined the thread is no longer joinable, so the destructor's call after an explicit Stop
  // does nothing here.
  if (worker_.joinable()) worker_.join();
}

void RenderService::Work() {
  for (;;) {
    // A copy, so that Draw can read the order without the lock while Delete may remove the record.
    Order order;
    {
      std::unique_lock lock(mutex_);
      const auto ready = [this] { return stop_ || !queue_.empty(); };
      if (process_) {
        // A worker with nothing to draw for a while ends; it is started again for the next order.
        if (!wake_.wait_for(lock, options_.idle, ready)) {
          // Retiring may take the whole grace of two seconds, during which the lock would hold up
          // every public call. Afterwards process_ is null, so the next round takes the wait
          // without a time limit.
          lock.unlock();
          RetireWorker(std::chrono::seconds(2));
          continue;
        }
      } else {
        wake_.wait(lock, ready);
      }
      // Tested before the queue is read: on a stop the orders still waiting are left queued and
      // not drawn.
      if (stop_) {
        lock.unlock();
        RetireWorker(std::chrono::milliseconds(500));
        return;
      }
      const std::string id = queue_.front();
      queue_.pop_front();
      const auto it = orders_.find(id);
      if (it == orders_.end()) continue;
      it->second.state = State::Drawing;
      it->second.startedAt = Now();
      order = it->second;
    }
    std::string error;
    const bool drawn = Draw(order, error);
    std::function<void(std::int64_t, int)> refund;
    {
      std::lock_guard lock(mutex_);
      // Searched for again, as the lock was released during the drawing and Delete may have erased
      // the entry, which would leave the earlier iterator dangling.
      const auto it = orders_.find(order.id);
      if (it == orders_.end()) {
        // Deleted while it was drawn.
        std::error_code ec;
        fs::remove(options_.folder / (order.id + ".png"), ec);
        continue;
      }
      it->second.state = drawn ? State::Finished : State::Failed;
      it->second.error = error;
      it->second.finishedAt = Now();
      // Copied under the lock but called after it is released, so the callback may call this
      // service without a deadlock. A drawing cancelled by Stop counts as failed and is refunded
      // as well.
      if (!drawn) refund = refund_;
    }
    if (refund && order.request.cost > 0) refund(order.request.account, order.request.cost);
  }
}

bool RenderService::Draw(const Order& order, std::string& error) {
  const RenderOrderRequest& r = order.request;
  std::string content;
  fs::path caFile;
  {
    // Takes both settings together, so a SetContent during the drawing takes effect with the next
    // order.
    std::lock_guard lock(mutex_);
    content = content_;
    caFile = caFile_;
  }
  if (options_.renderer.empty()) {
    error = "на сервере нет рендерера";
    return false;
  }
  const std::optional<std::string> project = HexPairs(r.projectText);
  if (!project) {
    error = "проект не читается";
    return false;
  }
  int width = 0, height = 0;
  if (!Size(r.resolution, width, height)) {
    error = "размер не читается";
    return false;
  }
  std::error_code ec;
  const fs::path work = options_.folder / "work" / order.id;
  // Begins from an empty folder, so no picture left there by an earlier run can be taken for this
  // order's.
  fs::remove_all(work, ec);
  fs::create_directories(work, ec);
  {
    std::ofstream out(work / "project.qzx", std::ios::binary);
    out.write(project->data(), static_cast<std::streamsize>(project->size()));
    // Flushing shows a failed open or write here, before the worker is given the file; the stream
    // closes at the end of this block.
    if (!out.flush()) {
      error = "проект не записан";
      fs::remove_all(work, ec);
      return false;
    }
  }
  int quality = 0;
  // The parse result is ignored on purpose of the default: text that is no number leaves 0, and a
  // number out of range is clamped, so "7" draws as 3.
  std::from_chars(r.quality.data(), r.quality.data() + r.quality.size(), quality);
  quality = std::clamp(quality, 0, 3);
  const fs::path picture = work / "picture.png";
  std::vector<std::string> arguments{"--render",         picture.string(), "--render-size",
                                     std::to_string(width) + "x" + std::to_string(height), "--render-quality",
                                     std::to_string(quality)};
  if (r.panorama) {
    // A panorama ordered without a point is taken from 1.5 above the origin.
    const std::array<float, 3> at = r.camPos.value_or(std::array<float, 3>{0, 1.5f, 0});
    arguments.insert(arguments.end(), {"--render-panorama", Number(at[0]) + "," + Number(at[1]) + "," + Number(at[2])});
  }
  arguments.push_back((work / "project.qzx").string());
  // The order's time counts from here: a fresh worker's start is part of it.
  const auto deadline = std::chrono::steady_clock::now() + options_.limit;
  bool drawn = false;
  std::string why;
  if (!EnsureWorker(content, caFile, why)) {
    std::fprintf(stderr, "demo-server: the render worker does not start: %s\n", why.c_str());
    error = "рендерер не запустился";
    fs::remove_all(work, ec);
    return false;
  }
  // EnsureWorker has returned true, so process_ is set. The deadline was fixed before it, so with
  // a limit of 300 s and a start of 20 s, 280 s remain for the drawing.
  const RenderWorkerAnswer answer = process_->Draw(order.id, arguments, deadline, &stop_);
  using Outcome = RenderWorkerAnswer::Outcome;
  if (answer.outcome == Outcome::Answered) {
    if (answer.exitCode == 0) {
      // The worker draws into the scratch folder, and the picture gets its served name only after
      // a successful answer. This must come before the scratch folder is removed below.
      fs::rename(picture, options_.folder / (order.id + ".png"), ec);
      drawn = !ec;
      if (!drawn) error = "рисунок не сохранён";
    } else {
      error = answer.exitCode == 4 ? "проект не читается" : "проект не удалось нарисовать";
    }
    // An answer and the worker's fitness are separate: a good picture is kept even when the worker
    // that drew it has to be replaced.
    if (!answer.reusable) RetireWorker(std::chrono::seconds(2));
  } else {
    const BoundedRun& end = answer.end;
    // Cancelled and timed-out drawings are sorted out first, because the worker was killed for
    // them and its end alone would read as an interrupted render.
    if (answer.outcome == Outcome::Cancelled) {
      error = "сервер остановлен";
    } else if (answer.outcome == Outcome::TimedOut) {
      error = "рендер не успел за " + std::to_string(options_.limit.count()) + " с";
    } else if (!end.started || end.exitCode == 127) {
      error = "рендерер не запустился";
    } else if (end.signal != 0) {
      error = "рендер прерван";
    } else if (end.exitCode == 4) {
      error = "проект не читается";
    } else {
      error = "проект не удалось нарисовать";
    }
    // The worker is gone; the next order starts a fresh one.
    RetireWorker(std::chrono::milliseconds(0));
  }
  fs::remove_all(work, ec);
  return drawn;
}

bool RenderService::EnsureWorker(const std::string& content, const fs::path& caFile, std::string& error) {
  // The content address and the certificate file are fixed on the worker's command line, so a
  // change of either needs a new process; this string is what the two are compared by.
  const std::string drawsWith = content + '\n' + caFile.string();
  if (process_ && process_->Running() && processContent_ == drawsWith) return true;
  // Also clears away a worker that has died by itself, together with its data folder.
  RetireWorker(std::chrono::seconds(2));
  // Counts attempts, failed starts included, so each one has its own log and data folder.
  const int n = ++workersStarted_;
  std::error_code ec;
  processFolder_ = options_.folder / "work" / ("worker-" + std::to_string(n));
  fs::remove_all(processFolder_, ec);
  fs::create_directories(processFolder_ / "data", ec);
  std::vector<std::string> argv{options_.renderer.string(), "--data-dir", (processFolder_ / "data").string()};
  if (!content.empty()) {
    argv.insert(argv.end(), {"--content", content});
    // The certificate file is passed only along with a content address.
    if (!caFile.empty()) argv.insert(argv.end(), {"--trust-ca", caFile.string()});
  }
  argv.push_back("--render-worker");
  process_ = std::make_unique<RenderWorkerProcess>();
  if (!process_->Start(argv, options_.folder / "logs" / ("render-worker-" + std::to_string(n) + ".log"),
                       options_.memoryBytes, error)) {
    // Left null, so the next order tries a fresh start and Work does not time an idle worker that
    // does not exist.
    process_.reset();
    fs::remove_all(processFolder_, ec);
    return false;
  }
  processContent_ = drawsWith;
  workerPid_ = process_->Pid();
  return true;
}

void RenderService::RetireWorker(std::chrono::milliseconds grace) {
  // Callers need not check for a worker: without one this does nothing.
  if (!process_) return;
  process_->Retire(grace);
  process_.reset();
  workerPid_ = 0;
  std::error_code ec;
  // Removed only after the process has been retired, since it is the folder the worker was given
  // for its data.
  fs::remove_all(processFolder_, ec);
}

}  // namespace demo_server
