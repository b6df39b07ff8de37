// The price-conversion worker through the program itself (its start scene, headless) against a TLS
// server that is the content and REST server and the conversion service: the worker the program's
// ProjectManager makes finds the program's price client, asks the queue with the device id and,
// for a job whose file the company's router cannot read, posts the structure error.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/app/ProjectManager.h"
#include "core/base/DeviceUID.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "prices/ApiPriceConvertingController.h"
#include "prices/ApiPriceNetController.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;

// The server's handlers record what the worker sends, and the test steps frames until an error
// report arrives, then compares the recorded target and body.
TEST(PriceConvertingRoad, TheProgramsWorkerAsksTheQueueAndReportsAJobItCannotConvert) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  // The handlers run on the server's own threads while the test reads the same vectors, so each
  // access takes this mutex.
  std::mutex mutex;
  std::vector<std::string> targets, errors;
  server.Routes().Get(R"(/api/v2/price_convert/queue/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex);
    targets.push_back(req.target);
    // Each request to the queue gets this same job. Its id 41 is what the error report must name,
    // which ties the report to the job.
    res.set_content(R"([{"id":"41","router":"","file":"demo.xls","data":"AAAA","company":"Демо","key":""}])",
                    "application/json");
  });
  server.Routes().Post("/api/v2/price_convert/error", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex);
    errors.push_back(req.body);
    res.set_content("ok", "text/plain");
  });
  server.Start();
  testing_support::TempDir assets, data;
  // Written before the program is built, so the addresses are in place when it starts. For a
  // server at X the joined pieces give {"serverAddress":"X","apiServerPath":"X"}.
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" +
                                          server.HttpUrl() + R"("})"));
  // This path and the certificate file below are settings of the whole process, not of the
  // fixture, so they are put back at the end for the tests that follow.
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    ProjectManager* modes = ProjectManager::inst();
    ASSERT_NE(modes, nullptr);
    // Has to come before the worker is fetched, since this call is what makes it.
    modes->CreatePriceRouter();
    ApiPriceConvertingController* worker = ApiPriceConvertingController::Instance();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->apiPriceNetController, ApiPriceNetController::Instance());
    EXPECT_FLOAT_EQ(worker->m_requestPricesTimeout, 10.0f);
    worker->RequestPriceQueue();
    const auto start = std::chrono::steady_clock::now();
    // The lock lasts only for one check, so the handlers can record between checks and no frame
    // runs while it is held.
    auto reported = [&] {
      std::lock_guard<std::mutex> lock(mutex);
      return !errors.empty();
    };
    // The program's side of the exchange moves on with its frames, so they are stepped while
    // waiting. After 90 seconds the loop gives up, and the size checks below then fail instead of
    // the test hanging.
    while (!reported() && std::chrono::steady_clock::now() < start + std::chrono::seconds(90)) {
      program.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Held to the end of the block; calling reported() after this would lock the same
    // non-recursive mutex twice.
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], "/api/v2/price_convert/queue/" + DeviceUID::GetDeviceUid());
    ASSERT_EQ(errors.size(), 1u);
    // With 0 as the start position rfind can match only at the beginning, so this tests the
    // prefix: the fields must come in this order.
    EXPECT_EQ(errors[0].rfind("id=41&status=0&message=", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("server_uid="), std::string::npos);
  }
  // Comes after the program's block, so the server still answers while the program shuts down.
  server.Stop();
  engine::WebRequest::SetExtraTrustedCaFile("");
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace
