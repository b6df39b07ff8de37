// Tests of atomic file writes, whole-file reads, bounded reads, temporary files and the lock probe.

#include <fcntl.h>
#include <signal.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/core/FileUtil.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Counts direct entries only, hidden ones included, so a leftover temporary file shows up. A
// missing folder makes the iterator throw.
std::size_t EntryCount(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}

// Neither parent folder exists at first, so the write has to make them. The 100,000-byte text is
// followed by a short one to show that no tail of the old content remains.
TEST(FileUtilTest, AtomicWriteReplacesTheWholeContent) {
  TempDir dir;
  const fs::path file = dir / "a" / "b" / "plan.json";
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(file, std::string(100000, 'x'), &error)) << error;
  ASSERT_TRUE(WriteFileAtomic(file, "short", &error)) << error;
  EXPECT_EQ(ReadFile(file).value(), "short");
  EXPECT_EQ(EntryCount(file.parent_path()), 1u);  // no temporary file left behind
  // The error pointer may be left out, and empty content is a valid write that leaves an empty
  // file.
  ASSERT_TRUE(WriteFileAtomic(file, ""));
  EXPECT_EQ(ReadFile(file).value(), "");
}

TEST(FileUtilTest, AWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
  TempDir dir;
  fs::create_directories(dir / "real");
  fs::create_directories(dir / "links");
  const fs::path target = dir / "real" / "Кухня.qzx", link = dir / "links" / "Кухня.qzx";
  ASSERT_TRUE(WriteFileAtomic(target, "old"));
  fs::create_symlink(target, link);
  fs::create_symlink(link, dir / "links" / "second.qzx");  // a link to the link
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(link, "new", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(target).value(), "new");
  ASSERT_TRUE(WriteFileAtomic(dir / "links" / "second.qzx", "newer", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "links" / "second.qzx"));
  EXPECT_EQ(ReadFile(target).value(), "newer");
  EXPECT_EQ(EntryCount(dir / "real"), 1u);   // the temporary file was beside the target
  // Just the two links are here, so no temporary file was left beside them either.
  EXPECT_EQ(EntryCount(dir / "links"), 2u);

  // A link to a file not yet there makes that file.
  fs::create_symlink("../real/new.qzx", dir / "links" / "new.qzx");
  // The link's text is relative, so it must be resolved from the folder that holds the link, not
  // from the working directory.
  ASSERT_TRUE(WriteFileAtomic(dir / "links" / "new.qzx", "first", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "links" / "new.qzx"));
  EXPECT_EQ(ReadFile(dir / "real" / "new.qzx").value(), "first");
  // A loop of links is an error, and nothing is written.
  fs::create_symlink(dir / "links" / "loop-b", dir / "links" / "loop-a");
  fs::create_symlink(dir / "links" / "loop-a", dir / "links" / "loop-b");
  // Following loop-a leads to loop-b and back, so the search for a target must end with a failure
  // instead of running on.
  EXPECT_FALSE(WriteFileAtomic(dir / "links" / "loop-a", "x", &error));
  EXPECT_TRUE(fs::is_symlink(dir / "links" / "loop-a"));
}

TEST(FileUtilTest, FailedWriteKeepsTheOldFileAndReportsWhy) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "plain", "old"));
  // This file has to be written before its folder loses the write permission below.
  ASSERT_TRUE(WriteFileAtomic(dir / "locked" / "plan.json", "old"));
  fs::create_directories(dir / "folder" / "inside");

  // An empty keeps path means that the case has no old content to compare.
  struct Case {
    const char* name;
    fs::path target;
    fs::path keeps;  // a file whose content must still be "old"
    bool needsPermissions;
  };
  const Case cases[] = {
      {"target is a folder", dir / "folder", {}, false},
      {"parent is a file", dir / "plain" / "x.json", dir / "plain", false},
      {"folder not writable", dir / "locked" / "plan.json", dir / "locked" / "plan.json", true},
  };
  // Read and execute still let the test list the folder and read its file, but no entry can be
  // created or renamed there.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Permissions do not bind the superuser.
    if (c.needsPermissions && geteuid() == 0) continue;
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(c.target, "new", &error));
    EXPECT_FALSE(error.empty());
    if (!c.keeps.empty()) {
      EXPECT_EQ(ReadFile(c.keeps).value(), "old");
    }
  }
  // Removing entries needs write permission on the folder, so it is given back before the test
  // ends.
  fs::permissions(dir / "locked", fs::perms::owner_all);
  EXPECT_TRUE(fs::is_directory(dir / "folder" / "inside"));
  EXPECT_EQ(EntryCount(dir / "locked"), 1u);
  // The target folder still holds its one subfolder, with no temporary file added by the failed
  // write.
  EXPECT_EQ(EntryCount(dir / "folder"), 1u);
}

// The byte-level calls keep the mark exactly as given, while the text calls drop it: ReadTextFile
// on reading, WriteTextFile before writing.
TEST(FileUtilTest, TextFilesHaveNoByteOrderMark) {
  TempDir dir;
  const std::string bom = "\xEF\xBB\xBF";
  ASSERT_TRUE(WriteFileAtomic(dir / "bom.txt", bom + "Кухня"));
  EXPECT_EQ(ReadFile(dir / "bom.txt").value(), bom + "Кухня");
  EXPECT_EQ(ReadTextFile(dir / "bom.txt").value(), "Кухня");

  ASSERT_TRUE(WriteTextFile(dir / "out.txt", bom + "Спальня"));
  EXPECT_EQ(ReadFile(dir / "out.txt").value(), "Спальня");
  EXPECT_EQ(ReadTextFile(dir / "out.txt").value(), "Спальня");
}

// No value means that the read failed; an existing empty file gives an empty string instead.
TEST(FileUtilTest, ReadOfMissingFileOrFolderGivesNothing) {
  TempDir dir;
  EXPECT_FALSE(ReadFile(dir / "missing").has_value());
  EXPECT_FALSE(ReadTextFile(dir / "missing").has_value());
  EXPECT_FALSE(ReadFile(dir.Path()).has_value());
}

TEST(FileUtilTest, BoundedReadTakesOnlyRegularFilesWithinTheCap) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "ten", "0123456789"));
  ASSERT_TRUE(WriteFileAtomic(dir / "empty", ""));
  // Opening a FIFO for reading normally blocks until a writer appears, so the bounded read must
  // refuse it without waiting.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The cap is inclusive: ten bytes pass with a cap of 10, and with 9 the read is refused, not cut
  // short.
  struct Case {
    const char* name;
    fs::path file;
    std::size_t cap;
    bool reads;
  } cases[] = {
      {"at the cap", dir / "ten", 10, true},
      {"over the cap", dir / "ten", 9, false},
      {"empty file", dir / "empty", 10, true},
      {"a FIFO without a writer", dir / "fifo", 10, false},
      {"an endless device", "/dev/zero", 1u << 20, false},
      {"a folder", dir.Path(), 10, false},
      {"missing", dir / "missing", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<std::string> bytes = ReadRegularFile(c.file, c.cap, &error);
    EXPECT_EQ(bytes.has_value(), c.reads);
    // Exactly one of the two results is filled: bytes on success, an error text on failure.
    EXPECT_EQ(error.empty(), c.reads) << error;
  }
  EXPECT_EQ(ReadRegularFile(dir / "ten", 10).value(), "0123456789");
}

TEST(FileUtilTest, TemporaryNameFitsForTheLongestTarget) {
  TempDir dir;
  // 127 two-byte letters and one byte: a name of exactly NAME_MAX bytes.
  std::string name;
  // Each letter takes two bytes in UTF-8, so 127 * 2 + 1 = 255. The limit counts bytes, and a
  // temporary name made by adding to this one would pass it.
  for (int i = 0; i < 127; ++i) name += "ж";
  name += "x";
  ASSERT_EQ(name.size(), static_cast<std::size_t>(NAME_MAX));
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(dir / name, "bytes", &error)) << error;
  EXPECT_EQ(ReadFile(dir / name).value(), "bytes");
  EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

// A temporary name is a dot, a non-empty file name, ".tmp-", digits, a hyphen and digits.
// ".tmp-1-2" fails because no file name stands before the suffix.
TEST(FileUtilTest, TemporaryNamesAreTold) {
  struct Case {
    const char* name;
    bool temp;
  } cases[] = {{".plan.qzx.tmp-123-0", true}, {".a.tmp-1-22", true},  {"plan.qzx.tmp-123-0", false},
               {".plan.qzx", false},           {".tmp-1-2", false},    {".a.tmp-x-1", false},
               {".a.tmp-1-", false},           {".a.tmp-12", false},   {"Кухня_18122026_905.qzx", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsAtomicWriteTempName(c.name), c.temp);
  }
}

TEST(FileUtilTest, StaleTemporaryFilesGoAndLiveOnesStay) {
  TempDir dir;
  // A process that has ended, to name a crashed writer.
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  // The child leaves through _exit so that it runs neither the remaining tests nor the exit
  // handlers copied from the parent.
  if (gone == 0) _exit(0);
  // Until it is waited for, an ended child still occupies its process id and could pass for a live
  // writer.
  waitpid(gone, nullptr, 0);
  const std::string crashed = ".Кухня.qzx.tmp-" + std::to_string(gone) + "-0";
  // This process is alive, yet a temporary file bearing its own id counts as stale and is removed.
  const std::string own = ".b.qzx.tmp-" + std::to_string(getpid()) + "-7";
  const std::string live = ".c.qzx.tmp-1-0";  // pid 1 is always running
  for (const fs::path& f : {dir / "sub" / crashed, dir / own, dir / live, dir / "Кухня.qzx", dir / ".hidden"})
    ASSERT_TRUE(WriteFileAtomic(f, "x"));
  fs::create_directories(dir / ".d.tmp-5-5");  // a folder is never removed

  // The two are the crashed writer's file, found inside a subfolder, and this process's own file.
  EXPECT_EQ(RemoveStaleAtomicWriteTemps(dir.Path()), 2u);
  EXPECT_FALSE(fs::exists(dir / "sub" / crashed));
  EXPECT_FALSE(fs::exists(dir / own));
  for (const fs::path& f : {dir / live, dir / "Кухня.qzx", dir / ".hidden", dir / ".d.tmp-5-5"}) {
    SCOPED_TRACE(f.string());
    EXPECT_TRUE(fs::exists(f));
  }
  // A missing folder counts as nothing to remove, not as an error.
  EXPECT_EQ(RemoveStaleAtomicWriteTemps(dir / "missing"), 0u);
}

// A process killed while it wrote once left its temporary file beside the file; the bytes being
// written now have no name until they are whole and synced. The writer is killed once it holds the
// file it writes open (seen in its descriptors), well before 256 MB are written.
TEST(FileUtilTest, AWriteKilledHalfWayLeavesNoTemporaryFileAndTheOldFile) {
  TempDir dir;
  const fs::path file = dir.Path() / "project.qzx";
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  // The descriptor links in /proc show resolved paths, so the folder must be resolved too before
  // the two are compared.
  const std::string folder = fs::canonical(dir.Path()).string();
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const std::string bytes(std::size_t{256} << 20, 'x');
    WriteFileAtomic(file, bytes);
    _exit(0);
  }
  // Its descriptor of a file in the folder: the temporary file, named or not.
  const auto writing = [&] {
    std::error_code ec;
    // With the error code, a process whose descriptors cannot be listed gives an empty loop
    // instead of an exception.
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(writer) + "/fd", ec)) {
      std::error_code linkError;
      const std::string target = fs::read_symlink(fd.path(), linkError).string();
      // A descriptor may close between the listing and the read of its link, so such errors are
      // passed over. The added slash keeps a neighbouring folder whose name merely begins the same
      // from matching.
      if (!linkError && target.rfind(folder + "/", 0) == 0) return true;
    }
    return false;
  };
  bool seen = false;
  int status = 0;
  // Polls until the write is seen or the child has ended; waitpid with WNOHANG returns 0 while the
  // child still runs.
  while (!(seen = writing()) && ::waitpid(writer, &status, WNOHANG) == 0) {
  }
  ::kill(writer, SIGKILL);
  ::waitpid(writer, &status, 0);
  // Checked only after the kill and the wait, because a failed ASSERT leaves the test at once and
  // would leave the child behind.
  ASSERT_TRUE(seen) << "the writer was killed during its write";
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    EXPECT_FALSE(IsAtomicWriteTempName(entry.path().filename().string())) << entry.path();
  EXPECT_EQ(ReadFile(file).value_or(""), "old");
}

TEST(FileUtilTest, LockProbe) {
  TempDir dir;
  const fs::path file = dir / "data.bin";
  // The probe also answers true where there is no ordinary file to open for writing, as here and
  // for the folder below.
  EXPECT_TRUE(IsFileLocked(file));  // missing
  ASSERT_TRUE(WriteFileAtomic(file, "bytes"));
  EXPECT_FALSE(IsFileLocked(file));
  EXPECT_TRUE(IsFileLocked(dir.Path()));

  // Another process holds a write lock until the test lets it go.
  int ready[2], release[2];
  // One pipe carries the child's report that it holds the lock, the other tells it to end. A
  // second process is needed because fcntl locks do not conflict within one process.
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = open(file.c_str(), O_RDWR);
    // Zeroed start and length, counted from the file's beginning, make the lock cover the whole
    // file.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_SETLK returns at once instead of waiting, so a lock that cannot be had is reported as '0'.
    const char ok = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? '1' : '0';
    char c;
    // The child sleeps in this read with the lock held until the parent writes a byte.
    if (write(ready[1], &ok, 1) != 1 || read(release[0], &c, 1) != 1) _exit(2);
    _exit(0);
  }
  char ok = 0;
  // This read waits for the child's report, so the probe below cannot run before the lock is
  // taken.
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, '1');
  EXPECT_TRUE(IsFileLocked(file));
  ASSERT_EQ(write(release[1], "x", 1), 1);
  int status = 0;
  // The lock goes when the child exits, so the wait must come before the next probe.
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(IsFileLocked(file));
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);

  // A file without write permission also counts as locked, which cannot be shown as the superuser.
  if (geteuid() != 0) {
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_TRUE(IsFileLocked(file));
  }
}

}  // namespace
}  // namespace engine
