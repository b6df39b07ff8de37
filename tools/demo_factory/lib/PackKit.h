#pragma once
// What the demo factory's builders share: the builder's version and the pack's marker, the catalog
// JSON written, hashes, names made into file names, files read and written when changed, the unit
// box model. (Internal to the pack builders.)

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo_factory/lib/GlbExport.h"

namespace demo_factory {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Raised whenever the output of an unchanged source would change: old stamps stop matching.
inline constexpr const char* kBuilderVersion = "demo-factory 4";
inline constexpr const char* kMarker = ".demo-factory-pack";

std::uint32_t Fnv1a(const std::string& text);
// A model name of lower-case ASCII letters, digits and '-'.
std::string Slug(const std::string& text);
std::string BaseName(const std::string& entry);
std::string Folder(const std::string& entry);
std::optional<std::string> ReadFile(const fs::path& path, std::size_t cap);
// Writes when the file is missing or differs; true when it wrote.
bool WriteIfChanged(const fs::path& path, const std::string& bytes, std::string& error);
std::string Dump(const Json& json);
// The sheet of the system's own price router (its price file's text): `rows` the piece names and
// their prices as strings, one after the other; its other tables empty.
std::string OwnRouterSheet(const Json& rows);
// The price catalog of a company the system's own router `router` prices from the sheet at
// `priceFile`, with the system's estimate exporter for the catalogs `factoryNames`.
Json OwnRouterPriceCatalog(const std::string& company, const Json& factoryNames, const std::string& router,
                           const std::string& priceFile);
// A box of 1 × 1 × 1 (faces with their own normals and texture coordinates) in one colour.
Model BoxModel(const std::array<float, 4>& color);
// The box from `lo` to `hi` (metres, in the model's own frame) as a mesh of material `material`.
ModelMesh BoxBetween(const std::array<float, 3>& lo, const std::array<float, 3>& hi, int material);
// A name that is one file name: no separator, no "." or "..", no control character.
bool IsPlainFileName(const std::string& name);
// A relative path of the pack without a way up or out.
bool StaysInside(const std::string& relative);

}  // namespace demo_factory
