/*
 * Exercises the file dialog where no screen is needed: the two string helpers, then Show with no
 * display, which must report through its callback before it returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/filedialog/NativeFileDialog.h"
#include "tests/support/TempDir.h"

namespace {

using engine::NativeFileDialog;

TEST(NativeFileDialog, PatternsMatchWithoutRegardToCase) {
  EXPECT_EQ(NativeFileDialog::CaseFreePattern("*.qzx"), "*.[qQ][zZ][xX]");
  // A digit has no case, so 7 stays bare and only z becomes a bracket pair.
  EXPECT_EQ(NativeFileDialog::CaseFreePattern("*.7z"), "*.7[zZ]");
  EXPECT_EQ(NativeFileDialog::CaseFreePattern("*"), "*");
}

TEST(NativeFileDialog, ASavedNameWithoutExtensionTakesTheFiltersOne) {
  testing_support::TempDir dir;
  const std::vector<NativeFileDialog::Filter> qzx = {{"Quenvale3d File", {"*.qzx"}}};
  const std::string base = (dir.Path() / "Кухня").string();
  // Holds only while the folder has no such .qzx file; once one exists, the same call returns the
  // bare name.
  EXPECT_EQ(NativeFileDialog::WithFilterExtension(base, qzx), base + ".qzx");
  EXPECT_EQ(NativeFileDialog::WithFilterExtension(base + ".dat", qzx), base + ".dat") << "an extension typed stays";
  EXPECT_EQ(NativeFileDialog::WithFilterExtension(base, {}), base);
  EXPECT_EQ(NativeFileDialog::WithFilterExtension(base, {{"Все", {"*"}}}), base);
  // An extension containing a wildcard is no literal text to append, so the name stays as typed.
  EXPECT_EQ(NativeFileDialog::WithFilterExtension(base, {{"Excel", {"*.xls*"}}}), base);
  // The overwrite question was asked for the name typed, not for the longer one: a file of the
  // longer name is never replaced unasked.
  std::ofstream(base + ".qzx") << "kept";
  EXPECT_EQ(NativeFileDialog::WithFilterExtension(base, qzx), base);
}

// unsetenv changes the whole process, so both variables stay unset after this test.
TEST(NativeFileDialog, WithoutADisplayNoDialogOpensAndTheAnswerComesAtOnce) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(NativeFileDialog::Available());
  std::vector<NativeFileDialog::Outcome> outcomes;
  NativeFileDialog::Show({NativeFileDialog::Kind::Save, "Сохранить в файл", {{"Quenvale3d File", {"*.qzx"}}}, "a.qzx"},
                         [&](NativeFileDialog::Outcome o, const std::string& path) {
                           outcomes.push_back(o);
                           EXPECT_EQ(path, "");
                         });
  // Comparing the whole vector checks the outcome and that the callback ran exactly once, before
  // any Pump.
  EXPECT_EQ(outcomes, std::vector<NativeFileDialog::Outcome>{NativeFileDialog::Outcome::Unavailable});
  EXPECT_FALSE(NativeFileDialog::IsOpen());
  NativeFileDialog::Pump();  // nothing to run
  EXPECT_EQ(outcomes.size(), 1u);
}

}  // namespace
