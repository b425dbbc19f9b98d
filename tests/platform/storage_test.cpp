/*
 * Checks the disk file store and the settings kept on top of it. The DiskFiles tests use a
 * temporary folder on the real disk, so permissions, leftovers and path handling are those of the
 * file system. The Settings tests run on a headless platform and judge what was saved through a
 * second Settings object or by reading the files themselves.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "platform/native/disk_files.h"
#include "platform/settings.h"
#include "platform/temporary_folder.h"

namespace tarovin::platform {
namespace {

namespace fs = std::filesystem;

TEST(DiskFiles, ReplacesFilesForTheirOwnerOnlyAndLeavesNoDrafts) {
  const TemporaryFolder home;
  const fs::path folder = home.Path() / "share/tarovin";
  DiskFiles files(folder);
  // The explicit length keeps the zero byte; from the literal alone the string would end after
  // "a".
  const std::string bytes("a\0b", 3);

  EXPECT_FALSE(files.Read("file"));
  EXPECT_TRUE(files.Write("file", "a longer first version"));
  EXPECT_TRUE(files.Write("file", bytes));
  EXPECT_EQ(files.Read("file"), bytes);
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0700));
  EXPECT_EQ(fs::status(folder / "file").permissions(), fs::perms(0600));

  files.Remove("file");
  fs::create_directory(folder / "taken");
  EXPECT_FALSE(files.Write("taken", bytes));
  EXPECT_FALSE(files.Read("taken"));
  // The one entry left is the folder "taken", so the failed write left no draft behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(DiskFiles, NoNameLeadsOutOfTheFolder) {
  const TemporaryFolder home;
  DiskFiles outer(home.Path());
  DiskFiles inner(home.Path() / "inner");
  // The write into inner makes its folder exist, without which "inner/../secret" would fail to
  // resolve for an unrelated reason.
  ASSERT_TRUE(outer.Write("secret", "kept") && inner.Write("file", ""));

  // The second name is absolute, and joining an absolute path to a folder with std::filesystem
  // discards the folder.
  for (const std::string& name : {std::string("../secret"), (home.Path() / "secret").string()}) {
    EXPECT_FALSE(inner.Read(name)) << name;
    EXPECT_FALSE(inner.Write(name, "lost")) << name;
    inner.Remove(name);
  }
  EXPECT_EQ(outer.Read("secret"), "kept");
  EXPECT_THROW(inner.ReadBuiltIn(home.Path() / "secret"), std::runtime_error);
}

TEST(Settings, AreSavedAtQuit) {
  const TemporaryFolder folder;
  HeadlessPlatform platform({.dataDir = folder.Path()});
  const Services& services = platform.GetServices();
  {
    // The inner scope destroys this object before the next one loads, so by then its values must
    // be in the files.
    Settings settings(services.files, services.host);
    settings.SetInt("Music", 0);
    settings.SetString("Username", "joão");
  }
  const Settings settings(services.files, services.host);
  EXPECT_EQ(settings.GetInt("Music", 1), 0);
  EXPECT_EQ(settings.GetString("Username"), "joão");
  EXPECT_EQ(settings.GetInt("Username", 7), 7);
}

TEST(Settings, ADamagedFileIsSetAside) {
  // Nothing at all, JSON that breaks off, and valid JSON that is an array instead of an object.
  for (const char* damaged : {"", "{\"Music\": 0", "[1]"}) {
    HeadlessPlatform platform;
    const Services& services = platform.GetServices();
    services.files.Write("settings.json", damaged);

    // This temporary is destroyed within the statement, so its end must not bring back
    // settings.json either.
    EXPECT_FALSE(Settings(services.files, services.host).Has("Music"));
    EXPECT_EQ(services.files.Read("settings.damaged.json"), damaged);
    EXPECT_FALSE(services.files.Read("settings.json"));
    EXPECT_EQ(platform.log.size(), 1u);
  }
}

}  // namespace
}  // namespace tarovin::platform
