// The planner's device requests on the wire, against a local HTTP server standing in for a
// device: a bare GET of the parameter's address (no default headers, cookies or token), redirects
// only on the device's host, addresses other than http and https never sent, the delayed request
// sent only once its delay has passed, and nothing sent by changes and restores.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "net/HttpManager.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/devices/SmartHomeDeviceClient.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using testing_support::LocalHttpServer;

// Fixture with a one-entry device registry, the sensor views and manager, and an HttpManager
// carrying account headers. It connects SensorController to the real SmartHomeDeviceClient, so a
// test only has to point a parameter's httpRequest at a local server and run frames. The world
// member is constructed before the constructor body runs, and so exists when the first scene
// object is created there.
class SmartHomeDeviceClientTest : public ::testing::Test {
 protected:
  SmartHomeDeviceClientTest() {
    auto* registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    auto dimmer = std::make_unique<SensorModel::ControlSensor>();
    // Dimmer() passes this same name to CreateSensor and the tests look the parameter up as
    // "Яркость", so the names must change together.
    dimmer->name = "Диммер";
    dimmer->lookId = kLookControl;
    SensorModel::SensorFloatParam level;
    level.name = "Яркость";
    level.maxValue = 100;
    level.step = 10;
    dimmer->values = {level};
    registry->controlSensors.push_back(std::move(dimmer));
    auto* views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    views->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
    manager = &InstallSensorsManager();
    // The server API's default headers, which a device must never see.
    auto* http = engine::SceneObject::Create("HttpManager")->AddComponent<HttpManager>();
    // Both values contain "account-secret", which lets a test search header values for that text
    // as well as looking for the two header names.
    http->AddHeader("token", "account-secret");
    http->AddHeader("Cookie", "session=account-secret");
    SensorController::deviceClient = &SmartHomeDeviceClient::Instance();
  }
  // deviceClient is static and would outlive the fixture, so it is cleared for whichever test runs
  // next in the process.
  ~SmartHomeDeviceClientTest() override { SensorController::deviceClient = nullptr; }

  // Creates a new furniture object with its own sensor on each call. The check is an EXPECT
  // because gtest's ASSERT macros can't be used in a function that returns a value.
  SensorController& Dimmer() {
    auto* fc = engine::SceneObject::Create("dimmer")->AddComponent<FurnitureController>();
    manager->CreateSensor("Диммер", &fc->GetTransform(), fc);
    auto* device = dynamic_cast<SensorController*>(fc->ownSensorController.Get());
    EXPECT_NE(device, nullptr);
    return *device;
  }
  // Runs frames until `done` holds or a few seconds have passed.
  template <class F>
  bool FramesUntil(F done) {
    // The limit is ten seconds of real time, because the answer comes over a real socket. Scene
    // time runs separately: each pass adds 1/60 s to it but sleeps only 2 ms, so a scene delay can
    // pass sooner than the clock on the wall suggests.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      world.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a condition met by the last frame still counts as success.
    return done();
  }

  engine::World world;
  SensorsManager* manager = nullptr;
};

TEST_F(SmartHomeDeviceClientTest, APressSendsABareGetOfTheParameterAddressWithItsValue) {
  LocalHttpServer device;
  device.Routes().Get("/set", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  device.Start();
  SensorController& dimmer = Dimmer();
  SensorModel::SensorParam* level = dimmer.GetSensorParamByName("Яркость");
  ASSERT_NE(level, nullptr);
  level->httpRequest.url = device.Url() + "/set?ch=1&value=0";
  level->httpRequest.paramName = "value";
  dimmer.SetParam("Яркость", 40.0f);

  // Capturing starts before the request is made, so its outcome line can't be missed.
  testing_support::LogCapture log;
  dimmer.MakeHttpReques(level, nullptr, true);
  ASSERT_TRUE(FramesUntil([&] { return log.Has(engine::LogType::Log, "SmartHomeRequest Ok"); })) << "no answer logged";
  const std::vector<LocalHttpServer::Received> got = device.Requests();
  // An ASSERT, since the lines below index got[0].
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "GET");
  // The recorded path leaves out the query "?ch=1&value=0". How the value gets into the address is
  // checked in the delayed request's test.
  EXPECT_EQ(got[0].path, "/set");
  EXPECT_EQ(got[0].body, "");
  for (const char* header : {"token", "Cookie", "Authorization"}) EXPECT_EQ(got[0].headers.count(header), 0u) << header;
  // Catches the account's values under some other header name, which the name check above would
  // let through.
  for (const auto& [name, value] : got[0].headers)
    EXPECT_EQ(value.find("account-secret"), std::string::npos) << name << " carries the account's secret";
}

TEST_F(SmartHomeDeviceClientTest, RequestsKeepToTheDeviceHostAndToWebAddresses) {
  // The second server records requests that leave the device's host. Its redirect address takes
  // the port after the last ':' of its Url() and puts "localhost" in front.
  LocalHttpServer device, elsewhere;
  elsewhere.Routes().Get("/grab", [](const httplib::Request&, httplib::Response& res) { res.set_content("got", "text/plain"); });
  elsewhere.Start();
  // The same loopback server by another host name: another host for the device's requests.
  const std::string away = "http://localhost:" + elsewhere.Url().substr(elsewhere.Url().rfind(':') + 1) + "/grab";
  // A relative redirect stays on the host and is followed, so the device sees two requests:
  // /moved, then /on.
  device.Routes().Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/on"); });
  device.Routes().Get("/on", [](const httplib::Request&, httplib::Response& res) { res.set_content("on", "text/plain"); });
  device.Routes().Get("/away", [away](const httplib::Request&, httplib::Response& res) { res.set_redirect(away); });
  device.Routes().Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  device.Start();
  SensorController& dimmer = Dimmer();
  SensorModel::SensorParam* level = dimmer.GetSensorParamByName("Яркость");
  ASSERT_NE(level, nullptr);
  struct Case {
    std::string url;
    const char* log;  // the outcome logged
    int deviceSees;   // requests the device server gets
  };
  const Case cases[] = {
      {device.Url() + "/moved", "SmartHomeRequest Ok", 2},
      {device.Url() + "/away", "is not sent to another host", 1},
      {device.Url() + "/broken", "SmartHomeRequest error ", 1},
      {"ftp://" + device.Url().substr(7) + "/on", "the address is not http or https", 0},
      {"http:///on", "the address is not http or https", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The server keeps the requests of the earlier cases too, so each case is judged by the
    // difference.
    const std::size_t before = device.Requests().size();
    level->httpRequest.url = c.url;
    // A new capture per case, so that a line logged by the case before can't end the wait early.
    testing_support::LogCapture log;
    dimmer.MakeHttpReques(level, nullptr, false);
    // Success is expected as a plain log line, and each other outcome as an error.
    const engine::LogType type = std::string(c.log) == "SmartHomeRequest Ok" ? engine::LogType::Log : engine::LogType::Error;
    EXPECT_TRUE(FramesUntil([&] { return log.Has(type, c.log); }));
    EXPECT_EQ(device.Requests().size() - before, static_cast<std::size_t>(c.deviceSees));
  }
  EXPECT_TRUE(elsewhere.Requests().empty()) << "the other host never saw a device request";
}

// MakeRequest only builds the request, so its settings can be read without a server or a frame.
TEST_F(SmartHomeDeviceClientTest, TheRequestHasShortLimitsAndNoHeaders) {
  const std::unique_ptr<engine::WebRequest> request = SmartHomeDeviceClient::MakeRequest("https://lamp.local/set?v=1");
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->Method(), "GET");
  EXPECT_LE(request->ConnectTimeout(), 5);
  EXPECT_LE(request->Timeout(), 10);
  // A timeout of 0 would pass the upper limit above, so it is ruled out separately.
  EXPECT_GT(request->Timeout(), 0) << "a device that never answers is given up";
  EXPECT_LE(request->MaxBodySize(), std::size_t{1} << 20);
  EXPECT_TRUE(request->RedirectsKeepToHost());
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "http:/lamp"})
    EXPECT_EQ(SmartHomeDeviceClient::MakeRequest(url), nullptr) << url;
}

TEST_F(SmartHomeDeviceClientTest, TheDelayedRequestIsSentOnlyAfterItsDelayAndNotByChangesOrRestores) {
  LocalHttpServer device;
  device.Routes().Get("/set", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  device.Start();
  SensorController& dimmer = Dimmer();
  SensorModel::SensorParam* level = dimmer.GetSensorParamByName("Яркость");
  ASSERT_NE(level, nullptr);
  level->httpRequest.url = device.Url() + "/set?value=0&mode=day";
  // paramName is the query key that receives the parameter's current value when the request is
  // made; the rest of the address is left to the overrides.
  level->httpRequest.paramName = "value";

  // Changes and the restore of the project's devices send nothing.
  dimmer.SetParam("Яркость", 70.0f);
  // The level pointer is used again after this restore, and the value 70 set above has to survive
  // it to appear in the final address.
  manager->LoadSensorsData();
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(device.Requests().empty());

  testing_support::LogCapture log;
  // The map replaces query values by key. From "value=0&mode=day", the current value gives
  // value=70 and the override gives mode=night.
  dimmer.StartTask(dimmer.MakeDelayHttpRequest(1.0f, level, {{"mode", "night"}}, true));
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);  // half the delay
  EXPECT_TRUE(device.Requests().empty()) << "sent before its delay";
  ASSERT_TRUE(FramesUntil([&] { return log.Has(engine::LogType::Log, "SmartHomeRequest Ok"); }));
  ASSERT_EQ(device.Requests().size(), 1u);
  // The result is read from the parameter itself: the rewritten address stays stored in
  // httpRequest.url after sending.
  EXPECT_EQ(level->httpRequest.url, device.Url() + "/set?value=70&mode=night");
}

}  // namespace
}  // namespace DuduverudIzeriv
