#pragma once
// The services a room project's record is written from and restored into, each implemented by a
// higher subsystem and reached through Provider<I> (core/base/Provider.h). A service that is not
// there is skipped.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/LoadCatalog.h"
#include "engine/core/JsonError.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "scene/records/ProjectRecords.h"
#include "smarthome/model/ScenarioRecords.h"

namespace engine {
class Light;
}

namespace DuduverudIzeriv {

// Thrown by a manager's record reader for a record that reads but cannot be opened; the message
// is the reason, in words for the user.
class ProjectRecordRejected : public engine::JsonError {
 public:
  using engine::JsonError::JsonError;
};

// The day-phase controller of the lighting.
class IDayPhaseController {
 public:
  virtual ~IDayPhaseController() = default;
  virtual float Phase() const = 0;
  virtual bool UpdatePhase() const = 0;
  virtual void ForceResetLightSettings() = 0;
  virtual void DeserializeFromJson(float phase, const engine::Vector3& eulerAngles, bool updatePhase,
                                   const engine::Color& color, const engine::Color& ambientColor) = 0;
};

class IPostProcessProfiles {
 public:
  virtual ~IPostProcessProfiles() = default;
  virtual int CurrentProfileIndex() const = 0;
  virtual void SelectProfile(int index) = 0;
};

class ISkyboxManager {
 public:
  virtual ~ISkyboxManager() = default;
  // `name` is in lower case.
  virtual void LoadSkybox(const std::string& name) = 0;
};

// The scene's ambient light and sky.
class ISceneAmbient {
 public:
  virtual ~ISceneAmbient() = default;
  virtual engine::Color AmbientSkyColor() const = 0;
  virtual int AmbientMode() const = 0;
  virtual std::string SkyMaterialName() const = 0;  // "" without a sky
  virtual void SetAmbient(const engine::Color& color, int mode) = 0;
};

// The plan manager's switches kept in a project.
class IPlanRecordSettings {
 public:
  virtual ~IPlanRecordSettings() = default;
  virtual bool GroundIsActive() const = 0;
  virtual bool WhitePlaneIsActive() const = 0;
  virtual bool CeilShadowsActive() const = 0;
  virtual void SetGroundActive(bool active) = 0;
  virtual void SetWhitePlaneActive(bool active) = 0;
  virtual void SetCeilShadows(bool active) = 0;
};

// The room camera.
class IRoomCameraRecord {
 public:
  virtual ~IRoomCameraRecord() = default;
  // None when the camera has no transform.
  virtual std::optional<Serialization::CameraData> SerializeCamera() = 0;
  virtual void DeserializeCamera(const Serialization::CameraData& data) = 0;
};

// The saved views.
class ISavedViewsRecord {
 public:
  virtual ~ISavedViewsRecord() = default;
  virtual std::optional<Serialization::CameraPositionsData> SerializeViews() = 0;
  virtual void DeserializeViews(const Serialization::CameraPositionsData& data) = 0;
};

// The smart-home scenario manager.
class IScenarioRecords {
 public:
  virtual ~IScenarioRecords() = default;
  virtual Serialization::SmartHomeScenariosData SerializeScenarios() = 0;
  // Null when the record has none.
  virtual void DeserializeScenarios(const Serialization::SmartHomeScenariosData* data) = 0;
};

// The project catalogs component of the content loader.
class IProjectCatalogs {
 public:
  virtual ~IProjectCatalogs() = default;
  virtual bool ReplaceCatalogsAutomaticly() const = 0;
  // Refreshes the two lists of catalogs the project uses.
  virtual void GetProjectCatalogs() = 0;
  virtual std::vector<LoadCatalog> CurrentFurnitureCatalogs() const = 0;
  virtual std::vector<LoadCatalog> CurrentTexturesCatalogs() const = 0;
  virtual std::string CompanyName() const = 0;
  virtual void SetCompanyName(const std::string& name) = 0;
  // Loads or swaps catalogs as the project needs, then always calls `callback`.
  virtual void SetLoadedProjectCatalogs(const std::vector<LoadCatalog>& furnituresCatalog,
                                        const std::vector<LoadCatalog>& teturesCatalogs,
                                        const std::string& companyName, std::function<void()> callback) = 0;
};

// Who is saving: the logged-in user, the content loader's company and this device.
class IProjectUser {
 public:
  virtual ~IProjectUser() = default;
  virtual std::optional<std::string> UserID() const = 0;       // none without the user data controller
  virtual std::optional<std::string> CompanyName() const = 0;  // none without the content loader
  virtual std::string DeviceUniqueIdentifier() const = 0;
};

// The start loading view of the editor panels.
class IProjectLoadingView {
 public:
  virtual ~IProjectLoadingView() = default;
  virtual void ShowStartLoading(float alpha, bool blockInput) = 0;
  virtual void HideStartLoading() = 0;
  // Tells the user that a project could not be opened.
  virtual void ShowLoadFailed(const std::string& message) = 0;
};

// The graphics quality settings.
class IQualitySettings {
 public:
  virtual ~IQualitySettings() = default;
  virtual void OnQualityUpdated() = 0;
};

namespace Serialization {

// The main light's record, from the light and the lighting services given (each may be null) and
// the scene's ambient (ISceneAmbient).
LightData SerializeLight(engine::Light* light, IDayPhaseController* intensity,
                         IPostProcessProfiles* postProcessProfilesManager, bool ceilsCastShadows);
// Each restores one part of the record; false (or nothing) without its light or service.
bool DeserializeLight(const LightData& data, engine::Light* light);
bool DeserizlizePhase(const LightData& data, IDayPhaseController* intensity);
bool DeserializeSkybox(const LightData& data, ISkyboxManager* manager);
void DeserializePostProcessProfile(const LightData& data, IPostProcessProfiles* postProcessProfilesManager);
void DeserializeCeilShadows(const LightData& data, IPlanRecordSettings* pm);
// The scene's ambient colour and mode; not part of a project's restoration.
void DeserializeGlobalSettings(const LightData& data);
// Nothing without a plan.
void DeserializePlanSettings(const PlanSettingsData& data, IPlanRecordSettings* pm);

}  // namespace Serialization

}  // namespace DuduverudIzeriv
