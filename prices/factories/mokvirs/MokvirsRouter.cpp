/*
 * Runs the life of the Mokvirs price router: it registers the type, reads the settings, fetches
 * the product list and puts the router to work once that list is in. A new colour mapper or a read
 * call leads to RequestProducts, which subscribes to the product client and starts the load. The
 * answer comes back through HandleProductsLoaded, which prepares the list, publishes it and has
 * the room repriced. The price rules work on `products`, `words` and `mokvirColorMapper`, so
 * prices depend on that load having ended. The handlers leave the client's events again on
 * success, on failure and on destruction.
 */
#include "prices/factories/mokvirs/MokvirsRouter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

namespace rk = router_kit;

namespace {

// Ties a settings key to the member of MokvirsWords it fills, so that ApplySettings can read the
// words in one loop.
struct WordMember {
  const char* name;
  std::string MokvirsWords::*field;
};

// ApplySettings reaches a word only through its row here, so a member added to MokvirsWords needs
// a row too.
constexpr WordMember kWordMembers[] = {
    {"c1", &MokvirsWords::c1}, {"c2", &MokvirsWords::c2}, {"c3", &MokvirsWords::c3}, {"c4", &MokvirsWords::c4},
    {"c5", &MokvirsWords::c5}, {"c6", &MokvirsWords::c6}, {"chairCollection", &MokvirsWords::chairCollection},
    {"textileCollection", &MokvirsWords::textileCollection}, {"printShort", &MokvirsWords::printShort},
    {"printFull", &MokvirsWords::printFull}, {"d1", &MokvirsWords::d1}, {"d2", &MokvirsWords::d2},
    {"d3", &MokvirsWords::d3}, {"d4", &MokvirsWords::d4}, {"d4Pink", &MokvirsWords::d4Pink},
    {"d5", &MokvirsWords::d5}, {"d6", &MokvirsWords::d6}, {"d7", &MokvirsWords::d7}, {"d8", &MokvirsWords::d8},
    {"d9", &MokvirsWords::d9}, {"d10", &MokvirsWords::d10}, {"d11", &MokvirsWords::d11},
    {"d12Lime", &MokvirsWords::d12Lime}, {"d12Topaz", &MokvirsWords::d12Topaz},
    {"d12Violet", &MokvirsWords::d12Violet}, {"dFull", &MokvirsWords::dFull}, {"dShort", &MokvirsWords::dShort},
};

}  // namespace

void MokvirsRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<MokvirsRouter>();
  });
}

void MokvirsRouter::OnCreate() { instance_ = this; }

void MokvirsRouter::OnStart() { apiController_ = Api(); }

void MokvirsRouter::OnDestroy() {
  // The client is held by a plain pointer and may be gone before the router, so it is touched only
  // while it is still the scene's current instance.
  if (apiController_ != nullptr && MokvirsApiController::Instance() == apiController_) {
    apiController_->OnProductsLoadSuccess.Remove({this, &MokvirsRouter::HandleProductsLoaded});
    apiController_->OnProductsLoadError.Remove({this, &MokvirsRouter::HandleProductsError});
  }
  // A router created later has already put itself into `instance_`; the older one must not clear
  // that entry when it goes.
  if (instance_.Get() == this) instance_ = nullptr;
}

MokvirsApiController* MokvirsRouter::Api() {
  // The instance is looked up again on each call, so the kept pointer follows a client that was
  // replaced.
  if (MokvirsApiController* api = MokvirsApiController::Instance()) return apiController_ = api;
  // The product client lives beside the router when the scene has none.
  return apiController_ = GetSceneObject().AddComponent<MokvirsApiController>();
}

void MokvirsRouter::ApplySettings(const nlohmann::ordered_json& settings) {
  rk::NeedObject(settings, "the settings of the Mokvirs router");
  // The values are read into copies and moved in at the end: an exception from a bad member leaves
  // the router with its former settings, not with half of the new ones.
  std::string left = garmoshkaLeft, right = garmoshkaRight;
  MokvirsWords read = words;
  rk::ReadMember(settings, "garmoshkaLeft", left);
  rk::ReadMember(settings, "garmoshkaRight", right);
  auto it = settings.find("words");
  if (it != settings.end() && !it->is_null()) {
    rk::NeedObject(*it, "the words of the Mokvirs router");
    for (const WordMember& m : kWordMembers) rk::ReadMember(*it, m.name, read.*m.field);
  }
  garmoshkaLeft = std::move(left);
  garmoshkaRight = std::move(right);
  words = std::move(read);
}

/* CATALOG */

void MokvirsRouter::SetColors(const std::string& json) {
  try {
    mokvirColorMapper = MokvirColorMapper::FromJson(json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Mokvirs: the colour mapper does not read: ") + e.what());
  }
  // Listeners are told even when the text did not read; they then get the mapper that was held
  // before.
  if (!OnMapperUpdated.Empty()) OnMapperUpdated.Invoke(mokvirColorMapper);
  RequestProducts();
}

void MokvirsRouter::RequestProducts() {
  MokvirsApiController* api = Api();
  // One subscription per request in flight.
  api->OnProductsLoadSuccess.Remove({this, &MokvirsRouter::HandleProductsLoaded});
  api->OnProductsLoadError.Remove({this, &MokvirsRouter::HandleProductsError});
  api->OnProductsLoadSuccess.Add({this, &MokvirsRouter::HandleProductsLoaded});
  api->OnProductsLoadError.Add({this, &MokvirsRouter::HandleProductsError});
  // The handlers have to be in place before the load starts, or an answer that comes at once would
  // find no one listening.
  api->LoadProducts();
}

void MokvirsRouter::HandleProductsLoaded(const std::vector<MokvirsProduct>& loaded) {
  if (apiController_ != nullptr) {
    apiController_->OnProductsLoadSuccess.Remove({this, &MokvirsRouter::HandleProductsLoaded});
    apiController_->OnProductsLoadError.Remove({this, &MokvirsRouter::HandleProductsError});
  }
  // The list is prepared in a copy and moved in whole, ahead of the event and the repricing, since
  // both work with `products`.
  MokvirsProducts prepared = loaded;
  mokvirs::PrepareProducts(prepared);
  products = std::move(prepared);
  OnProductLoaded.Invoke(products);
  BecomeCompanysRouter();
}

void MokvirsRouter::BecomeCompanysRouter() {
  // The product list is this router's price list: once it is here the router prices the company's
  // pieces as its working router (its reads answer false, so the price manager does not know it
  // from them), and the pieces already placed take their prices.
  ExelManager* manager = ExelManager::Instance();
  ExelCatalog* current = manager ? manager->CurrentExelCatalog() : nullptr;
  if (!current) return;
  // Catalog entries hold scene objects, so the match is made on this component's owner, not on the
  // component.
  const bool ours = std::any_of(current->exelRouters.begin(), current->exelRouters.end(),
                                [this](const ExelCatalog::ExelRouter& entry) { return entry.router.Get() == &GetSceneObject(); });
  if (!ours) return;
  manager->SetRouter(&GetSceneObject());
  manager->RefreshRoomPrices();
}

void MokvirsRouter::HandleProductsError(const HttpResponse& response) {
  (void)response;
  if (apiController_ != nullptr) {
    apiController_->OnProductsLoadSuccess.Remove({this, &MokvirsRouter::HandleProductsLoaded});
    apiController_->OnProductsLoadError.Remove({this, &MokvirsRouter::HandleProductsError});
  }
}

bool MokvirsRouter::Read() {
  RequestProducts();
  return false;
}

bool MokvirsRouter::Read(const std::string& text) {
  (void)text;
  RequestProducts();
  return false;
}

bool MokvirsRouter::ReadFromPath(const std::string& filepath) {
  (void)filepath;
  RequestProducts();
  return false;
}

std::string MokvirsRouter::ToJson(std::string& routerName) {
  routerName = GetSceneObject().GetName();
  return mokvirColorMapper.ToJson();
}

float MokvirsRouter::GetPriceWithMarkup(float price, float markup) { return rk::AddPercentToValue(price, markup); }

float MokvirsRouter::GetModulePrice(const PartsDictionary& parts) {
  return GetPriceWithMarkup(PriceWithoutMarkup(parts), Markup());
}

}  // namespace DuduverudIzeriv
