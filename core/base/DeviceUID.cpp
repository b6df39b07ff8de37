/*
 * Answers with one identifier for the device, trying three sources in order: the identifier set by
 * the platform, the GUID saved in the settings, and a new GUID that is saved before it is
 * returned. The platform value is held in memory only, so it has to be set before the first
 * request to keep a GUID from being made.
 */
#include "core/base/DeviceUID.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Settings.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kDeviceUidKey = "deviceUid";
constexpr const char* kNotAvailable = "n/a";

// Built on first use, so it is ready even for a call made during static initialization; the setter
// writes through the returned reference.
std::string& PlatformIdentifier() {
  static std::string identifier = kNotAvailable;
  return identifier;
}

// A random (version 4) GUID in its hyphenated form, e.g. "1b4e28ba-2fa1-4d2e-883f-0016d3cca427".
std::string NewGuidText() {
  std::random_device device;
  std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    std::uint64_t v = generator();
    for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(v >> (8 * j));
  }
  // These two lines set the version and variant bits: 0xAB in byte 6 becomes 0x4B, and 0xC7 in
  // byte 8 becomes 0x87.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

}  // namespace

std::string DeviceUID::GetDeviceUid() {
  if (PlatformIdentifier() != kNotAvailable) return PlatformIdentifier();
  if (engine::Settings::HasKey(kDeviceUidKey)) return engine::Settings::GetString(kDeviceUidKey);
  std::string uid = NewGuidText();
  engine::Settings::SetString(kDeviceUidKey, uid);
  return uid;
}

void DeviceUID::SetPlatformDeviceIdentifier(std::string identifier) { PlatformIdentifier() = std::move(identifier); }

}  // namespace DuduverudIzeriv
