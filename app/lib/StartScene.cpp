/*
 * Builds the start scene by running the subsystem installers in a fixed order on one StartScene
 * object that carries the world and the arguments. Some installers return an object that later
 * ones take, so the order follows these dependencies as well as the layers. When a step throws,
 * the error is logged, the root objects made so far are destroyed and the caller gets false with
 * the exception's text.
 */
#include "app/lib/StartScene.h"

#include "app/lib/ContentDeliveryHooks.h"
#include "constructors/ConstructorsInstaller.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "core/app/AppInstaller.h"
#include "core/base/StartScene.h"
#include "core/commands/CommandsInstaller.h"
#include "content/ContentDeliveryInstaller.h"
#include "content/ContentInstaller.h"
#include "core/projects/ProjectsInstaller.h"
#include "core/shell/GuidesManager.h"
#include "editor/EditorInstaller.h"
#include "editor/plan/PlanEditorInstaller.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "materials/MaterialsInstaller.h"
#include "net/NetInstaller.h"
#include "plan/PlanInstaller.h"
#include "prices/PricesInstaller.h"
#include "prices/factories/FactoryPricesInstaller.h"
#include "prices/estimates/EstimatesInstaller.h"
#include "prices/export/ExportInstaller.h"
#include "prices/orders/OrdersInstaller.h"
#include "prices/shops/NrxShop.h"
#include "prices/shops/ShopsInstaller.h"
#include "renders/RendersInstaller.h"
#include "scene/SceneInstaller.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "smarthome/SmartHomeInstaller.h"
#include "ui/catalog/CatalogBrowserInstaller.h"
#include "ui/panels/CirclePointer.h"
#include "ui/panels/PanelsInstaller.h"
#include "ui/theme/ColorThemesInstaller.h"
#include "ui/toolkit/UiToolkitInstaller.h"
#include "views/ViewsInstaller.h"

namespace interior {

bool BuildStartScene(engine::World& world, const std::vector<std::string>& arguments, std::string& error) {
  using namespace DuduverudIzeriv;
  world.GetActiveScene().SetName("Main");
  // The project stores made on first use read the settings store this start runs on.
  PlayersPrefsJSONSaver::ReadAllAgain();
  StartScene scene(world, arguments);
  try {
    InstallUiToolkit(scene);
    InstallNet(scene);
    InstallContent(scene);
    InstallContentDelivery(scene);
    HandContentDeliveryHooks();
    InstallScene(scene);
    // The plan manager is passed on to the views, the plan editor and the app, so this step has to
    // come before all three.
    PlanManager& plan = InstallPlan(scene);
    InstallMaterials(scene);
    // Kept for InstallProjects and InstallApp near the end, which both take the editor.
    RoomTestGUI& editor = InstallEditor(scene);
    InstallCommands(scene);
    InstallViews(scene, plan);
    InstallConstructors(scene);
    InstallPlanEditor(scene, plan);
    RegisterShopPriceRouters();
    InstallFactoryPrices(scene);
    InstallPrices(scene);
    InstallCatalogBrowser(scene);
    InstallEstimates(scene);
    InstallEstimateExport(scene);
    // The argument is evaluated first, so the orders are installed before the shops, which receive
    // the address of what InstallOrders returns.
    InstallShops(scene, &InstallOrders(scene));
    // The callback captures nothing and looks up the current world at each call, because it is
    // stored outside this function and may be called after this world is gone. Without a world or
    // a guides manager it does nothing.
    NRXShop::hidePriceGuide = [] {
      if (engine::World* current = engine::World::CurrentOrNull())
        if (GuidesManager* guides = current->FindObjectOfType<GuidesManager>(true)) guides->HidePriceGuide();
    };
    RightPanelTitle& title = InstallPanels(scene);
    // The kitchen mode's menu stands over the room's view beside the catalog column: the ring
    // round a selected module keeps off it as it keeps off the column.
    if (CirclePointer* ring = CirclePointer::Instance())
      if (KitchenMenu* menu = KitchenMenu::inst())
        if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(menu->GetSceneObject()))
          ring->keepClearOf.emplace_back(rect);
    InstallColorThemes(scene);
    InstallRenders(scene);
    InstallSmartHome(scene);
    // The projects need the editor, and the app needs the saver made here together with the plan,
    // the editor and the panel title, so these steps stand last but for the pointer helpers.
    ProjectSaver::RoomSaver& saver = InstallProjects(scene, editor);
    InstallApp(scene, plan, editor, saver, title);
    InstallPointerHelpers(scene);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  engine::Log::Error("The start scene could not be built: " + error);
  // Reached only after an exception. The roots are destroyed at once, not at a later frame, so the
  // caller gets the world back without a half-built scene.
  for (engine::SceneObject* root : world.GetActiveScene().GetRootObjects()) engine::Object::DestroyImmediate(root);
  return false;
}

}  // namespace interior
