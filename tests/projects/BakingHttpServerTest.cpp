// The baking host's listener against the engine's own web requests on 127.0.0.1: a bake request is
// queued and answered, refused ones are answered 4xx/5xx with the reason, the queue is capped, the
// render-and-bake hand-over gets the decoded plan, and a bake with a peer asks for its path (a
// loopback socket of the test), fails cleanly and lets the next request through.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/base/OnlineUtils.h"
#include "engine/net/HttpListener.h"
#include "engine/net/UdpSocket.h"
#include "engine/net/WebRequest.h"
#include "projects/BakingHttpClient.h"
#include "projects/BakingHttpServer.h"
#include "tests/net/NetFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
using engine::WebRequest;

// Runs a real listener on a local port and posts forms to it, while a UDP socket in the test plays
// the peer. An accepted request is answered before its bake is done and waits in m_requestQueue.
// From there it goes to s_enqueueBakeAction, or to a bake that first asks the peer for its path.
// Both actions are static, so a test sets the one it needs before MakeServer and the fixture
// clears them afterwards. The BakingPlan tests need no listener and call the static helpers
// directly.
constexpr const char* kSecret = "bake-secret-1";
constexpr const char* kPlan = R"({"roomName":"Дом","floors":[]})";

class BakingListener : public net_testing::NetFixture {
 protected:
  // The actions are static and hold lambdas that capture a test's local variables by reference;
  // left set, they would point at dead variables and would also change what the next test's server
  // accepts.
  ~BakingListener() override {
    BakingHttpServer::s_enqueueBakeAction = nullptr;
    BakingHttpServer::s_bakeInEditorAction = nullptr;
  }
  // The object stays inactive while port, secret and peer are filled in, so the component starts
  // listening only when SetActive(true) finds them all set. A test that calls this twice destroys
  // the first server itself, as the pointer is simply overwritten.
  BakingHttpServer* MakeServer(bool withPeer) {
    engine::SceneObject* object = engine::SceneObject::Create("BakingHost");
    object->SetActive(false);
    server = object->AddComponent<BakingHttpServer>();
    // Port 0 lets the system choose a free one, which Port() tells once the listener runs, so
    // parallel runs do not collide.
    server->m_iPort = 0;
    server->m_secret = kSecret;
    if (withPeer) {
      std::string error;
      // The peer is opened before the client because the client needs its port number as the place
      // to send to.
      peer = engine::UdpSocket::Open(0, error);
      EXPECT_TRUE(peer) << error;
      auto client = std::make_shared<EditorP2PClient>();
      client->m_iPort = peer->Port();
      EXPECT_TRUE(client->Open());
      server->m_editorP2P = client;
    }
    object->SetActive(true);
    EXPECT_TRUE(server->IsListening());
    url = "http://127.0.0.1:" + std::to_string(server->Port()) + "/server/";
    world.Step(1.0f / 60.0f);
    return server;
  }
  static WebRequest::FormFields Form(const std::string& bakeId, const std::string& company = "Fab") {
    return {{"msgId", "0"}, {"login", "5"}, {"company", company}, {"bakeId", bakeId},
            {"planGzip", BakingHttpClient::PlanGzip(kPlan)}};
  }
  // An empty secret means that the header is left out altogether, not sent empty. The request is
  // still under way on return; the caller has to keep it and poll it.
  std::unique_ptr<WebRequest> Send(std::unique_ptr<WebRequest> request, const std::string& secret = kSecret) {
    if (!secret.empty()) request->SetRequestHeader(engine::HttpListener::kSecretHeader, secret);
    request->Send();
    return request;
  }
  std::unique_ptr<WebRequest> Answered(std::unique_ptr<WebRequest> request, const std::string& secret = kSecret) {
    auto sent = Send(std::move(request), secret);
    // Frames are stepped between the polls, so the listener in the same process gets its turn to
    // answer. Refusals come back this way too, and the caller checks the code.
    EXPECT_TRUE(StepUntil([&] { return sent->Poll(); }));
    return sent;
  }
  // The peer's next datagram (the host sends it within the frames stepped here).
  std::string PeerReceives() {
    peer->BeginReceive();
    std::optional<engine::UdpDatagram> d;
    EXPECT_TRUE(StepUntil([&] { return (d = peer->PollReceive()).has_value(); }));
    // An empty string stands for a wait that ran out, so it cannot be mistaken for the one-byte
    // path request.
    return d ? std::string(d->bytes.begin(), d->bytes.end()) : std::string();
  }
  void PeerSends(const std::string& datagram) {
    // Goes to the client's own local port; its m_iPort is the port of the test's peer, the other
    // direction.
    ASSERT_TRUE(peer->SendTo({"127.0.0.1", server->m_editorP2P->LocalPort()},
                             std::span(reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size())));
  }

  BakingHttpServer* server = nullptr;
  std::unique_ptr<engine::UdpSocket> peer;
  std::string url;
};

TEST_F(BakingListener, ARequestIsAnsweredAndHandedOverWithItsFieldsAndPlanDecoded) {
  std::vector<OctaneNetwork::BakeWebRequest> jobs;
  BakingHttpServer::s_enqueueBakeAction = [&](const OctaneNetwork::BakeWebRequest& job) { jobs.push_back(job); };
  MakeServer(false);
  // The company holds an ampersand and Cyrillic letters: left unencoded, the ampersand would split
  // the field in two.
  auto answer = Answered(WebRequest::Post(url, Form("scene-1", "Мебель & Дом")));
  EXPECT_EQ(answer->ResponseCode(), 200);
  EXPECT_EQ(answer->Text(), "Bake Request Enqued");
  // The answer may arrive before the job is handed over, so the job is waited for separately.
  ASSERT_TRUE(StepUntil([&] { return !jobs.empty(); }));
  EXPECT_EQ(jobs[0].projectJson, kPlan);
  EXPECT_EQ(jobs[0].bakeId, "scene-1");
  EXPECT_EQ(jobs[0].userId, "5");
  EXPECT_EQ(jobs[0].company, "Мебель & Дом") << "every field is decoded";
  EXPECT_TRUE(server->m_requestQueue.empty());
}

TEST_F(BakingListener, RefusedRequestsAreAnsweredWithTheReason) {
  // Without an action each request could be refused with 503 for want of a baking service; with
  // this empty one, the reason has to lie in the request.
  BakingHttpServer::s_enqueueBakeAction = [](const OctaneNetwork::BakeWebRequest&) {};
  MakeServer(false);
  struct Case {
    const char* what;
    std::unique_ptr<WebRequest> request;
    std::string secret;
    long code;
    std::string reason;
  };
  // Filled by push_back because a Case holds a unique_ptr and cannot be copied, which an
  // initializer list would require.
  std::vector<Case> cases;
  cases.push_back({"a GET", WebRequest::Get(url), kSecret, 405, "Only POST"});
  cases.push_back({"JSON", WebRequest::PostRaw(url, "{}", "application/json"), kSecret, 415, "urlencoded"});
  cases.push_back({"no msgId", WebRequest::Post(url, {{"login", "5"}}), kSecret, 400, "msgId not found"});
  cases.push_back({"a word", WebRequest::Post(url, {{"msgId", "x1"}}), kSecret, 400, "Unknown message ID x1"});
  cases.push_back({"code 1", WebRequest::Post(url, {{"msgId", "1"}}), kSecret, 400, "Unknown message ID 1"});
  cases.push_back({"no plan", WebRequest::Post(url, {{"msgId", "0"}, {"bakeId", "b"}}), kSecret, 400, "planGzip not found"});
  // The empty reason is found in any text, so this case checks the code alone.
  cases.push_back({"no secret", WebRequest::Post(url, Form("b")), "", 403, ""});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto answer = Answered(std::move(c.request), c.secret);
    EXPECT_EQ(answer->ResponseCode(), c.code);
    EXPECT_NE(answer->Text().find(c.reason), std::string::npos) << answer->Text();
  }
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "msgId not found"));
  EXPECT_TRUE(server->m_requestQueue.empty());
}

TEST_F(BakingListener, WithNoWayToBakeARequestIsRefused) {
  MakeServer(false);
  auto answer = Answered(WebRequest::Post(url, Form("b")));
  EXPECT_EQ(answer->ResponseCode(), 503);
  EXPECT_NE(answer->Text().find("No baking service"), std::string::npos);
  // Destroyed at once rather than at the end of the frame, so the first listener is gone before
  // the second is made. The second has a peer but no s_bakeInEditorAction, which gives the other
  // refusal.
  engine::Object::DestroyImmediate(&server->GetSceneObject());
  MakeServer(true);
  answer = Answered(WebRequest::Post(url, Form("b")));
  EXPECT_EQ(answer->ResponseCode(), 503);
  EXPECT_EQ(answer->Text(), "Delegate not initialized, fail to bake plan");
}

TEST_F(BakingListener, RequestsWaitWhileTheBakeWaitsForThePeerAndTheQueueIsCapped) {
  bool baked = false;
  BakingHttpServer::s_bakeInEditorAction = [&](const UnwrapParamRuntime&) -> std::optional<std::filesystem::path> {
    baked = true;
    return std::nullopt;
  };
  MakeServer(true);
  auto first = Answered(WebRequest::Post(url, Form("first")));
  EXPECT_EQ(first->Text(), "Bake Request Enqued");
  EXPECT_EQ(PeerReceives(), std::string(1, 1)) << "the path request";
  EXPECT_TRUE(server->IsBakeInProcess());
  // While the answer is awaited the path field holds this marker; it is replaced by the path or,
  // after a timeout, by an empty string.
  EXPECT_EQ(server->m_sOtherProjectPath, "resp");
  // The first request has already left the queue for its bake and takes no place in it, so a full
  // kMaxQueuedRequests more are accepted and only the one after them is refused.
  for (std::size_t i = 0; i < BakingHttpServer::kMaxQueuedRequests; ++i)
    EXPECT_EQ(Answered(WebRequest::Post(url, Form("b" + std::to_string(i))))->ResponseCode(), 200);
  auto over = Answered(WebRequest::Post(url, Form("over")));
  EXPECT_EQ(over->ResponseCode(), 503);
  EXPECT_NE(over->Text().find("queue is full"), std::string::npos);
  ASSERT_EQ(server->m_requestQueue.size(), BakingHttpServer::kMaxQueuedRequests);
  EXPECT_EQ(server->m_requestQueue.front().sBakeId, "b0") << "oldest first";
  EXPECT_FALSE(baked);
  // The path comes; with no plan manager here the bake ends, and the next one starts at once.
  PeerSends(EditorP2PClient::Datagram(EditorP2PClient::Events::GetAssetsPathResponce, "/tmp"));
  // The bake stops at the missing plan manager, before it gets to s_bakeInEditorAction, which is
  // why baked stays false to the end.
  ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Error, "PlanManager not found"); }));
  ASSERT_TRUE(StepUntil([&] { return server->m_requestQueue.size() < BakingHttpServer::kMaxQueuedRequests; }));
  EXPECT_EQ(server->m_sOtherProjectPath, "/tmp") << "the path is asked once and kept";
  EXPECT_FALSE(baked);
}

TEST_F(BakingListener, APeerThatNeverAnswersEndsTheBakeAndIsAskedAgainNextTime) {
  BakingHttpServer::s_bakeInEditorAction = [](const UnwrapParamRuntime&) { return std::optional<std::filesystem::path>(); };
  MakeServer(true);
  // Shortened before the first request, so that the wait for the silent peer ends within the
  // frames stepped here.
  server->m_fPathAnswerSeconds = 0.05f;
  EXPECT_EQ(Answered(WebRequest::Post(url, Form("first")))->ResponseCode(), 200);
  EXPECT_EQ(PeerReceives(), std::string(1, 1));
  ASSERT_TRUE(StepUntil([&] { return !server->IsBakeInProcess(); }));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "did not tell its assets path"));
  // Back to empty, not left at the waiting marker: this is what makes the second request ask the
  // peer again.
  EXPECT_EQ(server->m_sOtherProjectPath, "");
  EXPECT_EQ(Answered(WebRequest::Post(url, Form("second")))->ResponseCode(), 200);
  EXPECT_EQ(PeerReceives(), std::string(1, 1)) << "asked again";
}

TEST(BakingPlan, ThePlanIsReadFromBase64OfTheProjectFileFormOrRefused) {
  const std::string good = BakingHttpClient::PlanGzip(kPlan);
  std::string spaced = good;
  // Form decoding turns a plus sign into a space, and Base64 uses plus signs, so a plan sent
  // without escaping them must still be read.
  std::replace(spaced.begin(), spaced.end(), '+', ' ');
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> json;
    std::string error;
  };
  // The two failures belong to different stages: text that is not Base64, and Base64 whose bytes
  // are no plan. An empty error here matches any message, so the good cases rest on the JSON
  // alone.
  const Case cases[] = {
      {"the plan", good, kPlan, ""},
      {"its plus signs as spaces", spaced, kPlan, ""},
      {"no Base64", "%%%", std::nullopt, "not Base64"},
      {"Base64 of no container", "aGVsbG8gd29ybGQh", std::nullopt, "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(BakingHttpServer::DecodePlan(c.text, error), c.json);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(BakingPlan, ThePeersFolderMustBeAnExistingFolderUnderTheRoot) {
  testing_support::TempDir dir;
  const std::filesystem::path root = dir / "root";
  std::filesystem::create_directories(root / "Assets" / "Baked");
  std::filesystem::create_directories(dir / "outside");
  // The link's own path lies under the root but its target does not, so comparing the text of the
  // paths would let it through.
  std::filesystem::create_directory_symlink(dir / "outside", root / "link");
  const std::string r = root.string();
  struct Case {
    std::string path, root;
    bool ok;
  };
  // The root itself is accepted. A path with ".." is refused even though this one resolves to
  // Assets, inside the root. Relative, missing and empty paths fail, and an empty root refuses
  // even a folder that exists.
  const Case cases[] = {
      {(root / "Assets").string(), r, true},
      {r, r, true},
      {(root / "Assets" / "Baked" / "..").string(), r, false},
      {(dir / "outside").string(), r, false},
      {(root / "link").string(), r, false},
      {(root / "missing").string(), r, false},
      {"Assets", r, false},
      {(root / "Assets").string(), "", false},
      {"", r, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " under " + c.root);
    EXPECT_EQ(BakingHttpServer::PeerFolder(c.path, c.root).has_value(), c.ok);
  }
}

TEST(BakingPlan, TheUnwrapDefaults) {
  UnwrapParamRuntime p;
  p.SetDefaults();
  EXPECT_FLOAT_EQ(p.angleError, 0.08f);
  EXPECT_FLOAT_EQ(p.areaError, 0.15f);
  EXPECT_FLOAT_EQ(p.hardAngle, 88);
  EXPECT_FLOAT_EQ(p.packMargin, 0.00390625f);
}

}  // namespace
