/*
 * Turns the JSON text of a bundle component into a ParticleSystem on a scene object.
 * RegisterParticleSystemReader hands ReadParticleSystem to AssetBundle under the component's name.
 * The reader parses the record, adds the emitter and passes its numeric members through two
 * range-checking helpers. The first member that does not fit sets the error text, ends the reading
 * and has the new emitter destroyed.
 */
#include "engine/animation/ParticleSystemReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// NotNegative admits 0 and Positive does not; Angle includes both its ends.
enum class Range { AnyFinite, NotNegative, Positive, Angle };

// The member `key` of `record` into `out` when it is there: a finite number within `range`.
bool ReadEmitterNumber(const nlohmann::json& record, const char* key, Range range, float& out, std::string& error) {
  const nlohmann::json* given = JsonMember(record, key);
  if (!given) return true;
  // A member that is no number becomes NaN, so the isfinite test refuses it together with
  // infinities.
  const double v = given->is_number() ? given->get<double>() : std::numeric_limits<double>::quiet_NaN();
  // The float limit is tested while the value is still a double, since converting an out-of-range
  // double to float is undefined: 1e39 is refused here.
  bool fits = std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max();
  const char* wanted = "a number";
  if (range == Range::NotNegative) {
    fits = fits && v >= 0;
    wanted = "a number not below 0";
  } else if (range == Range::Positive) {
    fits = fits && v > 0;
    wanted = "a number above 0";
  } else if (range == Range::Angle) {
    fits = fits && v >= 0 && v <= 180;
    wanted = "an angle from 0 to 180 degrees";
  }
  if (!fits) {
    error = std::string(key) + " is not " + wanted;
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

// A whole number member within lo..hi into `out` when it is there.
bool ReadEmitterWhole(const nlohmann::json& record, const char* key, std::int64_t lo, std::int64_t hi,
                      std::int64_t& out, std::string& error) {
  const nlohmann::json* given = JsonMember(record, key);
  if (!given) return true;
  // The parser keeps a number without a sign as unsigned.
  const bool whole = given->is_number_integer() &&
                     !(given->is_number_unsigned() && given->get<std::uint64_t>() > static_cast<std::uint64_t>(hi));
  // A value that is not whole, such as 200.5, or is unsigned above hi becomes lo - 1, which the
  // next test refuses. Without the unsigned check 18446744073709551615 would turn into -1 as a
  // signed number. Callers must pass a hi that is not negative.
  const std::int64_t v = whole ? given->get<std::int64_t>() : lo - 1;
  if (v < lo || v > hi) {
    error = std::string(key) + " is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    return false;
  }
  out = v;
  return true;
}

}  // namespace

bool ReadParticleSystem(SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  // Both checks come before the emitter is added, so their failures leave nothing to undo.
  if (!ParseComponentRecord(json, record, error)) return false;
  if (!HasNoComponentYet<ParticleSystem>(object, "particle system", error)) return false;
  // The members go straight into the new emitter; a refused record takes it away again.
  auto* system = object.AddComponent<ParticleSystem>();
  // Wide locals, because ReadEmitterWhole writes 64-bit values; they start from the emitter's
  // defaults, which an absent member leaves in place.
  std::int64_t maxParticles = system->maxParticles, seed = system->seed;
  bool read = true;
  if (const nlohmann::json* loop = JsonMember(record, "loop")) {
    if (loop->is_boolean()) {
      system->loop = loop->get<bool>();
    } else {
      error = "loop is not true or false";
      read = false;
    }
  }
  // Starting with read keeps an error about loop from being overwritten, and && stops at the first
  // member refused.
  read = read && ReadEmitterNumber(record, "duration", Range::NotNegative, system->duration, error) &&
         ReadEmitterNumber(record, "emissionRate", Range::NotNegative, system->emissionRate, error) &&
         ReadEmitterNumber(record, "startLifetime", Range::Positive, system->startLifetime, error) &&
         ReadEmitterNumber(record, "startSpeed", Range::NotNegative, system->startSpeed, error) &&
         ReadEmitterNumber(record, "startSize", Range::Positive, system->startSize, error) &&
         ReadEmitterNumber(record, "gravityModifier", Range::AnyFinite, system->gravityModifier, error) &&
         ReadEmitterNumber(record, "coneAngle", Range::Angle, system->coneAngle, error) &&
         ReadEmitterWhole(record, "maxParticles", 1, kMaxModelParticles, maxParticles, error) &&
         ReadEmitterWhole(record, "seed", 0, std::numeric_limits<std::uint32_t>::max(), seed, error);
  if (!read) {
    Object::DestroyImmediate(system);
    return false;
  }
  // The casts lose nothing: the ranges above are 1..10000 and 0..4294967295.
  system->maxParticles = static_cast<int>(maxParticles);
  system->seed = static_cast<std::uint32_t>(seed);
  return true;
}

void RegisterParticleSystemReader() { AssetBundle::RegisterComponentReader("engine.ParticleSystem", &ReadParticleSystem); }

}  // namespace engine
