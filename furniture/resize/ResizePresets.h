#pragma once
// The preset records of the module resize configuration that the constructor configuration file
// ("ScalePreserverConfig.json") carries, read by field name: handle placements, legs placements
// and the apron offset. Also the interfaces through which the configuration reaches the
// constructor configuration and the kitchen set's tabletop. Lengths are metres.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

enum class HandleConfigPresetName : std::int32_t {
  None = 0,
  TopCenter = 1,
  TopRight = 2,
  TopLeft = 3,
  BottomCenter = 4,
  BottomRight = 5,
  BottomLeft = 6,
  MiddleCenter = 7,
  MiddleRight = 8,
  MiddleLeft = 9,
};

// The corner the handle overhangs are measured from.
enum class HandleConfigAnchor : std::int32_t { Topleft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };

// One handle position of a factory: overhangs from the top and left sides of the facade the
// preset was made for.
struct HandleConfigPreset : engine::JsonRecord {
  HandleConfigPresetName handleConfigPresetName = HandleConfigPresetName::None;
  std::string handleConfigTag;  // handle pivot name
  std::string furnitureName;    // parent furniture catalog name
  std::string moduleName;       // module catalog name
  HandleConfigAnchor anchor = HandleConfigAnchor::Topleft;
  float topOverhang = 0;
  float leftOverhang = 0;
  float boundSizeX = 0;
  float boundSizeY = 0;
  float handleSizeX = 0;  // 0: not given
  float handleSizeY = 0;
  bool disableHandle = false;
  float bottomOverhang = 0;
  float rightOverhang = 0;
  // Presets made in code carry no texts at all (tag, furniture and module name are missing, which
  // differs from empty texts read from the file).
  bool textsMissing = false;

  void Fields(engine::JsonFields& f) override {
    f("handleConfigPresetName", handleConfigPresetName);
    f("handleConfigTag", handleConfigTag);
    f("furnitureName", furnitureName);
    f("moduleName", moduleName);
    f("anchor", anchor);
    f("topOverhang", topOverhang);
    f("leftOverhang", leftOverhang);
    f("boundSizeX", boundSizeX);
    f("boundSizeY", boundSizeY);
    f("handleSizeX", handleSizeX);
    f("handleSizeY", handleSizeY);
    f("disableHandle", disableHandle);
    f("bottomOverhang", bottomOverhang);
    f("rightOverhang", rightOverhang);
  }

  std::optional<std::string> Tag() const { return textsMissing ? std::nullopt : std::optional(handleConfigTag); }
  std::optional<std::string> Furniture() const { return textsMissing ? std::nullopt : std::optional(furnitureName); }
  std::optional<std::string> Module() const { return textsMissing ? std::nullopt : std::optional(moduleName); }

  bool IsCorner() const {
    return handleConfigPresetName == HandleConfigPresetName::TopRight ||
           handleConfigPresetName == HandleConfigPresetName::TopLeft ||
           handleConfigPresetName == HandleConfigPresetName::BottomRight ||
           handleConfigPresetName == HandleConfigPresetName::BottomLeft;
  }
  bool HaveHandleBound() const { return handleSizeX != 0 && handleSizeY != 0; }
  // Compute and store the derived overhangs (never below 0).
  float BottomOverhang();
  float RightOverhang();
  void CalculateBottomOverhang() { BottomOverhang(); }
  void CalculateRightOverhang() { RightOverhang(); }
  // The (x, y) overhangs as seen from the preset's own anchor.
  engine::Vector2 GetOverhangByAnchor();
  // Per position: which overhang grows with the facade (x left, y top) and the direction a
  // larger handle moves the pivot.
  engine::Vector2 GetScaleVector() const;
  engine::Vector2 GetHandleOffsetDirection() const;

  // The nine presets used without a constructor configuration, in their fixed order.
  static std::vector<HandleConfigPreset> CreateHandlesConfigPressets();
};

// The legs anchor: which edge or corner of the bound object's bottom face a leg keeps its
// distance from. Left is +x, right -x, forward +z.
enum class LegsConfigAnchor : std::int32_t {
  Center = 0,
  Backleft = 1,
  ForwardLeft = 2,
  BackRight = 3,
  ForwardRight = 4,
  CenterBack = 5,
  CenterForward = 6,
  CenterLeft = 7,
  CenterRight = 8,
};

struct LegsConfigPreset : engine::JsonRecord {
  bool useDefaultPosition = false;
  std::int32_t legsCount = 0;
  std::string moduleName;
  float leftOffset = 0;
  float rightOffset = 0;
  float backOffset = 0;
  float forwardOffset = 0;

  void Fields(engine::JsonFields& f) override {
    f("useDefaultPosition", useDefaultPosition);
    f("legsCount", legsCount);
    f("moduleName", moduleName);
    f("leftOffset", leftOffset);
    f("rightOffset", rightOffset);
    f("backOffset", backOffset);
    f("forwardOffset", forwardOffset);
  }

  // (x offset, z offset) for a corner anchor; (0, 0) for the others.
  engine::Vector2 GetOffset(LegsConfigAnchor anchor) const;
};

// The apron's forward offset of a company (the constructor configuration's apron presets).
struct ArpronConfigPreset : engine::JsonRecord {
  std::string configsForCompanyName;
  std::string configsForCompanyRussianName;
  float arpronFwdOffset = 0;
  void Fields(engine::JsonFields& f) override {
    f("configsForCompanyName", configsForCompanyName);
    f("configsForCompanyRussianName", configsForCompanyRussianName);
    f("arpronFwdOffset", arpronFwdOffset);
  }
};

using HandleConfigPresets = std::shared_ptr<std::vector<HandleConfigPreset>>;

// The constructor configuration of the company (the constructors' configuration manager hands
// itself through Provider<IConstructorConfigs>). Names are compared lower-cased with each entry's
// company name and Russian name.
class IConstructorConfigs {
 public:
  virtual ~IConstructorConfigs() = default;
  // The presets list of the matching handles configuration, else of the universal one; null when
  // none. The list is shared with the configuration.
  virtual HandleConfigPresets GetCompositeGarnitureHandlesConfig(const std::string& companyName) = 0;
  // The legs presets of the matching (else universal) legs configuration; null when none.
  virtual const std::vector<LegsConfigPreset>* GetCompositeGarnitureLegsCongif(const std::string& companyName) = 0;
  // The matching apron preset (no universal fallback).
  virtual std::optional<ArpronConfigPreset> GetCompositeGarnitureArpronConfig(const std::string& companyName) = 0;
};

// The kitchen set's generated tabletop, as far as the module configuration sets its overhangs.
class IKitchenTabletop {
 public:
  virtual ~IKitchenTabletop() = default;
  virtual void ForwardOverhang(float value) = 0;
  virtual void BackOverhang(float value) = 0;
  virtual void LeftOverhang(float value) = 0;
  virtual void RightOverhang(float value) = 0;
};

}  // namespace DuduverudIzeriv
