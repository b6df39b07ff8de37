#pragma once
// BakingHttpServer: the baking host's listener. It takes bake requests (urlencoded POSTs under
// "/server/" carrying the listener's shared secret), queues them (at most kMaxQueuedRequests) and
// works through them one at a time: with a peer (EditorP2PClient) it loads the plan, bakes it
// through the host's in-editor bake, moves the baked folder into the peer's assets folder and tells
// the peer to start; without one it hands the job to the render-and-bake service. Every request is
// answered: "Bake Request Enqued", or 4xx/5xx with the reason.
// Lifecycle: OnCreate (listening), OnStart (the peer's events), OnUpdate (one request, the peer's
// poll, the next bake), OnDestroy. Main thread only.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "net/HttpServerBase.h"
#include "projects/BakeWebRequest.h"
#include "projects/EditorP2PClient.h"

namespace DuduverudIzeriv {

// The lightmap unwrap parameters handed to the in-editor bake.
struct UnwrapParamRuntime {
  float angleError = 0;
  float areaError = 0;
  float hardAngle = 0;
  float packMargin = 0;
  void SetDefaults() {
    angleError = 0.08f;
    areaError = 0.15f;
    hardAngle = 88;
    packMargin = 1.0f / 256;
  }
};

// The program's baking settings (its command line and environment), read when the start scene is
// built: whether this instance is a baking host, the listener's port and shared secret, the peer's
// port and the folder its assets folder must lie under, and where this instance posts its bakes.
struct BakingOptions {
  bool host = false;
  int port = 8888;  // 0: a free one
  int peerPort = 31000;
  std::string peerRoot;   // empty: the peer may name no folder
  std::string secret;     // the listener's shared secret, on both sides
  std::string serverUrl;  // empty: the listener on this machine
  static BakingOptions& Current();
};

class BakingHttpServer : public HttpServerBase {
 public:
  enum class Messages { BakeRequest = 0, ErrorResponce = 1 };
  struct BakeRequest {
    std::string sUserID, sCompanyName, sBakeId, sGzipBase64;
  };
  using EnqueueBakeAction = std::function<void(const OctaneNetwork::BakeWebRequest&)>;
  // The folder of the baked output, or none when the bake failed.
  using BakeInEditorAction = std::function<std::optional<std::filesystem::path>(const UnwrapParamRuntime&)>;

  static constexpr const char* kAnswer = "Bake Request Enqued";
  static constexpr std::size_t kMaxQueuedRequests = 16;
  static constexpr std::size_t kMaxPlanTextBytes = std::size_t{256} << 20;

  // Set by the host; absent otherwise.
  static inline EnqueueBakeAction s_enqueueBakeAction;
  static inline BakeInEditorAction s_bakeInEditorAction;

  std::shared_ptr<EditorP2PClient> m_editorP2P;  // may be absent
  std::string m_sPeerRoot;                        // the peer's assets folder must lie under it
  float m_fPathAnswerSeconds = 60;                // how long the peer's path is waited for
  float m_fPlanLoadSeconds = 300;                 // how long the loaded plan's objects are waited for
  std::string m_sOtherProjectPath;                // "resp" while the answer is awaited
  std::deque<BakeRequest> m_requestQueue;         // oldest first

  bool IsBakeInProcess() const { return baking_; }
  // The answer to a message; throws std::invalid_argument (400) or std::runtime_error (503)
  // with the reason when it is refused.
  std::string OnGetMessage(int msgId, const std::map<std::string, std::string>& postData);
  std::optional<BakeRequest> DequeueNextRequest();
  void StartBakePlanAndCopyToOtherProject(BakeRequest request);
  void StartBakePlanAndCopyToTrisProject(const BakeRequest& request);
  void OnGetPathResponce(const std::string& path);
  void OnBakeCompletedResponce(const std::string& path) { (void)path; }

  // The project JSON of "planGzip" (Base64 of the project file form), or none with `error`.
  static std::optional<std::string> DecodePlan(const std::string& base64, std::string& error);
  // The peer's folder when it is an existing folder under `root` (both absolute, no ".."), else none.
  static std::optional<std::filesystem::path> PeerFolder(const std::string& path, const std::string& root);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnRequest(HttpListenerContext& context) override;

 private:
  engine::Task BakePlanAndCopyToOtherProjectRoutine(BakeRequest request);
  // Whether a request can be baked at all; the reason when not.
  std::string NoBakingReason() const;
  bool baking_ = false;
  engine::TaskHandle m_currentRoutine;
  engine::Subscription pathSubscription_, completedSubscription_;
};

}  // namespace DuduverudIzeriv
