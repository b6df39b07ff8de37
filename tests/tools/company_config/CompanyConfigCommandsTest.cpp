/*
 * Drives the company-config command line in-process: each test writes small JSON or picture files
 * into its own temporary folder, hands company_config::Run an argument list with two string
 * streams, and checks the returned status and the files left behind. Status 0 is success, 1 a
 * well-formed command whose input file is broken or missing, 2 a command line that cannot be run.
 * Save and Load carry configs between memory and disk, so results are compared as parsed fields,
 * not as raw text.
 */
#include "tools/company_config/lib/CompanyConfigCommands.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/CompanyConfig.h"
#include "engine/core/JsonUtility.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using DuduverudIzeriv::CompanyConfig;

// The stream is a temporary, closed at the end of the statement, so the text is on disk before Run
// opens the file.
void Save(const fs::path& file, CompanyConfig& config) { std::ofstream(file) << config.ToJson(); }

CompanyConfig Load(const fs::path& file) {
  std::ifstream in(file);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. A file that cannot be opened gives an empty text.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  CompanyConfig config;
  engine::JsonUtility::FromJsonOverwrite(text, config);
  return config;
}

TEST(CompanyConfigCommands, CopyCatalogsMergesTheOthersIntoTheTargetFile) {
  testing_support::TempDir dir;
  CompanyConfig target, other;
  target.companyConfig.companyName = "Цель";
  // Set once for the whole source config; after the merge it is expected on the copied catalog
  // itself, as the only entry of its routerConfig.factoriesNames.
  other.companyConfig.priceCatalog.factoryName = {"Ф"};
  other.companyConfig.currentCatalogs.furnituresCatalogs.resize(1);
  other.companyConfig.currentCatalogs.furnituresCatalogs[0].name = "Кухни";
  Save(dir.Path() / "target.json", target);
  Save(dir.Path() / "other.json", other);
  std::ostringstream out, err;
  ASSERT_EQ(company_config::Run({"copy-catalogs", (dir.Path() / "target.json").string(),
                                 (dir.Path() / "other.json").string(), "--out", (dir.Path() / "out.json").string()},
                                out, err),
            0)
      << err.str();
  const CompanyConfig merged = Load(dir.Path() / "out.json");
  EXPECT_EQ(merged.companyConfig.companyName, "Цель");
  ASSERT_EQ(merged.companyConfig.currentCatalogs.furnituresCatalogs.size(), 1u);
  EXPECT_EQ(merged.companyConfig.currentCatalogs.furnituresCatalogs[0].routerConfig.factoriesNames,
            (std::vector<std::string>{"Ф"}));
  EXPECT_TRUE(Load(dir.Path() / "target.json").companyConfig.currentCatalogs.furnituresCatalogs.empty())
      << "the target stays as it was with --out";
}

TEST(CompanyConfigCommands, BrokenFilesAndWrongCommandLinesWriteNothing) {
  testing_support::TempDir dir;
  std::ofstream(dir.Path() / "broken.json") << "{\"companyConfig\":";
  CompanyConfig fine;
  Save(dir.Path() / "fine.json", fine);
  std::ostringstream out, err;
  EXPECT_EQ(company_config::Run({"copy-catalogs", (dir.Path() / "fine.json").string(),
                                 (dir.Path() / "broken.json").string(), "--out", (dir.Path() / "out.json").string()},
                                out, err),
            1);
  EXPECT_FALSE(fs::exists(dir.Path() / "out.json"));
  EXPECT_EQ(company_config::Run({"copy-catalogs", (dir.Path() / "fine.json").string()}, out, err), 2);
  EXPECT_EQ(company_config::Run({"explode"}, out, err), 2);
  EXPECT_EQ(company_config::Run({}, out, err), 2);
  EXPECT_EQ(company_config::Run({"icon", (dir.Path() / "fine.json").string(), "logo",
                                 (dir.Path() / "missing.png").string()},
                                out, err),
            1);
}

TEST(CompanyConfigCommands, TheIconIsStoredUnderTheCompanysFolder) {
  testing_support::TempDir dir;
  CompanyConfig config;
  // Used raw as a folder name, this would add several path parts, two of them climbing upwards.
  config.companyConfig.companyName = "Мебель/../..";
  Save(dir.Path() / "c.json", config);
  std::ofstream(dir.Path() / "p.png") << "PNGDATA";
  std::ostringstream out, err;
  ASSERT_EQ(company_config::Run({"icon", (dir.Path() / "c.json").string(), "logo", (dir.Path() / "p.png").string(),
                                 "--icons", (dir.Path() / "icons").string()},
                                out, err),
            0)
      << err.str();
  // Drops the last character, the line end after the printed path, so the command must print the
  // path and nothing else.
  const fs::path stored = fs::path(out.str().substr(0, out.str().size() - 1));
  // Exactly one folder may stand between the icons root and the file; with the raw name this would
  // end in "Мебель/.." and differ.
  EXPECT_EQ(stored.parent_path().parent_path(), dir.Path() / "icons");
  EXPECT_EQ(stored.filename(), "logo.png");
  EXPECT_TRUE(fs::exists(stored));
}

}  // namespace
