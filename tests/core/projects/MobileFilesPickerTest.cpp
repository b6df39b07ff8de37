#include <gtest/gtest.h>

#include "core/base/PhoneFilePicker.h"
#include "core/projects/MobileFilesPicker.h"
#include "engine/core/FileUtil.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::SceneObject;

class Picker : public ::testing::Test {
 protected:
  Picker() {
    PhoneFilePicker::pickHandler = [this](const std::vector<std::string>& types,
                                          std::function<void(const std::string&)> done) {
      askedTypes = types;
      pending = std::move(done);
      return PhoneFilePicker::Permission::Granted;
    };
    picker = SceneObject::Create("picker")->AddComponent<MobileFilesPicker>();
    world.Step(0.02f);
  }
  ~Picker() override { PhoneFilePicker::pickHandler = nullptr; }
  void Answer(const std::string& path) {
    // The callback is moved out and the member cleared before the call, so a pick started from
    // inside it can store its own callback without losing it afterwards.
    auto done = std::move(pending);
    pending = nullptr;
    done(path);
  }

  engine::World world;
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  MobileFilesPicker* picker = nullptr;
  std::vector<std::string> askedTypes;
  std::function<void(const std::string&)> pending;
};

TEST_F(Picker, SpreadsheetsArriveAsBase64WithTheirPath) {
  const std::string file = (dir / "prices.xls").string();
  engine::WriteFileAtomic(file, "abc");
  std::vector<std::string> got;
  picker->PickXls([&](const std::string& content, const std::string& path) { got.push_back(content + " " + path); });
  EXPECT_EQ(askedTypes, std::vector<std::string>{"application/vnd.ms-excel"});
  EXPECT_TRUE(log.Has(LogType::Log, "Permission result: Granted"));

  Answer("");  // cancelled: nothing is called, the callback stays
  EXPECT_TRUE(log.Has(LogType::Log, "Operation cancelled"));
  EXPECT_TRUE(got.empty());
  // The cancelled pick has left its callback in place, so reading directly still delivers to it:
  // the bytes of abc become YWJj.
  picker->ReadFileBytes(file);
  EXPECT_EQ(got, std::vector<std::string>{"YWJj " + file});
  // A delivery uses the callback up, so each pick gets at most one result.
  EXPECT_FALSE(static_cast<bool>(picker->xlsCallback));

  picker->PickXlsx([&](const std::string& content, const std::string&) { got.push_back(content); });
  EXPECT_EQ(askedTypes, std::vector<std::string>{"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"});
  Answer((dir / "missing.xlsx").string());
  EXPECT_TRUE(log.Has(LogType::Log, "Picked file: "));
  EXPECT_TRUE(log.Has(LogType::Error, "File not found at " + (dir / "missing.xlsx").string()));
  EXPECT_EQ(got.size(), 1u);
  // The same missing file has two outcomes: after a pick it is only logged, while a direct read
  // throws.
  EXPECT_THROW(picker->ReadFileBytes((dir / "missing.xlsx").string()), FileNotFoundError);
}

TEST_F(Picker, JsonFilesArriveAsTextWithoutTheByteOrderMark) {
  const std::string file = (dir / "prices.json").string();
  engine::WriteFileAtomic(file, "\xEF\xBB\xBF{\"a\":1}");
  std::string got;
  picker->PickJson([&](const std::string& text) { got = text; });
  EXPECT_EQ(askedTypes, std::vector<std::string>{"application/json"});
  Answer(file);
  EXPECT_EQ(got, "{\"a\":1}");

  // This method returns the path itself, so a reply that comes after it has returned can only
  // yield the empty string.
  EXPECT_EQ(picker->PickJsonFileProject(), "");
  Answer(file);  // answered later: logged, nothing read
  EXPECT_TRUE(log.Has(LogType::Log, "Picked file: " + file));
  // This handler replies before it returns, so the path is already known when the method hands
  // back its result.
  PhoneFilePicker::pickHandler = [&](const std::vector<std::string>&, std::function<void(const std::string&)> done) {
    done(file);
    return PhoneFilePicker::Permission::Granted;
  };
  EXPECT_EQ(picker->PickJsonFileProject(), file);
}

}  // namespace
