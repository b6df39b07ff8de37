// The wire's costs: the UTF-16LE "JSON" body of 5 MB against a plain copy of the text, a frame
// that polls 100 requests in flight against an empty frame, and the listener's form fields of a
// 1 MB body against a bare split at "&".

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpServerBase.h"

namespace {

// Mostly ASCII JSON with some Cyrillic, as project and texture records are.
std::string JsonText(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 64);
  while (text.size() < bytes) text += R"({"name":"Шкаф купе 2400","width":2400,"depth":600,"color":"#A0B1C2"},)";
  text.resize(bytes);
  return text;
}

void BM_Utf16LeBodyOf5MB(benchmark::State& state) {
  const std::string text = JsonText(5u << 20);
  bench::Samples encode, copy;
  for (auto _ : state) {
    encode.Time([&] {
      std::string body = engine::Utf8ToUtf16Le(text);
      benchmark::DoNotOptimize(body.data());
    });
    state.PauseTiming();
    copy.Time([&] {
      std::string body = text;
      benchmark::DoNotOptimize(body.data());
    });
    state.ResumeTiming();
  }
  state.counters["ms"] = encode.Median();
  state.counters["copy_ms"] = copy.Median();
  state.counters["ratio_to_copy"] = encode.Median() / copy.Median();
}
BENCHMARK(BM_Utf16LeBodyOf5MB)->Unit(benchmark::kMillisecond);

// A socket that listens and never accepts: the kernel takes the connections, nothing answers, so
// every request stays in flight.
class SilentPort {
 public:
  SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 256);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { ::close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/wait"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

struct Host : engine::Component {};

engine::Task Await(std::string url) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
}

void BM_FrameWith100RequestsInFlight(benchmark::State& state) {
  SilentPort port;
  bench::Samples frame, empty;
  {
    engine::World world;
    Host* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    world.Step(1.0f / 60.0f);
    // The empty frame, in the same run, before the requests start.
    for (int i = 0; i < 300; ++i) empty.Time([&] { world.Step(1.0f / 60.0f); });
    for (int i = 0; i < 100; ++i) host->StartTask(Await(port.Url()));
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    for (auto _ : state) frame.Time([&] { world.Step(1.0f / 60.0f); });
  }
  state.counters["frame_ms"] = frame.Median();
  state.counters["empty_frame_ms"] = empty.Median();
  state.counters["ratio_to_empty"] = frame.Median() / empty.Median();
}
BENCHMARK(BM_FrameWith100RequestsInFlight)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_FormFieldsOf1MB(benchmark::State& state) {
  engine::HttpListener::Request request;
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  std::size_t fields = 0;
  while (request.body.size() < (1u << 20)) {
    request.body += (fields ? "&" : "") + std::string("field") + std::to_string(fields) + "=" +
                    engine::PercentEncode("значение " + std::to_string(fields));
    ++fields;
  }
  bench::Samples parse, split;
  for (auto _ : state) {
    parse.Time([&] {
      auto map = DuduverudIzeriv::HttpServerBase::GetRequestPostData(request);
      benchmark::DoNotOptimize(map.size());
    });
    state.PauseTiming();
    split.Time([&] {
      std::vector<std::string_view> pieces;
      std::string_view rest = request.body;
      for (std::size_t amp; (amp = rest.find('&')) != std::string_view::npos; rest.remove_prefix(amp + 1))
        pieces.push_back(rest.substr(0, amp));
      pieces.push_back(rest);
      benchmark::DoNotOptimize(pieces.data());
    });
    state.ResumeTiming();
  }
  state.counters["fields"] = static_cast<double>(fields);
  state.counters["ms"] = parse.Median();
  state.counters["split_ms"] = split.Median();
  state.counters["ratio_to_split"] = parse.Median() / split.Median();
}
BENCHMARK(BM_FormFieldsOf1MB)->Unit(benchmark::kMillisecond);

}  // namespace
