// The personal textures client against a real local HTTP server: the list, the upload form, the
// deletion with percent-encoded segments, and failures told to the error callback.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "engine/core/Json.h"
#include "engine/net/UrlEncoding.h"
#include "materials/textures/ApiTextureController.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace DuduverudIzeriv;

// Serves a list, an upload and a deletion route from a local server and runs the client's requests
// against them. The handlers store what they received in the fixture, and the tests compare it
// with what was sent once the request has finished. A flag turns the deletion into a refusal, and
// the failure with no server at all is reached by pointing the client elsewhere. The log is
// checked as well, both for the error message and for values that must not appear in it.
class ApiTextureControllerTest : public net_testing::NetFixture {
 protected:
  void SetUp() override {
    server.Routes().Get("/api/v2/personal_textures", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"([{"id":5,"name":"Дуб","subCatalog":"Дерево","url":"https://x/y.png","smoothness":0.5,"metallic":0}])",
                      "application/json");
    });
    server.Routes().Post("/api/v2/personal_textures", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads, not on the test's, so the captured fields are
      // written under the lock.
      std::lock_guard<std::mutex> lock(mutex);
      // A request without the field leaves the form empty, and the upload test then fails at its
      // JSON checks.
      form = req.has_param("data") ? req.get_param_value("data") : "";
      res.set_content(R"({"id":9,"name":"Бук","subCatalog":"Дерево","url":"https://x/b.png"})", "application/json");
    });
    server.Routes().Delete(R"(/api/v2/personal_textures/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      // The target is the request line's path before decoding. The decoded path would hide whether
      // blanks and slashes had been encoded.
      target = req.target;
      res.status = failDelete ? 403 : 200;
      res.set_content(failDelete ? "forbidden" : "", "text/plain");
    });
    server.Start();
    api = engine::SceneObject::Create("ApiTextureController")->AddComponent<ApiTextureController>();
    // Built after the start, when the server is listening and its address can be asked for.
    api->baseUrl = server.Url() + "/api/v2/personal_textures";
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::string form, target;
  bool failDelete = false;
  // Owned by the scene object it was added to, so the fixture does not delete it.
  ApiTextureController* api = nullptr;
};

TEST_F(ApiTextureControllerTest, TheListIsReadWithTheTokenSent) {
  std::vector<PersonalTextureResponse> got;
  ASSERT_TRUE(Run(api->GetAll("tok-1", [&](std::vector<PersonalTextureResponse> list) { got = std::move(list); })));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, 5);
  EXPECT_EQ(got[0].subCatalog, "Дерево");
  // The token must arrive in the bearer scheme, while the check below keeps it out of the plain
  // log.
  EXPECT_EQ(server.Requests().at(0).headers.find("Authorization")->second, "Bearer tok-1");
  EXPECT_FALSE(log.Has(engine::LogType::Log, "tok-1"));
}

TEST_F(ApiTextureControllerTest, AnUploadSendsTheRequestAsTheFormFieldData) {
  PersonalTextureRequest request;
  request.name = "Бук";
  request.sub_catalog = "Дерево";
  request.texture = "iVBORw0KGgo=";
  PersonalTextureResponse answer;
  // The callback gets the request back along with the answer; only the answer is looked at, whose
  // id 9 comes from the server's reply.
  ASSERT_TRUE(Run(api->SendPersonalTexture("tok", request, [&](const PersonalTextureRequest&, const PersonalTextureResponse& r) { answer = r; })));
  EXPECT_EQ(answer.id, 9);
  const nlohmann::json sent = engine::JsonParse(form);
  EXPECT_EQ(sent["name"], "Бук");
  EXPECT_EQ(sent["sub_catalog"], "Дерево");
  EXPECT_EQ(server.Requests().at(0).headers.find("Accept")->second, "application/json");
  EXPECT_FALSE(log.Has(engine::LogType::Log, "iVBORw0KGgo=")) << "the image never reaches the log";
}

TEST_F(ApiTextureControllerTest, ADeletionKeepsBlanksAndSlashesInsideTheirSegments) {
  std::string deleted;
  // The names hold a blank, slashes and a parent step. The callback must return them as they were
  // given, not in their encoded form.
  ASSERT_TRUE(Run(api->DeletePersonalTexture("tok", "Мои / старые", "a b/../c.png",
                                             [&](const std::string& sub, const std::string& name) { deleted = sub + "|" + name; })));
  EXPECT_EQ(deleted, "Мои / старые|a b/../c.png");
  // Each name is encoded by itself and then joined, so a slash inside a name becomes %2F and only
  // the joining slashes separate segments.
  EXPECT_EQ(target, "/api/v2/personal_textures/" + engine::PercentEncode("Мои / старые") + "/" +
                        engine::PercentEncode("a b/../c.png"));
  EXPECT_EQ(target.find(' '), std::string::npos);
  // An unencoded parent step could be resolved as a path and address a different texture.
  EXPECT_EQ(target.find("/../"), std::string::npos);
}

TEST_F(ApiTextureControllerTest, AFailedDeletionTellsTheStatusAndTheReply) {
  // The handler reads this flag for each request, so it has to be set before the deletion is run.
  failDelete = true;
  HttpResult failure;
  bool succeeded = false;
  ASSERT_TRUE(Run(api->DeletePersonalTexture("tok", "S", "n", [&](const std::string&, const std::string&) { succeeded = true; },
                                             [&](const HttpResult& r) { failure = r; })));
  // A refusal still is a complete HTTP answer; it has to reach the error callback alone, with
  // status and body intact.
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(failure.responseCode, 403);
  EXPECT_EQ(failure.text, "forbidden");
}

TEST_F(ApiTextureControllerTest, AnUnreachableServerWithoutAnErrorCallbackOnlyLogs) {
  // Nothing is expected to listen on this port, so the connection itself fails and there is no
  // status to report.
  api->baseUrl = "http://127.0.0.1:1/api/v2/personal_textures";
  bool called = false;
  // No error callback is passed: the failure must not call an empty function, nor hand the success
  // callback an empty list.
  ASSERT_TRUE(Run(api->GetAll("tok", [&](std::vector<PersonalTextureResponse>) { called = true; })));
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[PersonalTextures]"));
}

}  // namespace
