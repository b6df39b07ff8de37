#pragma once
// The post-processing profiles: named profiles the user chooses from (one the adjustable custom
// profile), a working profile that sits on the global volume and shares the chosen profile's
// effect settings, a high-quality profile for screenshots, the copy of a camera's post-processing
// layer onto a screenshot camera, and motion blur switched off around a screenshot.
//
// PostProcessProfilesManager is the scene singleton the program calls; it forwards to the first
// PostProcessProfilesManagerV2 on its object or below it (V1 does nothing) and hands
// IPostProcessProfiles (the project record's profile index).

#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/ProjectRecordServices.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

// One entry of the profile dropdown; the id "Custom" marks the custom profile.
struct CustomPostProcessingProfile {
  static constexpr const char* kCustomId = "Custom";
  std::string id;
  std::string name;
  engine::Handle<engine::PostProcessProfile> profileV2;
};

class IPostProcessProfilesManager {
 public:
  virtual ~IPostProcessProfilesManager() = default;
  virtual void SelectProfile(int index) = 0;
  virtual void SelectProfile(const std::string& name) = 0;
  virtual std::vector<std::string> GetAvailablePrifilesNames() const = 0;
  virtual void ApplyCurrentProfile() = 0;
  virtual void ApplyWorkingProfile() = 0;
  virtual void ApplyHightQualityProfileToCamera(engine::Camera* camera) = 0;
  virtual void SetEnableOcclusionAndSSR(bool enable) = 0;
  virtual void SetWorkingPostProfile() = 0;
  virtual void ApplyCurrentProfileToCamera() = 0;
  virtual void ApplyProfileForScreenShot(bool useHightQualityProfile) = 0;
  virtual void CopySettingsFromCameraToCamera(engine::Camera* fromCamera, engine::Camera* toCamera,
                                              bool useHightQualityProfile) = 0;
  // Null when there is none.
  virtual const CustomPostProcessingProfile* GetCurrentPostProcessingProfile() const = 0;
  virtual void ApplyCustomProfile() = 0;
  virtual void OnBeforeScreenshot() = 0;
  virtual void OnAfterScreenshot() = 0;
};

// Every operation does nothing; the queries return none.
class PostProcessProfilesManagerV1 : public engine::Component, public IPostProcessProfilesManager {
 public:
  void SelectProfile(int) override {}
  void SelectProfile(const std::string&) override {}
  std::vector<std::string> GetAvailablePrifilesNames() const override { return {}; }
  void ApplyCurrentProfile() override {}
  void ApplyWorkingProfile() override {}
  void ApplyHightQualityProfileToCamera(engine::Camera*) override {}
  void SetEnableOcclusionAndSSR(bool) override {}
  void SetWorkingPostProfile() override {}
  void ApplyCurrentProfileToCamera() override {}
  void ApplyProfileForScreenShot(bool) override {}
  void CopySettingsFromCameraToCamera(engine::Camera*, engine::Camera*, bool) override {}
  const CustomPostProcessingProfile* GetCurrentPostProcessingProfile() const override { return nullptr; }
  void ApplyCustomProfile() override {}
  void OnBeforeScreenshot() override {}
  void OnAfterScreenshot() override {}
};

// The profiles in use. Set `profiles` (not empty), the working and high-quality profiles before
// the component is created; the global volume is found in the scene when not set.
class PostProcessProfilesManagerV2 : public engine::Component, public IPostProcessProfilesManager {
 public:
  engine::Handle<engine::PostProcessVolume> postProcessVolume;
  engine::Handle<engine::PostProcessProfile> _workingProfile;
  engine::Handle<engine::PostProcessProfile> _hightQualityProfile;
  engine::Handle<engine::PostProcessProfile> _mobileHightQualityprofile;
  std::vector<CustomPostProcessingProfile> profiles;
  engine::Event<> onSelectCustomProfile;

  void SelectProfile(int index) override;
  // "[PostProcessProfilesManagerV2]No profile <name>" and nothing else for an unknown name.
  void SelectProfile(const std::string& name) override;
  std::vector<std::string> GetAvailablePrifilesNames() const override;
  // The working profile's effect list becomes the chosen profile's (the same objects, shared).
  void ApplyCurrentProfile() override;
  void ApplyWorkingProfile() override { ApplyCurrentProfileToCamera(); }
  void ResetToWorkingProfile() { ApplyCurrentProfileToCamera(); }
  void ApplyHightQualityProfileToCamera(engine::Camera* camera) override;
  void SetEnableOcclusionAndSSR(bool enable) override;
  void SetWorkingPostProfile() override;
  // The working profile goes on the volume; the custom profile is no longer applied.
  void ApplyCurrentProfileToCamera() override;
  void ApplyProfileForScreenShot(bool useHightQualityProfile) override;
  void CopySettingsFromCameraToCamera(engine::Camera* fromCamera, engine::Camera* toCamera,
                                      bool useHightQualityProfile) override;
  const CustomPostProcessingProfile* GetCurrentPostProcessingProfile() const override;
  // The custom profile's own profile goes on the volume (the chosen profile stays chosen).
  void ApplyCustomProfile() override;
  void OnSelectCustomProfile();
  void OnBeforeScreenshot() override;
  void OnAfterScreenshot() override;

  // The colour settings of bloom, colour grading, vignette and chromatic aberration of `from`
  // into the counterparts `to` has.
  static void CopyColorSetting(const engine::PostProcessProfile* from, engine::PostProcessProfile* to);

 protected:
  void OnCreate() override;

 private:
  void SelectFrom(int index);

  int _currentSelectedProfile = -1;  // index into profiles
  int _currentCustomProfile = -1;
  bool _saoWasEnabled = false, _aoWasEnabled = false, _colorGradingWasEnabled = false;
  bool _saoAndAoEnabled = true;
  bool _blurWasEnabled = false;
};

class PostProcessProfilesManager : public Singleton<PostProcessProfilesManager>, public IPostProcessProfiles {
 public:
  // The index last given to SelectProfile(int) that named a profile; 0 at start.
  int CurrentPostProcessProfileIndex = 0;

  IPostProcessProfilesManager* ProfileManager() const;

  // Stores a valid index (one out of range is not stored, so no project saves it), then forwards.
  void SelectProfile(int index) override;
  void SelectProfile(const std::string& name);
  std::vector<std::string> GetAvailablePrifilesNames() const;
  void ApplyCurrentProfile();
  void ApplyWorkingProfile();
  void ApplyHightQualityProfileToCamera(engine::Camera* camera);
  void SetEnableOcclusionAndSSR(bool enable);
  void SetWorkingPostProfile();
  void ApplyCurrentProfileToCamera();
  void ApplyProfileForScreenShot(bool useHightQualityProfile);
  void CopySettingsFromCameraToCamera(engine::Camera* fromCamera, engine::Camera* toCamera, bool useHightQualityProfile);
  const CustomPostProcessingProfile* GetCurrentPostProcessingProfile() const;
  void ApplyCustomProfile();
  void OnBeforeScreenshot();
  void OnAfterScreenshot();
  // The current profile's name; empty without one.
  std::string GetCurrentSelectedPostProcessProfileName() const;

  /* IPostProcessProfiles */
  int CurrentProfileIndex() const override { return CurrentPostProcessProfileIndex; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Component> manager_;
};

}  // namespace DuduverudIzeriv
