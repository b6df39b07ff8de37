#pragma once
// OctaneRenderController: orders a still render of the current plan from the render service. It
// warns about textures that only this device holds, checks the login, fetches the render servers
// and picks this platform's, posts the order form with the project text and answers each reply
// status. The choice lives in the render data; the render panel raises the events. Tokens go to
// https addresses only. Lifecycle: OnCreate subscribes to the panel; OnEnable locks the
// view-render button without a last render; OnStart fills the dropdowns and follows the balance;
// OnUpdate paces the list refresh (15 s while the panel shows an unfinished render).

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"
#include "projects/IRenderLists.h"
#include "renders/orders/OctaneRenderBaseController.h"
#include "renders/orders/OctaneRenderData.h"
#include "renders/ui/FastRenderPanel.h"
#include "renders/ui/OctaneRenderView.h"
#include "renders/ui/OctaneRenderViewer.h"

namespace DuduverudIzeriv {
class PlanManager;
class TextureContainer;
struct HttpResponse;
}

namespace DuduverudIzeriv::OctaneNetwork {

// The render lists (the user's, the company's templates, public pages), the viewer and downloads
// are in OctaneRenderLists.cpp; the controller is the projects window's render list.
class OctaneRenderController : public OctaneRenderBaseController, public IRendersList {
 public:
  engine::Handle<PlanManager> _mgr;
  engine::Handle<OctaneRenderView> _renderView;
  engine::Handle<OctaneRenderData> _renderData;
  engine::Handle<OctaneRenderViewer> _renderViewer;  // may be missing
  bool _testRenderServer = false;  // while true: no server list, every reply counts as status 1
  engine::Handle<FastRenderPanel> fastRenderPanel;  // may be missing
  float m_iListRefreshDelay = 15;
  float m_fLastRefreshTime = 0;
  std::vector<std::string> defaultResolutionNames{"800*600", "1024*768", "1920*1080"};
  std::vector<std::string> defaultQualityNames{"низкое", "среднее", "высокое", "очень высокое"};
  std::string testPath;

  // The local-texture check, then the order.
  void CheckAndMakeRender();
  void ForceMakeRender();
  void ShowCameraSettings();
  void CancelRender();
  void UnlockRender();
  void MakeRender() {}
  engine::Task MakeRequesCoroutine();
  void GetServerRendersList();
  void GoToWallet() { OpenAdminPanel(); }
  std::string SetStatus() override;
  void OnAuthorize(bool authorized) override;
  // The user's renders (a login is needed) and the company's template renders.
  void GetRenderesList() override;
  // The user's renders for the panel that has just opened: a guest who answered «Нет» before gets
  // the company's templates without being asked again.
  void GetRenderesListForPanel();
  void ReloadOrderList() override { GetRenderesList(); }
  void UpdateRenderList();
  void GetTemplatesRenderesList() override;
  void OpenOctaneRenderViewer();
  void SaveRender();
  void SaveRender(engine::Handle<engine::Texture2D> texture);
  engine::Handle<engine::Texture2D> GetRenderToSave() const;
  void OpenRenderProject(const std::string& renderId);
  void OnDownloadRenderTexture(const std::string& id);
  using ResponseCallback = std::function<void(const HttpResponse&)>;
  using PreviewsCallback = std::function<void(std::vector<RenderPreview>)>;
  void MakeRenderTemplate(const std::string& jwtToken, const std::string& renderId, ResponseCallback onSuccess,
                          ResponseCallback onError);
  void MakeRenderNotTemplate(const std::string& jwtToken, const std::string& renderId, ResponseCallback onSuccess,
                             ResponseCallback onError);
  void MakeRenderPublic(const std::string& jwtToken, const std::string& renderId, ResponseCallback onSuccess,
                        ResponseCallback onError);
  void MakeRenderNotPublic(const std::string& jwtToken, const std::string& renderId, ResponseCallback onSuccess,
                           ResponseCallback onError);
  void GetTemplateRenders(const std::string& company, const std::string& jwtToken, PreviewsCallback onSuccess,
                          ResponseCallback onError);
  void GetPublicRenders(int page, int perPage, const std::string& jwtToken, PreviewsCallback onSuccess,
                        ResponseCallback onError);
  void SetExampleRenders() {}

  // IRendersList: the panel's items.
  void ClearItems() override;
  void ClearTemplatesItems() override;
  void SetContainer(engine::Transform* container) override;
  void SetViewContainer() override;
  bool IsViewShowen() const override;

  // Steps of the lists, reachable for the panel's items and the viewer's buttons.
  void OnRendersListResult(const std::string& text);
  void OnRendersTemplatesListResult(const std::string& text);
  void OnRendersListError(const HttpResult& result);
  void OnSelectRenderFromList(const std::string& id);
  void ShowNextRender();
  void ShowPreviousRender();
  void OnDeleteRender(const std::string& id);
  void OnConfirmDeleteRender(const std::string& id);
  void OnRenderDeleted(const std::string& text);
  void OnRenderDeleteError(const std::string& text);

  // The order form of the plan's JSON text: the user's fields, the project text, the choice, the
  // company and the headers.
  HttpFormFields MakeOrderForm(const std::string& projectJson) const;

  // The reply of an order (every reply that arrived) and a service that could not be reached.
  void OnPermissionResult(const HttpResult& httpResult);
  void OnPermissionResultError(const HttpResult& httpResult);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void UpdateViewDropdowns();
  void OnUpdateCost();
  void SetFastRender();
  void MakeAutoRender(int quality, const std::string& resolution, bool autoLight);
  bool CheckLocalTextures();
  engine::Task CheckPermissionForRender();
  engine::Task GetServerRendersListCoroutine();
  void OnRecieveRenderServersList(const std::string& httpResult) { ChooseRenderServer(httpResult); }
  void OnRecieveRenderServersListError(const HttpResult& httpResult);
  engine::Task GetMyRenderesListCoroutine(ListRequest by = ListRequest::ByUser);
  engine::Task GetTempalteRendersListCoroutine();
  engine::Task GetRenderesListCoroutine(std::string url, void (OctaneRenderController::*onListRecieved)(const std::string&),
                                        bool needAuthorization, ListRequest by = ListRequest::ByUser);
  engine::Task DeleteRender(std::string id);
  engine::Task OpenOctaneRenderViewerCoroutine();
  void SelectRender(const RenderPreview* rp);
  void OnRenderDownloaded(TextureContainer* container);
  void SubscribeViewer();
  void Flag(const std::string& url, const std::string& jwtToken, ResponseCallback onSuccess, ResponseCallback onError);
  // The API server is reached over https; otherwise logged and false.
  static bool SecureAddress(const std::string& url);
};

}  // namespace DuduverudIzeriv::OctaneNetwork
