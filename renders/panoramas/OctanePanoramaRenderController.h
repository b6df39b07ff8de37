#pragma once
// OctanePanoramaRenderController: orders a 360° panorama of the current plan from the render
// service at the player camera or at the centre of the nearest room (1.5 m high). It warns about
// textures that only this device holds, checks the login, posts the order form with the project
// text and the panorama parameters (camPos and the choice), answers each reply status, loads the
// user's and the company's template panoramas, deletes a panorama, sets the template and public
// flags, reads public pages, shows the price against the balance and offers the fast panorama.
// Ids go into a path only as one plain segment; the token goes to https addresses only. It is the
// projects window's panorama list (IPanoramasList). Lifecycle: OnStart wires the panel, the
// panoramas manager, the products and the balance; OnUpdate reloads the list every 60 s while the
// panel is shown and a panorama is unfinished.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"
#include "projects/IRenderLists.h"
#include "renders/orders/OctaneRenderBaseController.h"
#include "renders/panoramas/PanoramaResultEntry.h"
#include "renders/ui/FastRenderPanel.h"

class OctanePanoramaView;

namespace DuduverudIzeriv {
class PlanManager;
struct HttpResponse;
namespace PanoramaSystem {
class OctanePanoramasManager;
class Panorama;
}  // namespace PanoramaSystem
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::OctaneNetwork {

class OctanePanoramaRenderController : public OctaneRenderBaseController, public IPanoramasList {
 public:
  using Entries = std::vector<PanoramaSystem::PanoramaResultEntry>;
  using ResponseCallback = std::function<void(const HttpResponse&)>;
  using EntriesCallback = std::function<void(std::vector<PanoramaSystem::PanoramaResultEntry>)>;

  // The panorama parameters of one order, the form's "custom_parameter".
  struct PanoramaWebParams : engine::JsonRecord {
    engine::Vector3 camPos{};
    std::string quality;
    std::string resolution;
    int renderAutoLighting = 0;
    int renderDefaultLightIntensity = 0;
    void SetAutoLighting(bool value) { renderAutoLighting = value ? 1 : -1; }
    void SetLightAsDefault(bool value) { renderDefaultLightIntensity = value ? 1 : 0; }
    void Fields(engine::JsonFields& f) override;
  };

  engine::Handle<OctanePanoramaView> view;
  engine::Event<const Entries&> onPanoramaListLoaded;
  engine::Event<const Entries&> onPanoramaTemplatesLoaded;
  engine::Event<std::string> onPanoramaListLoadedError;
  engine::Event<std::string> onPanoramaDeleted;
  engine::Event<std::string> onPanoramaDeleteError;
  float m_iListRefreshDelay = 60;
  engine::Handle<PlanManager> _mgr;
  bool _testRenderServer = false;  // while true every reply counts as status 2
  bool _useRoomCenterPosition = false;
  float _distanceFromFloor = 1.5f;
  engine::Handle<FastRenderPanel> fastRenderPanel;  // may be missing
  float m_fLastRefreshTime = -1000;
  engine::Handle<PanoramaSystem::Panorama> _currentPanorama;
  std::optional<PanoramaWebParams> _fastPanoramaSettings;
  engine::Handle<PanoramaSystem::OctanePanoramasManager> _octanePanoramasManager;

  static OctanePanoramaRenderController* Inst();

  void ShowCameraSettings();
  void MakeRenderFromCameraPosition();
  void CheckAndMakeRender(PanoramaSystem::Panorama* pan);
  void ForceMakeRender();
  void ClosePanoramaViewer();
  void GetRenderesList() override;
  // The user's panoramas for the panel that has just opened: a guest who answered «Нет» before
  // gets the company's templates without being asked again.
  void GetRenderesListForPanel();
  void ReloadOrderList() override { GetRenderesList(); }
  void GetPanoramasTempaltesList() override;
  // `company` and `userId` are not sent. `onDeleted` runs after the service confirmed the delete.
  void OnConfirmDeleteRender(const std::string& id, const std::string& company, const std::string& userId,
                             std::function<void()> onDeleted = {});
  void MakePanoramaTemplate(const std::string& jwtToken, const std::string& id, ResponseCallback onSuccess,
                            ResponseCallback onError);
  void MakePanoramaNotTemplate(const std::string& jwtToken, const std::string& id, ResponseCallback onSuccess,
                               ResponseCallback onError);
  void MakePanoramaPublic(const std::string& jwtToken, const std::string& id, ResponseCallback onSuccess,
                          ResponseCallback onError);
  void MakePanoramaNotPublic(const std::string& jwtToken, const std::string& id, ResponseCallback onSuccess,
                             ResponseCallback onError);
  void GetTemplatePanoramas(const std::string& company, const std::string& jwtToken, EntriesCallback onSuccess,
                            ResponseCallback onError);
  void GetPublicPanoramas(int page, int perPage, const std::string& jwtToken, EntriesCallback onSuccess,
                          ResponseCallback onError);
  void OnAuthorize(bool authorized) override;

  // The order's camPos for a marker at `worlPosition`: unchanged, or the nearest room centre at
  // _distanceFromFloor.
  engine::Vector3 GetCameraPosition(const engine::Vector3& worlPosition) const;
  // The custom parameters of the panel's choice.
  void InitPanoramaParams(PanoramaWebParams& data) const;

  // The order form of the plan's JSON text for a marker at `markerPosition`: the user's fields, the
  // project's name and text, the company, the panorama parameters of the panel's choice (camPos by
  // GetCameraPosition) and the headers.
  HttpFormFields MakeOrderForm(const std::string& projectJson, const std::string& projectName,
                               const engine::Vector3& markerPosition) const;

  // Steps reachable for the tests and the panel.
  void OnPermissionResult(const HttpResult& result, PanoramaSystem::Panorama* pan);
  void OnPermissionResultError(const HttpResult& result, PanoramaSystem::Panorama* pan);
  void OnRendersListResult(const HttpResult& result);
  void OnPanoramasTemplatesListResult(const HttpResult& result);
  void OnRendersListError(const HttpResult& result);
  void SetFastRender();
  void MakeAutoRender(int quality, const std::string& resolution, bool autoLight);

  // IPanoramasList: the panel's items.
  void ClearItems() override;
  void ClearTemplatesItems() override;
  void SetContainer(engine::Transform* container) override;
  bool IsViewShowen() const override;

 protected:
  void OnCreate() override {}
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnEnableView();
  void OnUpdateCost();
  bool CheckLocalTextures();
  engine::Task CheckPermissionForRender(engine::Handle<PanoramaSystem::Panorama> pan);
  void GetRenderesList(ListRequest by);
  engine::Task GetRenderesListCoroutine(ListRequest by);
  engine::Task GetCompanyTemplatesPanoramasCoroutine();
  engine::Task DeleteRender(std::string id, std::function<void()> onDeleted);
  void OnRenderDeleted(const std::string& text);
  void OnRenderDeleteError(const std::string& text);
  void Flag(const std::string& url, const std::string& jwtToken, ResponseCallback onSuccess, ResponseCallback onError);
  void ReadList(const HttpResult& result, engine::Event<const Entries&>& event);

  static inline engine::Handle<OctanePanoramaRenderController> s_panController;
};

}  // namespace DuduverudIzeriv::OctaneNetwork
