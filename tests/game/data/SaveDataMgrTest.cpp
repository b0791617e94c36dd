/*
 * Drives the save store through whole runs of the game on a real data folder and judges it by the
 * files left there, the records in memory, the log and the message on screen. Two sets matter: the
 * live one in `Save` and the copy in `BackUp`, which a whole load refreshes and a failed load
 * falls back on. The tests play a few visits, damage or remove files, or inject faults into file
 * operations, then start another run and look at what it found. Launching begins that next run, so
 * faults are injected after it and before the records are loaded. Errors stay in the log until
 * taken, so each round takes its own.
 */
#include "game/data/SaveDataMgr.h"

#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/GameSettings.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Records.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_Message.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Saves : public GameTest {
protected:
    static SaveDataMgr& Store() { return SaveDataMgr::Instance(); }

    // A run only as far as its records. Tests that look for a message on the screen call Boot
    // instead.
    void Load()
    {
        Launch();
        LoadRecords();
    }

    // Leaves 1 diamond in the backup and 2 in the live set.
    void PlayTwoVisits()
    {
        // The second Load copies the live set, holding 1 of each, to the backup before the gains
        // raise the live set to 2. A test can thus tell by the number which set a later run has
        // loaded. Two records gain, so a restored set can be seen to be whole.
        for (int visit = 0; visit < 2; ++visit) {
            Load();
            PlayerData::Get().GainDiaond(1, "test");
            CardData::Get().GainPoint(1, "test");
        }
    }

    // Rewrites a live file as plain JSON in which one member has another value.
    void Edit(const std::string& file, const std::string& member, const std::string& value)
    {
        // The first character is a flag and not part of the cipher text: 1 stands before
        // enciphered JSON, 0 before plain. This expects an enciphered file, as the game writes it.
        const std::string stored = data.Read("Save/" + file);
        const std::string json = SaveDataMgr::AesDecrypt(stored.substr(1), GameSettings::Get().AES_KEY).value();
        // The old member is renamed, so that the new one does not meet a duplicate. For `diamond`
        // and -1, `{"diamond":1,...}` becomes `0{"diamond":-1,"replaced":1,...}`. If nothing was
        // renamed, the member is not in the file and the case would test nothing.
        const std::string renamed = ReplaceAll(json, '"' + member + "\":", "\"replaced\":");
        ASSERT_NE(renamed, json) << member;
        data.Write("Save/" + file, fmt::format("0{{\"{}\":{},{}", member, value, renamed.substr(1)));
    }

    // Each file below the folder, by its path there, with its bytes.
    std::map<std::string, std::string> FilesIn(const fs::path& folder) const
    {
        // A folder that does not exist gives an empty map, so "no backup" can be compared like any
        // other state. Only regular files are listed: an empty folder leaves no trace here.
        std::map<std::string, std::string> files;
        if (fs::exists(data.Path() / folder))
            for (const auto& entry : fs::recursive_directory_iterator(data.Path() / folder))
                if (entry.is_regular_file())
                    files[fs::relative(entry.path(), data.Path() / folder)] = Files::Read(entry.path());
        return files;
    }

    // What the live folder holds of a record, deciphered.
    std::string LiveJson(const std::string& file) const
    {
        // Text that cannot be deciphered becomes an empty string, which fails the caller's
        // comparison instead of throwing.
        return SaveDataMgr::AesDecrypt(data.Read("Save/" + file).substr(1), GameSettings::Get().AES_KEY).value_or("");
    }

    // The text of the message on the screen, or none.
    static std::optional<std::string> Message()
    {
        const Ref<UI_Message> message = UIMgr::Find<UI_Message>();
        return message ? std::optional(message->tvMessage->GetText()) : std::nullopt;
    }

    // Empties the data folder but keeps the folder itself.
    void ClearData() const
    {
        for (const auto& entry : fs::directory_iterator(data.Path()))
            fs::remove_all(entry.path());
    }

    void CopyData(const fs::path& from, const fs::path& to)
    {
        // Copying over an existing folder would merge the two, and files that only the old one had
        // would survive into the next round.
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }

    // From the files as they are now, disturbs each file operation of `work` in turn, in each way, and then calls
    // `check` on a later run that is left in peace.
    void DisturbEachStep(const Action& work, const Action& check)
    {
        // Each round changes the data folder, so all of them begin from this copy.
        const TempFolder start;
        CopyData(data.Path(), start.Path());
        for (const FileFault fault : {FileFault::Fail, FileFault::DiskFull, FileFault::Killed}) {
            // The number of steps is not known beforehand, so the loop runs until a round ends
            // before its fault is due. Work of 3 steps is disturbed at 0, 1 and 2; round 3 counts
            // 3 steps, meets no fault and ends the loop.
            for (int disturbed = 0;; ++disturbed) {
                SCOPED_TRACE(fmt::format("fault {} at step {}", int(fault), disturbed));
                CopyData(start.Path(), data.Path());
                Launch();
                int steps = 0;
                Files::InjectFaults([&](FileStep step, const fs::path&) {
                    // A full disk does not recover after one write: from the disturbed step on,
                    // each later write fails too, while steps that need no space, such as a
                    // rename, still work. The other faults strike once.
                    const bool isStillFull =
                        fault == FileFault::DiskFull && steps > disturbed && step == FileStep::Write;
                    // The count goes up on each call, whether or not it is disturbed. It is read
                    // for `isStillFull` before that, so both conditions judge the same step.
                    return steps++ == disturbed || isStillFull ? fault : FileFault::None;
                });
                Guarded("disturbed", work);
                // Taken before the check for the end, so that the log is empty for the next round
                // in either case.
                const bool wasReported = !log.TakeErrors().empty();
                if (steps <= disturbed) {
                    // Work that touched no file would end in round 0 and pass without having been
                    // tested.
                    ASSERT_GT(disturbed, 0);
                    break;
                }
                // No fault may be swallowed: whichever step it hits, the disturbed run has to log
                // an error.
                EXPECT_TRUE(wasReported);

                Load();
                // The later run may well complain of what the fault left behind. Only the state it
                // reaches counts, and `check` judges that.
                log.TakeErrors();
                check();
                // One broken step tends to break many others, so the first failure ends the
                // search, with its fault and step in the trace.
                if (HasFailure())
                    return;
            }
        }
    }
};

std::string OutputOf(const std::string& command)
{
    // The output is read to its end before pclose, which waits for the command. The character is
    // an int because EOF must differ from each byte value. For a pipeline the status is that of
    // its last command.
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += char(c);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// Deciphering with the openssl tool, not with AesDecrypt, shows that the format is plain
// AES-128-ECB in base64. A mistake made alike in both directions of the game's own code would
// otherwise go unseen.
TEST_F(Saves, AFirstStartWritesFifteenRecordsThatOpensslDeciphers)
{
    Boot();
    for (const char* folder : {"Save", "BackUp"}) {
        const auto names = Files::List(data.Path() / folder);
        EXPECT_EQ(names.size(), 15u) << folder;
        for (const std::string& name : names) {
            const fs::path file = data.Path() / folder / name;
            EXPECT_THAT(Files::Read(file), StartsWith("1"));
            // `tail -c +2` starts at the second byte and so drops the flag. `-a -A` reads base64
            // that stands on a single line, and `-K` takes the key as hex digits.
            const std::string json =
                OutputOf("tail -c +2 '" + file.string() +
                         "' | openssl enc -d -aes-128-ecb -a -A -K 716d747276626e656c7063617a757967");
            const char* isNew = name == "SaveVersion.json" ? "false" : "true";
            EXPECT_THAT(json, StartsWith(fmt::format(R"({{"GetFileName":"{}","isFirstLoad":{},)", name, isNew)));
            if (name == "LastFormation.json") {
                EXPECT_THAT(json, testing::EndsWith(
                                      R"(,"formationData":{"saveEcoph":-1,"poplation":0,"groupSerializeData":""}})"));
            }
        }
    }
}

TEST_F(Saves, APlainSaveLoadsAndWhatItLacksKeepsItsInitialValue)
{
    // Holds a null, a member that no record knows and only some of the known ones. None of these
    // may make the load fail, and the save that follows has to write the file enciphered.
    data.Write("Save/PlayerData.json",
               R"(0{"diamond":7,"epoch":2,"objectLevel":[3,0,0,0,0,0,0,0,0,0],"industryRate":2,)"
               R"("regTime":null,"strange":[{}]})");
    data.Write("Save/ClueData.json", R"(0{"clueState":{"z":true,"a":false}})");
    Load();
    GameManager::Save();
    EXPECT_THAT(data.Read("Save/PlayerData.json"), StartsWith("1"));

    Load();
    const PlayerData& player = PlayerData::Get();
    EXPECT_EQ(player.diamond, 7);
    EXPECT_EQ(player.industryRate, 2);
    // A member missing from an existing file keeps the value it is declared with, and does not get
    // what a new game would give. That `isFirstLoad` is false shows the same.
    EXPECT_EQ(player._power, "0") << "not a new player's";
    EXPECT_FALSE(player.isFirstLoad);
    // The file names z before a. The order of the entries is kept through a load, a save and
    // another load, not sorted.
    EXPECT_EQ(ClueData::Get().clueState.EntryAt(0).first, "z");
    EXPECT_EQ(&Store().LoadPlayerData<PlayerData>(), &player);
}

TEST_F(Saves, OnlyWhatChangedIsWritten)
{
    Load();
    std::vector<std::string> created;
    // The fault hook serves as a spy here: it notes each file that is created and lets every step
    // pass. Folders are left out, but the order shows the live file written first, then its copy
    // for the backup.
    Files::InjectFaults([&](FileStep step, const fs::path& path) {
        if (step == FileStep::Create)
            created.push_back(path.filename());
        return FileFault::None;
    });
    PlayerData::Get().GainDiaond(1, "test");
    GameManager::Save();
    EXPECT_TRUE(Store().BackUp());
    EXPECT_THAT(created, ElementsAre("PlayerData.json", "PlayerData.json.backup"));
}

TEST_F(Saves, ADamagedFileBringsBackTheBackupAndIsKeptAside)
{
    PlayTwoVisits();
    // In turn: nothing at all, a flag with nothing behind it, two cipher texts that yield no
    // record, JSON without its flag, and well-formed JSON that is no object.
    for (const char* damage : {"", "1", "1AAAA", "1AAAAAAAAAAAAAAAAAAAAAA==", R"({"giantPoint":5})", "0null", "0[]"}) {
        data.Write("Save/CardData.json", damage);
        Load();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("CardData.json"))) << damage;
        // Only the card record was damaged, yet the player's also goes back from 2 to 1. The
        // backup replaces the live set as a whole, since records of two different moments may not
        // fit together.
        EXPECT_EQ(PlayerData::Get().diamond, 1);
        // The game's own reference must lead to the restored record, not to the one loaded before
        // the damage was found.
        EXPECT_EQ(&*Game().PlayerData, &PlayerData::Get());
        EXPECT_FALSE(Store().LostSaveFolder());
    }
    // The rounds share one clock time, so the second folder set aside gets the suffix -2. It holds
    // the second damage of the list, a lone flag.
    EXPECT_EQ(data.Read("Damaged-2027-01-04-100000-2/Save/CardData.json"), "1");
}

TEST_F(Saves, ATruncatedOrBitFlippedFileBringsBackTheBackup)
{
    PlayTwoVisits();
    const TempFolder visited;
    CopyData(data.Path(), visited.Path());
    for (const std::string& name : Files::List(data.Path() / "Save")) {
        const std::string stored = data.Read("Save/" + name);
        std::vector<std::pair<std::string, std::string>> damages;
        for (const size_t kept :
             {size_t(1), stored.size() / 3, stored.size() / 2, stored.size() - 5, stored.size() - 1})
            damages.emplace_back(fmt::format("cut to {} bytes", kept), stored.substr(0, kept));
        // Spread over the file, one bit of each in turn, the flag included.
        for (size_t flip = 0; flip < 12; ++flip) {
            // Spreads 12 flips from the first byte to the last: in a file of 111 bytes, flip 3
            // hits byte 3 * 110 / 11 = 30. Flip 0 turns the flag from 1 to 0, so the cipher text
            // is read as plain JSON and refused. The top bit is never flipped.
            const size_t at = flip * (stored.size() - 1) / 11;
            std::string flipped = stored;
            flipped[at] = char(flipped[at] ^ (1 << (flip % 7)));
            damages.emplace_back(fmt::format("bit {} of byte {} flipped", flip % 7, at), flipped);
        }
        for (const auto& [damage, bytes] : damages) {
            SCOPED_TRACE(name + ", " + damage);
            // A load sets the damaged set aside and restores over it, so each damage needs the
            // visited state again.
            CopyData(visited.Path(), data.Path());
            data.Write("Save/" + name, bytes);
            Load();
            // Taken for the version file too, though not judged there, or its errors would count
            // against the next damage.
            const auto errors = log.TakeErrors();
            if (name == SaveVersion::fileName) {
                // A damaged version only tells nothing, and the live set stays.
                EXPECT_EQ(PlayerData::Get().diamond, 2);
            } else {
                EXPECT_THAT(errors, ElementsAre(HasSubstr(name)));
                EXPECT_EQ(PlayerData::Get().diamond, 1);
            }
            EXPECT_FALSE(Store().LostSaveFolder());
        }
    }
}

// Each value is valid JSON that the record itself must refuse. If it were accepted, the load would
// count as whole and copy the value over the last good backup.
TEST_F(Saves, AnImpossibleValueNeverReachesTheBackup)
{
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"PlayerData.json", "_power", R"("lots")"},
        {"PlayerData.json", "RevolutionBonus", R"("1e")"},
        {"PlayerData.json", "industryCostData", R"({"project_1":""})"},
        {"PlayerData.json", "offlineTime", R"("yesterday")"},
        {"PlayerData.json", "objectLevel", "[1,0]"},
        {"PlayerData.json", "epoch", "0"},
        {"PlayerData.json", "epoch", "99"},
        {"PlayerData.json", "UpgradeMode", "4"},
        {"PlayerData.json", "language", R"("FR")"},
        {"PlayerData.json", "equipmentAddition", R"({"project_0":"NaN"})"},
        {"PlayerData.json", "BattleTimeScale", "2"},
        {"PlayerData.json", "_power", R"("-5")"},
        {"PlayerData.json", "diamond", "-1"},
        {"PlayerData.json", "budget", "-1"},
        {"WarData.json", "curWarLevel", "999"},
        {"WarData.json", "foodIndex", "7"},
        {"WarData.json", "lastHavestTime", R"("x")"},
        {"MilitaryData.json", "soldierTypeEpochDict", R"({"1":99})"},
        {"CardData.json", "giantStar", R"({"1":7})"},
        {"CardData.json", "slotDict", R"({"1":""})"},
        {"CardData.json", "giantPoint", "-1"},
        {"ArenaData.json", "CompetitivePoints", "-1"},
        {"ArenaData.json", "TicketGetCount", "-1"},
        {"GuideData.json", "guideIndex", "12"},
        {"SigninData.json", "signinDay", "8"},
    };
    Load();
    CardData::Get().GainGiant("1", 1);
    // The second load carries the giant into the backup, so that both sets hold it when the cases
    // begin.
    Load();
    for (const auto& [file, member, value] : cases) {
        const std::string backup = data.Read("BackUp/" + file);
        Edit(file, member, value);
        Load();
        // Exactly one error, which names the file and the member, so a value refused for another
        // reason does not pass.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(file + ": " + member)));
        EXPECT_EQ(data.Read("BackUp/" + file), backup);
        // Equal byte for byte: the live file now is the backup's, with nothing left of the edit.
        EXPECT_EQ(data.Read("Save/" + file), backup);
    }
}

TEST_F(Saves, WhenNeitherSetLoadsBothAreSetAsideAndPlayStartsAfresh)
{
    for (const bool hasBackUp : {true, false}) {
        PlayTwoVisits();
        // This record is intact and only WarData is spoilt. It must still be found aside, as the
        // whole set is kept and not just the file that failed.
        const std::string player = data.Read("Save/PlayerData.json");
        data.Write("Save/WarData.json", "live");
        data.Write("BackUp/WarData.json", "backup");
        if (!hasBackUp)
            fs::remove_all(data.Path() / "BackUp");

        Load();
        // The text says that loading the backup save failed. The damage itself is logged as well,
        // hence Contains.
        EXPECT_THAT(log.TakeErrors(), Contains("加载备份存档失败！"));
        EXPECT_EQ(PlayerData::Get().diamond, 0);
        const fs::path aside = Store().LostSaveFolder().value();
        EXPECT_EQ(data.Read(aside / "Save/PlayerData.json"), player);
        EXPECT_EQ(data.Read(aside / "BackUp/WarData.json"), hasBackUp ? "backup" : "");

        // The folder is told of only in the run that set it aside. The new game loads normally
        // from then on.
        Load();
        EXPECT_FALSE(Store().LostSaveFolder());
    }
}

// A live set that lacks what its backup holds has lost it. Taking defaults for it would begin a new game, and the
// backup taken after that load would keep the loss.
TEST_F(Saves, ALostRecordOrSaveFolderBringsBackTheBackupAndIsKeptAside)
{
    struct Case {
        const char* damage;
        std::function<void(const fs::path& live)> apply;
        const char* logged;
        // What the live folder held, as it is to be found set aside.
        const char* keptFile;
    };
    // `keptFile` names an intact file to look for in the folder set aside. It is null where the
    // live folder was gone and nothing could be kept, and empty where `Save` itself was the file.
    const Case cases[] = {
        {"PlayerData removed", [](const fs::path& live) { fs::remove(live / "PlayerData.json"); },
         "PlayerData.json: is missing", "CardData.json"},
        {"WarData removed", [](const fs::path& live) { fs::remove(live / "WarData.json"); }, "WarData.json: is missing",
         "PlayerData.json"},
        {"the last record removed", [](const fs::path& live) { fs::remove(live / "LastFormation.json"); },
         "LastFormation.json: is missing", "PlayerData.json"},
        {"Save removed", [](const fs::path& live) { fs::remove_all(live); }, "PlayerData.json: is missing", nullptr},
        {"a file in its place",
         [this](const fs::path& live) {
             fs::remove_all(live);
             data.Write("Save", "not a folder");
         },
         "Save: is no folder", ""},
    };
    Load();
    // Saved before the two visits, so both sets hold level 3. A WarData that fell back to its
    // defaults would show in the level.
    WarData::Get().curWarLevel = 3;
    GameManager::Save();
    PlayTwoVisits();
    const TempFolder visited;
    CopyData(data.Path(), visited.Path());
    const auto backup = FilesIn("BackUp");
    const auto live = FilesIn("Save");

    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        CopyData(visited.Path(), data.Path());
        test.apply(data.Path() / "Save");
        // The player is to be told, so this goes through Boot, which gets as far as the screen.
        Boot();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(test.logged)));
        EXPECT_EQ(PlayerData::Get().diamond, 1);
        EXPECT_EQ(CardData::Get().giantPoint, 1);
        EXPECT_EQ(WarData::Get().curWarLevel, 3);
        // Restoring reads the backup and must leave it as it was, or a second loss would find
        // nothing to go back to.
        EXPECT_EQ(FilesIn("BackUp"), backup);
        EXPECT_FALSE(Store().LostSaveFolder());

        // DamagedSaveFolder is set when the backup could step in, LostSaveFolder when neither set
        // would load. Each has its own message.
        const fs::path aside = Store().DamagedSaveFolder().value();
        EXPECT_EQ(Message(), Word("Save.Restored", aside.string()));
        if (test.keptFile && *test.keptFile)
            EXPECT_EQ(data.Read(aside / "Save" / test.keptFile), live.at(test.keptFile));
        else if (test.keptFile)
            EXPECT_EQ(data.Read(aside / "Save"), "not a folder");

        Boot();
        EXPECT_FALSE(Store().DamagedSaveFolder());
        EXPECT_FALSE(Message());
        EXPECT_EQ(PlayerData::Get().diamond, 1);
    }
}

// A record that a newer version added is in neither set, and a new player has nothing anywhere.
TEST_F(Saves, WhatNeitherSetHoldsStartsFromItsDefaultsWithoutAlarm)
{
    Boot();
    EXPECT_EQ(FilesIn("BackUp").size(), 15u);
    EXPECT_FALSE(Message());

    PlayTwoVisits();
    // Removed from both sets, the record counts as new and not as lost. The other records keep
    // their 2 diamonds, and the load writes the defaults to both sets.
    fs::remove(data.Path() / "Save/MealData.json");
    fs::remove(data.Path() / "BackUp/MealData.json");
    Boot();
    EXPECT_EQ(PlayerData::Get().diamond, 2);
    EXPECT_TRUE(MealData::Get().isFirstLoad);
    EXPECT_FALSE(Store().DamagedSaveFolder() || Store().LostSaveFolder());
    EXPECT_FALSE(Message());
    EXPECT_EQ(FilesIn("BackUp").at("MealData.json"), data.Read("Save/MealData.json"));
}

// A file in the live folder's place and no backup: a new game, with the file kept.
TEST_F(Saves, AFileInTheSaveFoldersPlaceWithoutABackupIsKeptAsideForANewGame)
{
    data.Write("Save", "not a folder");
    Boot();
    EXPECT_THAT(log.TakeErrors(), Contains("加载备份存档失败！"));
    const fs::path aside = Store().LostSaveFolder().value();
    EXPECT_EQ(data.Read(aside / "Save"), "not a folder");
    EXPECT_EQ(Message(), Word("Save.Lost", aside.string()));
    EXPECT_TRUE(fs::is_directory(data.Path() / "Save"));
    EXPECT_EQ(FilesIn("Save").size(), 15u);
}

// As a data folder that cannot be written: a start that could not keep what it is played refuses to begin.
TEST_F(Saves, ALiveFolderThatCannotBeMadeOrMovedAsideStopsTheStart)
{
    // Each situation takes another way to a usable live folder: making it, swapping the restored
    // set into the file's place, or renaming the file away. The fault hits just that step, and
    // only for the live folder.
    const std::tuple<const char*, bool, FileStep> cases[] = {
        {"nothing there yet", false, FileStep::MakeFolder},
        {"a file in its place, and a backup", true, FileStep::Swap},
        {"a file in its place, and no backup", false, FileStep::Rename},
    };
    for (const auto& [situation, hasBackUp, step] : cases) {
        SCOPED_TRACE(situation);
        ClearData();
        if (hasBackUp) {
            Load();
            fs::remove_all(data.Path() / "Save");
        }
        if (step != FileStep::MakeFolder)
            data.Write("Save", "not a folder");
        const auto before = FilesIn("");

        Launch();
        const fs::path live = Files::DataFolder() / "Save";
        Files::InjectFaults([&, step](FileStep taken, const fs::path& path) {
            return taken == step && path == live ? FileFault::Fail : FileFault::None;
        });
        FinishLoading();
        // The start has to end in a wish to quit, with no data marked as loaded and a failure text
        // that names the folder and the system's error.
        EXPECT_TRUE(Application::WantsToQuit());
        EXPECT_FALSE(Game().isloadedData);
        EXPECT_THAT(Application::Failure(), HasSubstr(live.string() + ": Input/output error"));
        log.TakeErrors();
        Files::InjectFaults({});
        auto after = FilesIn("");
        // An attempt may leave a folder of what it meant to set aside. Everything else must be
        // unchanged to the byte, so that a later start finds the same situation.
        std::erase_if(after, [](const auto& file) { return file.first.starts_with("Damaged-"); });
        EXPECT_EQ(after, before);
    }
}

// Defaults that did not reach the live folder must not reach the backup either: the next start would take the live
// set for a damaged one.
TEST_F(Saves, TheBackupIsRefreshedOnlyAfterALoadThatWasWhole)
{
    for (const bool isNew : {true, false}) {
        SCOPED_TRACE(isNew ? "a new player" : "a record added since");
        ClearData();
        // A new player has no files at all, so the first record serves. Otherwise the record must
        // be missing from both sets, as it then gets defaults that have to be written.
        const char* unwritten = isNew ? "PlayerData.json" : "MealData.json";
        if (!isNew) {
            PlayTwoVisits();
            fs::remove(data.Path() / "Save" / unwritten);
            fs::remove(data.Path() / "BackUp" / unwritten);
        }
        const auto backup = FilesIn("BackUp");

        Launch();
        Files::InjectFaults([&](FileStep step, const fs::path& path) {
            return step == FileStep::Create && path.filename() == unwritten ? FileFault::Fail : FileFault::None;
        });
        LoadRecords();
        // The text says that backing up the save failed. The backup keeps its old state, which for
        // a new player is none.
        EXPECT_THAT(log.TakeErrors(), Contains("存档备份失败！"));
        EXPECT_EQ(FilesIn("BackUp"), backup);

        Load();
        EXPECT_FALSE(Store().DamagedSaveFolder() || Store().LostSaveFolder());
        if (!isNew)
            EXPECT_EQ(PlayerData::Get().diamond, 2);
    }
}

// Play goes on while the disk is full, every save tries again, and the player hears of it once for each spell.
TEST_F(Saves, AFullDiskIsToldOnceAndTheProgressIsKeptOnceItWritesAgain)
{
    Boot();
    bool full = false;
    const fs::path live = Files::DataFolder() / "Save";
    Files::InjectFaults([&](FileStep step, const fs::path& path) {
        // Only writes to files directly in the live folder fail, so each failed save logs a single
        // error.
        return full && step == FileStep::Write && path.parent_path() == live ? FileFault::DiskFull : FileFault::None;
    });
    const auto earn = [] {
        PlayerData::Get().GainDiaond(5, "test");
        return fmt::format(R"("diamond":{},)", PlayerData::Get().diamond);
    };
    std::string kept = earn();
    for (int spell = 1; spell <= 2; ++spell) {
        SCOPED_TRACE(fmt::format("spell {}", spell));
        full = true;
        earn();
        Run(1);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No space left on device")));
        EXPECT_EQ(Message(), Word("Save.Failing"));
        // Closes the message. Left open, it would hide whether the failing saves that follow raise
        // a second one.
        UIMgr::Find<UI_Message>()->btnConfirm->onClick();
        for (int save = 0; save < 3; ++save) {
            earn();
            Run(1);
        }
        EXPECT_FALSE(Message()) << "told again";
        EXPECT_EQ(log.TakeErrors().size(), 3u);
        // In the first spell the file still holds 5 diamonds while the player has 25: a failed
        // write must leave the old file whole. The next save that succeeds writes 30, with all
        // that was earned meanwhile.
        EXPECT_THAT(LiveJson("PlayerData.json"), HasSubstr(kept));

        full = false;
        kept = earn();
        Run(1);
        EXPECT_THAT(LiveJson("PlayerData.json"), HasSubstr(kept));
        // A save that succeeds ends the spell in silence, and the next failure is told anew.
        EXPECT_FALSE(Message());
    }
}

TEST_F(Saves, AFirstStartSurvivesAFaultAtEveryStep)
{
    DisturbEachStep(LoadRecords, [] { EXPECT_FALSE(Store().LostSaveFolder()); });
}

TEST_F(Saves, BackingUpAndSavingSurviveAFaultAtEveryStep)
{
    PlayTwoVisits();
    const auto visit = [] {
        LoadRecords();
        PlayerData::Get().GainDiaond(1, "test");
    };
    DisturbEachStep(visit, [] {
        // Either set will do, the visited one with 2 or its backup with 1. Falling to 0 would mean
        // that both were lost.
        EXPECT_GE(PlayerData::Get().diamond, 1);
        EXPECT_GE(CardData::Get().giantPoint, 1);
        // The later run may have loaded the live set and so proved nothing about the backup. It is
        // loaded by itself here, as a fault while it was being refreshed could have spoilt it.
        EXPECT_TRUE(Store().LoadBackUp());
        LoadRecords();
        EXPECT_GE(PlayerData::Get().diamond, 1);
    });
}

// A chest and its diamonds live in two records: whatever step a fault or a kill lands on, the next start finds both
// or neither.
TEST_F(Saves, RecordsSavedTogetherAreFoundTogetherWhereverAFaultLands)
{
    Load();
    const auto claim = [] {
        LoadRecords();
        DailyMissionData::Get().treasureStateDict["1"] = true;
        PlayerData::Get().diamond += 5;
        GameManager::Save();
    };
    DisturbEachStep(claim, [this] {
        // The claim starts from 0 diamonds, so 5 with the chest open, or neither, is whole. One
        // without the other would be a reward lost or one to claim twice.
        EXPECT_EQ(DailyMissionData::Get().treasureStateDict.ValueOr("1", false), PlayerData::Get().diamond == 5);
        for (const std::string& name : Files::List(data.Path() / "Save"))
            EXPECT_TRUE(name.ends_with(".json")) << name << " is left over";
    });
}

TEST_F(Saves, RestoringSurvivesAFaultAtEveryStep)
{
    PlayTwoVisits();
    data.Write("Save/WarData.json", "damaged");
    DisturbEachStep(LoadRecords, [] {
        // Exactly 1, not at least 1: the live set is damaged from the start, so only the backup
        // can be the source, whichever step was hit.
        EXPECT_EQ(PlayerData::Get().diamond, 1);
        EXPECT_EQ(CardData::Get().giantPoint, 1);
    });
}

TEST_F(Saves, ClearedFilesStayAwayWhenTheGameQuits)
{
    Boot();
    // With false only the live set goes, with true the backup too. Quitting afterwards must not
    // write the records still in memory back to disk.
    SaveDataMgr::ClearSaveJsonDataRealTime(false);
    EXPECT_TRUE(fs::exists(data.Path() / "BackUp/PlayerData.json"));
    SaveDataMgr::ClearSaveJsonDataRealTime(true);
    engine->Quit();
    EXPECT_FALSE(fs::exists(data.Path() / "Save"));
    EXPECT_FALSE(fs::exists(data.Path() / "BackUp"));
}

TEST_F(Saves, AClearingCutShortNeverBringsBackTheBackup)
{
    PlayTwoVisits();
    // If the live set went first and the clearing stopped there, the next start would see a loss
    // and restore what the player had cleared. A DamagedSaveFolder would give that away.
    DisturbEachStep([] { SaveDataMgr::ClearSaveJsonDataRealTime(true); },
                    [] { EXPECT_FALSE(Store().DamagedSaveFolder()); });
}

TEST_F(Saves, VersionsCompareInOrder)
{
    // Parts compare as numbers: 1.10.0 is not less than 1.9.0, though as text it would be. A
    // version with too few parts or with letters is not less than anything here.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.1.6", "1.1.6", false},  {"0.0.0", "1.1.0", true}, {"1.0.9", "1.1.6", true},  {"1.1.5", "1.1.6", true},
        {"1.10.0", "1.9.0", false}, {"1.1", "1.1.6", false},  {"a.b.c", "1.1.6", false},
    };
    for (const auto& [version, reference, isLess] : cases)
        EXPECT_EQ(SaveDataMgr::VersionLessThan(version, reference), isLess) << version << " against " << reference;
}

TEST_F(Saves, AnOlderSaveIsMigratedAndADamagedVersionRewritten)
{
    // The case without a version comes first, because the Boot of each round leaves a version file
    // behind. A damaged version is not taken for an old one, so nothing is migrated.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, true},
        {R"(0{"saveDataVersion":"1.0.9"})", true},
        {R"(0{"saveDataVersion":"1.1.6"})", false},
        {"damaged", false},
    };
    for (const auto& [stored, isMigrated] : cases) {
        Load();
        PlayerData::Get().isFirstStart = true;
        PlayerData::Get().unlockGiantAddition = false;
        GuideData::Get().unlockCount = 10;
        GameManager::Save();
        if (stored)
            data.Write("Save/SaveVersion.json", *stored);

        Boot();
        EXPECT_EQ(PlayerData::Get().unlockGiantAddition, isMigrated) << stored.value_or("no file");
        log.TakeWarnings();
        // Boot has already stored the current version, so the callback for a change must not run.
        // Warnings are taken just before, so that those checked below come from this call alone.
        Store().JudgeSaveVersionChange([](const std::string& old, const std::string&) { ADD_FAILURE() << old; });
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    }
}

TEST_F(Saves, TheKeyIsASetting)
{
    content.Write("settings.yaml", "AES_KEY: 0123456789abcdef");
    Launch();
    // Loaded after the launch and before the records, which are to be written with this key.
    GameSettings::Get().Load(content.Path() / "settings.yaml");
    LoadRecords();
    EXPECT_THAT(SaveDataMgr::AesDecrypt(data.Read("Save/MealData.json").substr(1), "0123456789abcdef"),
                testing::Optional(HasSubstr("finishDinner")));

    content.Write("settings.yaml", "AES_KEY: short");
    // AES-128 needs a key of 16 bytes, so a shorter one is refused as the settings load, before
    // any record is written with it.
    EXPECT_THROW(GameSettings::Get().Load(content.Path() / "settings.yaml"), DataError);
}

} // namespace
