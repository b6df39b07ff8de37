/*
 * Turns a command line into one of two operations on company configurations. Run picks the command
 * by its first word, and each command sorts its options from its file names, loads the
 * configurations through Read and reports to the two streams it is given. All inputs are read
 * before a command stores its result, so a bad file stops it with nothing changed. The streams are
 * parameters, so a caller can collect the output instead of printing it.
 */
#include "tools/company_config/lib/CompanyConfigCommands.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "content/CompanyConfig.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"

namespace company_config {

namespace {

using DuduverudIzeriv::CompanyConfig;
namespace fs = std::filesystem;

// 64 shifted by 20 is 64 × 1,048,576 = 67,108,864 bytes, the limit handed to each read.
constexpr std::size_t kMaxConfigBytes = 64u << 20;
constexpr std::size_t kMaxPictureBytes = 64u << 20;

const char* kUsage =
    "Usage: company-config copy-catalogs TARGET.json OTHER.json... [--out OUT.json]\n"
    "       company-config icon TARGET.json NAME PICTURE.png [--icons DIR]\n";

// Returns null after writing the reason and the file's name to err, so callers only need to return
// their exit code. A text that fails to parse throws, and that is caught here.
std::unique_ptr<CompanyConfig> Read(const fs::path& file, std::ostream& err) {
  std::string error;
  const std::optional<std::string> text = engine::ReadRegularFile(file, kMaxConfigBytes, &error);
  if (!text) {
    err << "company-config: " << file.string() << ": " << error << "\n";
    return nullptr;
  }
  auto config = std::make_unique<CompanyConfig>();
  try {
    engine::JsonUtility::FromJsonOverwrite(*text, *config);
  } catch (const std::exception& e) {
    err << "company-config: " << file.string() << " is no company configuration: " << e.what() << "\n";
    return nullptr;
  }
  return config;
}

int CopyCatalogs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  std::string output;
  // Starts at 1 to skip the command's own name. For copy-catalogs a.json b.json --out c.json,
  // files becomes a.json and b.json and output c.json, the extra ++i stepping over the value.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) output = args[++i];
    else files.push_back(args[i]);
  }
  if (files.size() < 2) {
    err << kUsage;
    return 2;
  }
  std::unique_ptr<CompanyConfig> target = Read(files[0], err);
  if (!target) return 1;
  // Owns the sources while the target holds plain pointers to them. The vector may move its
  // unique_ptrs as it grows, but the configurations stay where they are, so those pointers hold
  // through the copy.
  std::vector<std::unique_ptr<CompanyConfig>> others;
  for (std::size_t i = 1; i < files.size(); ++i) {
    others.push_back(Read(files[i], err));
    if (!others.back()) return 1;
    target->copyCatalogsFromConfigs.push_back(others.back().get());
  }
  target->CopyCatalogsFromOtherConfigs();
  // Without --out the target file itself is replaced.
  const fs::path written = output.empty() ? fs::path(files[0]) : fs::path(output);
  std::string error;
  if (!engine::WriteFileAtomic(written, target->ToJson(), &error)) {
    err << "company-config: " << written.string() << ": " << error << "\n";
    return 1;
  }
  out << "Catalogs of " << others.size() << " configurations copied into " << written.string() << "\n";
  return 0;
}

int Icon(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> rest;
  std::string icons;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--icons" && i + 1 < args.size()) icons = args[++i];
    else rest.push_back(args[i]);
  }
  if (rest.size() != 3) {
    err << kUsage;
    return 2;
  }
  std::unique_ptr<CompanyConfig> config = Read(rest[0], err);
  if (!config) return 1;
  std::string error;
  const std::optional<std::string> picture = engine::ReadRegularFile(rest[2], kMaxPictureBytes, &error);
  if (!picture) {
    err << "company-config: " << rest[2] << ": " << error << "\n";
    return 1;
  }
  // Must come before SetIcon and IconFile, so that both work with the given folder. The change
  // stays in memory, as this command does not write the configuration back.
  if (!icons.empty()) config->iconsRoot = icons;
  // The bytes come as char and are converted one by one; a negative char wraps to its unsigned
  // value, so -1 becomes 255 and the picture's bytes are kept.
  config->SetIcon(rest[1], std::vector<std::uint8_t>(picture->begin(), picture->end()));
  const fs::path file = config->IconFile(rest[1]);
  if (!fs::exists(file)) {
    err << "company-config: the icon could not be stored\n";
    return 1;
  }
  out << file.string() << "\n";
  return 0;
}

}  // namespace

// Expects the arguments without the program's name. An empty list is a mistake, with the usage on
// err and code 2, while asking for help puts the same text on out with code 0.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? err : out) << kUsage;
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "copy-catalogs") return CopyCatalogs(args, out, err);
  if (args[0] == "icon") return Icon(args, out, err);
  err << "company-config: unknown command " << args[0] << "\n" << kUsage;
  return 2;
}

}  // namespace company_config
