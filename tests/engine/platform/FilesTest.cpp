/*
 * Checks file operations, the folder lock and settings on a real temporary folder. Broken disks
 * and killed processes are imitated by a hook that Files asks at its steps and that answers with a
 * fault or with None. The hook stays in place until it is replaced, so tests clear it before they
 * expect normal work again.
 */
#include "engine/platform/Files.h"

#include "engine/base/Service.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Settings.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct FilesTest : testing::Test {
    ServiceScope run;
    TempFolder folder;
    // Is taken from folder and so has to be declared after it.
    const std::filesystem::path root = folder.Path();
};

TEST_F(FilesTest, AWriteBrokenAtAnyStepSaysSoAndLeavesAWholeFile)
{
    // The number of steps in a synced write. A fault in the last one comes when the new file is
    // already in place, so the write throws although the new text can be read.
    constexpr int steps = 5;
    for (const FileFault fault : {FileFault::Fail, FileFault::DiskFull, FileFault::Killed}) {
        for (int broken = 0; broken < steps; ++broken) {
            folder.Write("save", "old");
            // The counter lives in the lambda and starts at 0 with each injection, so exactly the
            // step numbered broken gets the fault.
            Files::InjectFaults([=, step = 0](FileStep, const Files::Path&) mutable {
                return step++ == broken ? fault : FileFault::None;
            });
            EXPECT_THROW(Files::Write(root / "save", "the new one", Durability::Synced), FileError);
            Files::InjectFaults({});
            EXPECT_EQ(folder.Read("save"), broken == steps - 1 ? "the new one" : "old");
            // Holds after a kill too, so an unfinished file left behind is not listed.
            EXPECT_THAT(Files::List(root), ElementsAre("save"));
        }
    }
}

TEST_F(FilesTest, AKillLeavesItsHalfWrittenFileAndTheNextWriteRecovers)
{
    Files::InjectFaults([](FileStep step, const Files::Path&) {
        return step == FileStep::Write ? FileFault::Killed : FileFault::None;
    });
    EXPECT_THROW(Files::Write(root / "save", "12345678"), FileError);
    // Once killed, nothing else works either, even an operation that writes no file content.
    EXPECT_THROW(Files::MakeFolder(root / "later"), FileError);
    // A kill while writing leaves half of the eight bytes.
    EXPECT_EQ(folder.Read("save.unfinished"), "1234");
    Files::InjectFaults({});
    // Shorter than the leftover on purpose: writing over it without emptying it first would give
    // "ab34".
    Files::Write(root / "save", "ab");
    EXPECT_EQ(Files::Read(root / "save"), "ab");
}

TEST_F(FilesTest, FoldersSwapAndAreRemovedWithoutFollowingLinks)
{
    folder.Write("a/one", "1");
    folder.Write("b/deep/two", "2");
    Files::SwapFolders(root / "a", root / "b", Durability::Synced);
    EXPECT_EQ(folder.Read("a/deep/two"), "2");
    std::filesystem::create_directory_symlink(root / "b", root / "a/link");
    // The link inside a goes, but the folder it points to keeps its content. The second call finds
    // nothing to remove and must not throw.
    Files::Remove(root / "a");
    Files::Remove(root / "a");
    EXPECT_THAT(Files::List(root), ElementsAre("b"));
    EXPECT_EQ(folder.Read("b/one"), "1");
    EXPECT_THAT([&] { Files::Read(root / "a/none"); }, ThrowsMessage<FileError>(HasSubstr("a/none")));
    EXPECT_THROW(Files::Read(root / "b"), FileError);
}

TEST_F(FilesTest, OnlyAFolderIsAFolderAndItSwapsWithAFile)
{
    folder.Write("a/one", "1");
    folder.Write("file", "2");
    // In the last case a path leads through a plain file, which the system reports differently
    // from a missing name. It must still be a plain no.
    const std::pair<const char*, bool> cases[] = {{"a", true}, {"file", false}, {"none", false}, {"file/below", false}};
    for (const auto& [name, isFolder] : cases)
        EXPECT_EQ(Files::IsFolder(root / name), isFolder) << name;

    Files::SwapFolders(root / "a", root / "file");
    EXPECT_EQ(folder.Read("a"), "2");
    EXPECT_EQ(folder.Read("file/one"), "1");
}

TEST_F(FilesTest, UserFoldersFollowTheEnvironmentUnlessItIsRelative)
{
    // The relative data folder is passed over in favour of the default below HOME, while the
    // absolute config folder is used.
    ScopedVariable home("HOME", "/home/hazel"), data("XDG_DATA_HOME", "relative"), config("XDG_CONFIG_HOME", "/etc/x");
    EXPECT_EQ(Files::DataFolder(), "/home/hazel/.local/share/warren");
    EXPECT_EQ(Settings::DefaultFile(), "/etc/x/warren/settings.yaml");
}

TEST_F(FilesTest, ADataFolderTakesOneGameAtATime)
{
    // Held in an optional so that the lock can be given up in the middle of the test.
    std::optional<InstanceLock> first(root / "data");
    EXPECT_THAT([&] { InstanceLock second(root / "data"); }, ThrowsMessage<FileError>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(InstanceLock{root / "data"});
}

struct Options {
    std::string server = "default";
    int volume = 5;

    void Fields(FieldList& fields) { FIELDS(server, volume); }
};

TEST_F(FilesTest, SettingsAreOptionalButStrict)
{
    Options options;
    const auto load = [&] { Settings::Load(options, root / "settings.yaml"); };
    // There is no settings file yet, which must not throw.
    load();
    // The empty text and the lone comment change nothing, so only volume differs from its default
    // afterwards.
    for (const char* good : {"", "# nothing yet\n", "volume: 7\n"}) {
        folder.Write("settings.yaml", good);
        load();
    }
    EXPECT_EQ(options.server, "default");
    EXPECT_EQ(options.volume, 7);
    // The error has to name the file, the line and the field. The fault is in the second line, so
    // the first one is fine.
    folder.Write("settings.yaml", "server: x\nvolume: loud\n");
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("settings.yaml:2: volume: ")));
    // An unknown key is an error, so a misspelt setting is noticed instead of silently keeping its
    // default.
    folder.Write("settings.yaml", "sever: x\n");
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("settings.yaml:1: sever: ")));
}

} // namespace
