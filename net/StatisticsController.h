#pragma once
// StatisticsController: counts launches and first project openings with two bodiless GETs to the
// main server ("<type>/start" at the start step, "<type>/first_open" at the first OpenProject of a
// run) through the transport. Their answers are ignored.

#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"

namespace DuduverudIzeriv {

class HttpWWWController;

class StatisticsController : public MonoSingleton<StatisticsController> {
 public:
  engine::Handle<HttpWWWController> httpController;  // the scene's transport when not set
  std::string type = "statistics";
  std::string ServerAddress;
  bool isFirst = true;

  // A project (a room) was opened; the first call of a run is reported.
  void OpenProject();

  void AccountResultHandler(const HttpResult&) {}
  void AccountErrorHandler(const HttpResult&) {}

 protected:
  void OnStart() override;

 private:
  engine::Task Send(std::string what);
};

}  // namespace DuduverudIzeriv
