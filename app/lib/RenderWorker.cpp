/*
 * Reads render orders line by line, hands the program one run at a time and answers each order on
 * the output stream. NextOrder parses and checks a line and keeps its run; AfterFrame steps that
 * run, replies once it ends and then fetches the next. Both share the current run and its id, so
 * at most one order is open.
 */
#include "app/lib/RenderWorker.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gfx/RenderSystem.h"

namespace interior {

RenderOrderRun* RenderWorker::NextOrder() {
  run_.reset();
  id_.clear();
  std::string line;
  while (std::getline(in_, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string id, error;
    RenderOrderOptions options;
    std::filesystem::path project;
    try {
      const nlohmann::json order = nlohmann::json::parse(line);
      id = order.value("id", "");
      const std::vector<std::string> args = order.at("arguments").get<std::vector<std::string>>();
      for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
        const int read = ParseRenderOrderOption(args, i, options, error);
        // A result of 0 leaves the argument unclaimed: with leading dashes it is an error,
        // otherwise it is the project path, and a later path replaces an earlier one.
        if (read == 0 && args[i].rfind("--", 0) == 0) error = "unknown option " + args[i];
        if (read == 0 && error.empty()) project = args[i];
      }
      if (error.empty() && !options.Wanted()) error = "the order names no picture (--render)";
      if (error.empty() && project.empty()) error = "the order names no project";
    } catch (const std::exception& e) {
      error = std::string("the order does not read: ") + e.what();
    }
    if (!error.empty()) {
      engine::Log::Error("Render worker: " + error);
      // Nothing has been opened yet, so the worker stays reusable. The id is empty when the line
      // failed before it was read.
      Reply(id, 2, error, true);
      continue;
    }
    auto run = std::make_unique<RenderOrderRun>(std::move(options), std::move(project));
    // A project that does not read leaves the program as it was.
    if (!run->CheckProject()) {
      Reply(id, run->ExitCode(), run->Reason(), true);
      continue;
    }
    if (started_) run->OpenInTheRunningProgram();
    run_ = std::move(run);
    id_ = std::move(id);
    return run_.get();
  }
  return nullptr;
}

bool RenderWorker::AfterFrame(engine::World& world, engine::RenderSystem* render) {
  started_ = true;
  if (!run_) return true;
  if (!run_->AfterFrame(world, render)) return false;
  const int code = run_->ExitCode();
  // The answer must go out before NextOrder, which clears the run and its id and may block waiting
  // for input.
  Reply(id_, code, run_->Reason(), code == 0);
  if (code != 0) {
    exitCode_ = code;
    return true;
  }
  // Between orders, and while the next one's project comes in, the screen is not drawn.
  if (render) render->SetHeadlessScreenEvery(1 << 30);
  engine::Log::Flush();
  return NextOrder() == nullptr;
}

void RenderWorker::Reply(const std::string& id, int exitCode, const std::string& reason, bool reusable) {
  const nlohmann::json answer{{"id", id}, {"exitCode", exitCode}, {"reason", reason}, {"reusable", reusable}};
  // Without the replace handler, dump would throw on text that is not valid UTF-8. An indent of -1
  // keeps the answer on one line.
  const std::string line = kRenderWorkerReplyPrefix + answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::fputs(line.c_str(), out_);
  std::fflush(out_);
}

}  // namespace interior
