// The render lists of OctaneRenderController: the user's and the company's template renders, the
// public pages, the flags, the viewer with next and previous, the gallery saves, the downloads,
// opening a render's project and deleting a render.

#include <exception>

#include "content/CatalogLoader.h"
#include "content/TextureContainer.h"
#include "content/TexturesLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/scene/Time.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "net/HttpUtils.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "renders/orders/OctaneRenderController.h"
#include "views/Screenshot.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

using engine::ui::DialogManager;

// An id is sent only as one plain path segment: one holding a separator, a query, a fragment or a
// parent step sends nothing.
bool PlainRenderId(const std::string& id) {
  // The two dots are refused anywhere, so "a..b" fails as well as "../x", while "a-1" passes.
  if (id.find_first_of("/?#\\") == std::string::npos && id.find("..") == std::string::npos) return true;
  engine::Log::Error("The render id \"" + id + "\" is not a plain id; nothing is sent");
  return false;
}

// Without a catalog loader the name is empty, and the list address then ends in a slash.
std::string ListCompanyName() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader ? loader->GetCompanyName() : std::string();
}

}  // namespace

// The viewer is optional, so without one nothing is subscribed. The lambda for saving picks the
// overload without an argument, which takes the picture the viewer holds at the moment of the
// click.
void OctaneRenderController::SubscribeViewer() {
  OctaneRenderViewer* viewer = _renderViewer.Get();
  if (!viewer) return;
  viewer->onClickSaveRender.Add([self = engine::Handle<OctaneRenderController>(this)] {
    if (self.Exists()) self->SaveRender();
  });
  viewer->onClickOpenProject.Add([self = engine::Handle<OctaneRenderController>(this)](std::string id) {
    if (self.Exists()) self->OpenRenderProject(id);
  });
  viewer->onShowNextRender.Add({this, &OctaneRenderController::ShowNextRender});
  viewer->onShowPreviousRender.Add({this, &OctaneRenderController::ShowPreviousRender});
}

void OctaneRenderController::GetRenderesList() { StartTask(GetMyRenderesListCoroutine()); }

void OctaneRenderController::GetRenderesListForPanel() { StartTask(GetMyRenderesListCoroutine(ListRequest::ByPanel)); }

void OctaneRenderController::UpdateRenderList() {
  // The container is set before the request starts, so it is in place when the reply fills the
  // view.
  if (_renderView.Exists()) _renderView->SetViewContainer();
  StartTask(GetMyRenderesListCoroutine());
}

void OctaneRenderController::GetTemplatesRenderesList() { StartTask(GetTempalteRendersListCoroutine()); }

engine::Task OctaneRenderController::GetMyRenderesListCoroutine(ListRequest by) {
  // The time is taken at the start and before the login check, so a slow reply, or a guest's
  // request that sends nothing, still counts as a refresh.
  m_fLastRefreshTime = engine::Time::GetTime();
  co_await GetRenderesListCoroutine(HttpConfigController::RenderersUrl(), &OctaneRenderController::OnRendersListResult,
                                    true, by);
}

engine::Task OctaneRenderController::GetTempalteRendersListCoroutine() {
  // This list asks for no login. That also keeps the guest branch of GetRenderesListCoroutine,
  // which falls back to this list, from leading into itself again.
  co_await GetRenderesListCoroutine(HttpConfigController::RenderersUrl() + "/template/company",
                                    &OctaneRenderController::OnRendersTemplatesListResult, false);
}

// The common path of both lists: the login check if wanted, the address check, then the request.
// The member pointer decides which handler, and so which part of the view, gets the text. The
// address is taken by value because the coroutine's frame has to own it across the wait.
engine::Task OctaneRenderController::GetRenderesListCoroutine(
    std::string url, void (OctaneRenderController::*onListRecieved)(const std::string&), bool needAuthorization,
    ListRequest by) {
  const engine::Handle<OctaneRenderController> self(this);
  if (needAuthorization && !UserDataController::IsInited()) {
    // In each case this task ends without asking for the user's own list. The templates, if
    // chosen, are loaded by a task of their own, and the dialog's callback checks the handle
    // because it can run long after this coroutine has ended.
    switch (GuestListRequest(by)) {
      case GuestAnswer::Ask:
        AskGuestForList(
            "Необходимо авторизоваться для того, чтобы получить список ваших рендеров. Авторизоваться сейчас?", [self] {
              if (self.Exists()) self->GetTemplatesRenderesList();
            });
        break;
      case GuestAnswer::Templates:
        GetTemplatesRenderesList();
        break;
      case GuestAnswer::Nothing:
        break;
    }
    co_return;
  }
  // Checked before the loader object is created, so a refused address ends without one.
  if (!SecureAddress(url)) co_return;
  // Lives in the coroutine's frame until the awaited request is over, whether it succeeds or
  // fails; an inner scope would end it too early.
  const LoaderShown shown;
  HttpResponseCallback onSuccess = [self, onListRecieved](const HttpResponse& response) {
    if (self.Exists()) (self.Get()->*onListRecieved)(response.text);
  };
  HttpResponseCallback onError = [self](const HttpResponse& response) {
    HttpResult result(response.text, response.error);
    // The constructor takes only the text and the error, so the status is copied by hand;
    // OnRendersListError needs it to recognise 403.
    result.responseCode = response.responseCode;
    if (self.Exists()) self->OnRendersListError(result);
  };
  // The company name becomes the last path segment. It is encoded so that a space or a slash in it
  // cannot change the shape of the address.
  co_await Http::Get(url + "/" + engine::PercentEncode(ListCompanyName()),
                     Http::GetDefaultHeaders(UserDataController::GetJwtTokenOrEmpty()), std::move(onSuccess),
                     std::move(onError));
}

void OctaneRenderController::OnRendersListResult(const std::string& text) {
  OctaneRenderData* data = _renderData.Get();
  if (!data) return;
  // An empty or unreadable reply leaves the earlier list in place, so the view below is filled
  // with that one again, or gets null if no list was ever read.
  data->ParseRenderesPreview(text);
  if (!_renderView.Exists()) return;
  const auto& list = data->RenderPreviews();
  _renderView->FillMyRenderes(list ? &*list : nullptr, {this, &OctaneRenderController::OnSelectRenderFromList},
                              {this, &OctaneRenderController::OnDeleteRender},
                              {this, &OctaneRenderController::OnDownloadRenderTexture});
}

void OctaneRenderController::OnRendersTemplatesListResult(const std::string& text) {
  OctaneRenderData* data = _renderData.Get();
  if (!data) return;
  // The templates go into the same slot as the user's renders. The reply read last is therefore
  // the list that selecting, stepping and downloading search.
  data->ParseRenderesPreview(text);
  if (!_renderView.Exists()) return;
  const auto& list = data->RenderPreviews();
  _renderView->FillTempalteRenderes(list ? &*list : nullptr, {this, &OctaneRenderController::OnSelectRenderFromList},
                                    {this, &OctaneRenderController::OnDeleteRender},
                                    {this, &OctaneRenderController::OnDownloadRenderTexture});
}

void OctaneRenderController::OnRendersListError(const HttpResult& result) {
  // Only 403 is shown to the user; the log line below is written for this status too.
  if (result.responseCode == 403) OrderAlert("Подтвердите свой email", "Аккаунт не активирован", true, "OK", {});
  engine::Log::Error(std::to_string(result.responseCode) + " / " + result.error);
}

void OctaneRenderController::OnSelectRenderFromList(const std::string& id) {
  OctaneRenderData* data = _renderData.Get();
  // An unknown id also clears the selection, so next and previous then do nothing until a render
  // is selected again.
  const RenderPreview* rp = data ? data->SelectRenderPreview(id) : nullptr;
  if (!rp) {
    engine::Log::Error("Render preview not found " + id);
    return;
  }
  SelectRender(rp);
}

void OctaneRenderController::SelectRender(const RenderPreview* rp) {
  // Null is accepted so that the stepping methods can pass their answer straight on; the viewer
  // then stays as it is.
  if (!rp) return;
  OctaneRenderViewer* viewer = _renderViewer.Get();
  if (!viewer) return;
  // The argument points into the render list. The copy keeps the id and addresses valid whatever
  // the viewer calls below lead to.
  const RenderPreview preview = *rp;
  viewer->Show();
  OctaneRenderData* data = _renderData.Get();
  engine::Handle<engine::Texture2D> cached = data ? data->GetRender(preview.id) : engine::Handle<engine::Texture2D>();
  // A cached picture is shown at once and becomes the last render; otherwise the viewer loads it
  // from the render's address.
  if (cached.Exists()) {
    data->LastRender = cached;
    viewer->SetTexture(cached, true);
  } else {
    // The previous render's picture must not pass for this one. With LastRender empty, opening the
    // viewer through OpenOctaneRenderViewer loads the remembered picture again.
    if (data) data->LastRender.Reset();
    viewer->SetSpriteLoader(preview.renderUrl);
  }
  viewer->Init(preview.viewUrl, preview.id);
}

void OctaneRenderController::ShowNextRender() {
  // Stepping wraps around at the ends. The selection moves in the render data first, so it
  // advances even when there is no viewer to show it.
  if (_renderData.Exists()) SelectRender(_renderData->SelectNextRenderPreview());
}

void OctaneRenderController::ShowPreviousRender() {
  if (_renderData.Exists()) SelectRender(_renderData->SelectPreviousRenderPreview());
}

void OctaneRenderController::OpenOctaneRenderViewer() { StartTask(OpenOctaneRenderViewerCoroutine()); }

engine::Task OctaneRenderController::OpenOctaneRenderViewerCoroutine() {
  const engine::Handle<OctaneRenderController> self(this);
  if (!_renderViewer.Exists()) co_return;
  _renderViewer->Show();
  // A last render that is still held is reused; loading happens only when there is none.
  if (_renderData.Exists() && !_renderData->LastRender.Exists()) co_await _renderData->LoadLastRenderer();
  // The controller, the viewer and the data can each have been destroyed during the load, so all
  // three are tested again. If no source gave a picture, the viewer is handed an empty handle.
  if (!self.Exists() || !_renderViewer.Exists() || !_renderData.Exists()) co_return;
  _renderViewer->SetTexture(_renderData->LastRender, true);
}

engine::Handle<engine::Texture2D> OctaneRenderController::GetRenderToSave() const {
  return _renderViewer.Exists() ? _renderViewer->GetCurrentTexture() : engine::Handle<engine::Texture2D>();
}

void OctaneRenderController::SaveRender() { SaveRender(GetRenderToSave()); }

void OctaneRenderController::SaveRender(engine::Handle<engine::Texture2D> texture) {
  // Without a viewer or a picture the handle is empty and null is passed on here.
  SavePictureToGallery(texture.Get());
}

void OctaneRenderController::OnDownloadRenderTexture(const std::string& id) {
  OctaneRenderData* data = _renderData.Get();
  if (!data || !data->RenderPreviews()) return;
  const RenderPreview* found = nullptr;
  // Searched by hand and not through SelectRenderPreview, so a download leaves the selection where
  // it was.
  for (const RenderPreview& rp : *data->RenderPreviews())
    if (rp.id == id) {
      found = &rp;
      break;
    }
  if (!found) return;
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) {
    engine::Log::Error("No texture loader for the render " + id);
    return;
  }
  TextureSettings settings;
  // The pixels have to stay readable because the picture goes on to the gallery save.
  settings.markNonReadable = false;
  settings.overrideTextureFormat = true;
  settings.enableMipMaps = false;
  const engine::Handle<OctaneRenderController> self(this);
  loader->LoadTexture(
      found->renderUrl,
      [self](TextureContainer* container) {
        if (self.Exists()) self->OnRenderDownloaded(container);
      },
      false, true, &settings);
}

void OctaneRenderController::OnRenderDownloaded(TextureContainer* container) {
  if (!container) return;
  // A texture of another kind gives an empty handle and nothing is saved. The overload with an
  // argument saves this downloaded picture and not the one in the viewer.
  engine::Handle<engine::Texture2D> texture = container->texture.As<engine::Texture2D>();
  if (texture.Exists()) SaveRender(texture);
}

void OctaneRenderController::OpenRenderProject(const std::string& renderId) {
  if (renderId.empty()) {
    engine::Log::Error("Render id is null");
    return;
  }
  if (!PlainRenderId(renderId)) return;
  if (_renderViewer.Exists()) _renderViewer->Hide();
  RoomTestGUI* editor = RoomTestGUI::inst();
  // The editor's own room manager comes first, the global plan manager is the fallback. With
  // neither, the method ends here with the viewer already hidden.
  RoomManager* rooms = editor ? editor->PlacementManager() : nullptr;
  if (!rooms) rooms = PlanManager::Inst.Get();
  if (!rooms) return;
  // The current project goes only once the render's project has come and reads: a reply that
  // does not read leaves the scene as it is.
  rooms->BeforeNextReplace([] {
    // Both objects are looked up when the hook runs, not captured now, since either may be gone by
    // the time the project arrives.
    if (PlanManager* plan = PlanManager::Inst.Get()) plan->ClearRoom();
    if (RoomTestGUI* gui = RoomTestGUI::inst()) gui->ClearRoomObjects();
  });
  // Called after the hook is registered, so the hook is in place however soon the project comes.
  rooms->LoadRoomByRenderId(renderId);
}

// Deleting takes two steps: only the «Да» button leads to OnConfirmDeleteRender, «Нет» carries no
// action. The id is captured by value because the reference need not last until the click.
void OctaneRenderController::OnDeleteRender(const std::string& id) {
  const engine::Handle<OctaneRenderController> self(this);
  OrderAlert("Рендер будет полностью удален", "Удаление рендера", false, "Да",
        [self, id] {
          if (self.Exists()) self->OnConfirmDeleteRender(id);
        },
        "Нет");
}

void OctaneRenderController::OnConfirmDeleteRender(const std::string& id) { StartTask(DeleteRender(id)); }

engine::Task OctaneRenderController::DeleteRender(std::string id) {
  // The id is tested before it goes into the address, and both tests come before the loader
  // object, so a refused delete ends without any message to the user.
  if (!PlainRenderId(id)) co_return;
  const std::string url = HttpConfigController::RenderUrl(id);
  if (!SecureAddress(url)) co_return;
  const engine::Handle<OctaneRenderController> self(this);
  const LoaderShown shown;
  std::function<void(const std::string&)> onSuccess = [self](const std::string& text) {
    if (self.Exists()) self->OnRenderDeleted(text);
  };
  HttpCallback onError = [self](const HttpResult& result) {
    // The reply's body stands in when the error is empty: with error "" and text "not found", "not
    // found" is logged.
    if (self.Exists()) self->OnRenderDeleteError(result.error.empty() ? result.text : result.error);
  };
  co_await Http::Delete(url, Http::GetDefaultHeaders(UserDataController::GetJwtTokenOrEmpty()), std::move(onSuccess),
                        std::move(onError));
}

void OctaneRenderController::OnRenderDeleted(const std::string& text) {
  DialogManager::ShowToast("Рендер удален");
  // The view is given the reply's text, so the service's answer decides which item goes. The list
  // in the render data is not changed here.
  if (_renderView.Exists()) _renderView->RemoveItem(text);
}

void OctaneRenderController::OnRenderDeleteError(const std::string& text) {
  DialogManager::ShowToast("Ошибка удаления рендера");
  engine::Log::Error(text);
}

// The common end of the four flag methods. When the address is refused neither callback runs, so a
// caller must not wait for one. The callbacks go to the request as they are, without a check that
// their owner still exists; whoever passes them has to guard what they capture.
void OctaneRenderController::Flag(const std::string& url, const std::string& jwtToken, ResponseCallback onSuccess,
                                  ResponseCallback onError) {
  if (!SecureAddress(url)) return;
  StartTask(Http::Put(url, Http::GetDefaultHeaders(jwtToken), std::move(onSuccess), std::move(onError)));
}

void OctaneRenderController::MakeRenderTemplate(const std::string& jwtToken, const std::string& renderId,
                                                ResponseCallback onSuccess, ResponseCallback onError) {
  // The id becomes part of the address, so it is checked before the address is built. A refused id
  // is logged and calls neither callback; the three methods below keep the same rule.
  if (PlainRenderId(renderId))
    Flag(HttpConfigController::MakeRenderTemplateUrl(renderId), jwtToken, std::move(onSuccess), std::move(onError));
}
void OctaneRenderController::MakeRenderNotTemplate(const std::string& jwtToken, const std::string& renderId,
                                                   ResponseCallback onSuccess, ResponseCallback onError) {
  if (PlainRenderId(renderId))
    Flag(HttpConfigController::MakeRenderNotTemplateUrl(renderId), jwtToken, std::move(onSuccess), std::move(onError));
}
void OctaneRenderController::MakeRenderPublic(const std::string& jwtToken, const std::string& renderId,
                                              ResponseCallback onSuccess, ResponseCallback onError) {
  if (PlainRenderId(renderId))
    Flag(HttpConfigController::MakeRenderPublicUrl(renderId), jwtToken, std::move(onSuccess), std::move(onError));
}
void OctaneRenderController::MakeRenderNotPublic(const std::string& jwtToken, const std::string& renderId,
                                                 ResponseCallback onSuccess, ResponseCallback onError) {
  if (PlainRenderId(renderId))
    Flag(HttpConfigController::MakeRenderNotPublicUrl(renderId), jwtToken, std::move(onSuccess), std::move(onError));
}

namespace {

// Wraps a list callback as a response callback. A reply that arrives but cannot be read is only
// logged: it reaches neither the caller's success nor its error callback. An exception thrown by
// the success callback itself is caught and logged here as well.
HttpResponseCallback RenderPreviewsReader(OctaneRenderController::PreviewsCallback onSuccess) {
  return [onSuccess = std::move(onSuccess)](const HttpResponse& response) {
    try {
      std::vector<RenderPreview> list = ReadRenderPreviews(response.text);
      if (onSuccess) onSuccess(std::move(list));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("The render list cannot be read: ") + e.what());
    }
  };
}

}  // namespace

// The result goes straight to the caller; unlike GetTemplatesRenderesList, this touches neither
// the render data nor the view.
void OctaneRenderController::GetTemplateRenders(const std::string& company, const std::string& jwtToken,
                                                PreviewsCallback onSuccess, ResponseCallback onError) {
  const std::string url = HttpConfigController::TemplateRendersByCompanyUrl(company);
  if (!SecureAddress(url)) return;
  StartTask(Http::Get(url, Http::GetDefaultHeaders(jwtToken), RenderPreviewsReader(std::move(onSuccess)), std::move(onError)));
}

void OctaneRenderController::GetPublicRenders(int page, int perPage, const std::string& jwtToken,
                                              PreviewsCallback onSuccess, ResponseCallback onError) {
  // The numbers are sent as given, without a range check: page 2 with 20 per page asks for
  // "?page=2&count=20".
  const std::string url = HttpConfigController::PublicRendersUrl() + "?page=" + std::to_string(page) +
                          "&count=" + std::to_string(perPage);
  if (!SecureAddress(url)) return;
  StartTask(Http::Get(url, Http::GetDefaultHeaders(jwtToken), RenderPreviewsReader(std::move(onSuccess)), std::move(onError)));
}

void OctaneRenderController::ClearItems() {
  if (_renderView.Exists()) _renderView->ClearItems();
}
void OctaneRenderController::ClearTemplatesItems() {
  if (_renderView.Exists()) _renderView->ClearTemplatesItems();
}
void OctaneRenderController::SetContainer(engine::Transform* container) {
  // A null container is passed on as null; otherwise the view gets the rectangle transform of the
  // container's scene object.
  if (_renderView.Exists()) _renderView->SetContainer(container ? engine::ui::RectTransform::Of(container->GetSceneObject()) : nullptr);
}
void OctaneRenderController::SetViewContainer() {
  if (_renderView.Exists()) _renderView->SetViewContainer();
}
bool OctaneRenderController::IsViewShowen() const {
  // The whole parent chain counts: a view that is active itself under an inactive parent is
  // reported as not shown.
  return _renderView.Exists() && _renderView->GetSceneObject().ActiveInHierarchy();
}

}  // namespace DuduverudIzeriv::OctaneNetwork
