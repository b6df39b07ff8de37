#pragma once
// RenderWorker: the program as the render service's warm worker (`--render-worker`). It stays
// running and draws order after order read from its standard input, one JSON object a line:
//
//   {"id": "demo-render-3", "arguments": ["--render", PICTURE, "--render-size", "1920x1080",
//    "--render-quality", "2", PROJECT]}
//
// (the arguments as a render-only run takes them, see RenderOrderRun.h). The first order's project
// opens as the command-line project of the start; each later one is opened in the running program,
// whose start scene, catalogs and models loaded so far stay, so an order costs its project's read
// and its drawing. Each order is answered on the standard output by one line
//
//   render-worker: {"id": "demo-render-3", "exitCode": 0, "reason": "", "reusable": true}
//
// with the exit code a render-only run would have ended with (0 drawn, 4 the project cannot be
// read or opened, 5 it cannot be drawn, 2 the order line itself is wrong). An order that failed
// after its project began to open leaves the program's scene in no known state: it is answered
// with "reusable" false and the worker ends with that code. The worker ends with 0 when its input
// ends.

#include <cstdio>
#include <istream>
#include <memory>
#include <string>

#include "app/lib/RenderOrderRun.h"

namespace engine {
class RenderSystem;
class World;
}  // namespace engine

namespace interior {

// The prefix of the worker's answer lines; whatever else the program writes on its standard
// output is no answer.
inline constexpr const char* kRenderWorkerReplyPrefix = "render-worker: ";

class RenderWorker {
 public:
  RenderWorker(std::istream& in, std::FILE* out) : in_(in), out_(out) {}
  RenderWorker(const RenderWorker&) = delete;
  RenderWorker& operator=(const RenderWorker&) = delete;

  // Waits for the next order whose project reads (answering those that do not); none once the
  // input has ended. After the start, the order opens its project itself.
  RenderOrderRun* NextOrder();
  // The project file of the order taken before the start scene is built.
  const RenderOrderRun* Current() const { return run_.get(); }
  // After each frame: true once the worker is over.
  bool AfterFrame(engine::World& world, engine::RenderSystem* render);
  int ExitCode() const { return exitCode_; }

 private:
  void Reply(const std::string& id, int exitCode, const std::string& reason, bool reusable);

  std::istream& in_;
  std::FILE* out_;
  std::unique_ptr<RenderOrderRun> run_;
  std::string id_;
  bool started_ = false;
  int exitCode_ = 0;
};

}  // namespace interior
