// The backup set: refreshing it, restoring it, and what to do when neither set loads.

#include "engine/platform/Clock.h"
#include "game/data/SaveDataMgr.h"

namespace {

using Path = Files::Path;

Path LiveFolder()
{
    return Files::DataFolder() / SaveDataMgr::SAVEPATH;
}

Path BackUpFolder()
{
    return Files::DataFolder() / SaveDataMgr::BACKUPPATH;
}

std::vector<std::string> BackedUpFiles()
{
    std::vector<std::string> names;
    if (Files::Exists(BackUpFolder()))
        names = Files::List(BackUpFolder());
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".json"); });
    return names;
}

// A dated name, not yet taken, for a folder that is to hold damaged files.
Path NewAsideFolder()
{
    const std::string name = "Damaged-" + Clock::DeviceNow().ToString("yyyy-MM-dd-HHmmss");
    Path folder = Files::DataFolder() / name;
    for (int number = 2; Files::Exists(folder); ++number)
        folder = Files::DataFolder() / fmt::format("{}-{}", name, number);
    return folder;
}

// Makes the live folder when it is missing; one that cannot be made throws FileError. Something else in its place is
// a damaged save, whatever it holds.
void PrepareLiveFolder()
{
    if (!Files::Exists(LiveFolder()))
        Files::MakeFolder(LiveFolder());
    else if (!Files::IsFolder(LiveFolder()))
        throw DataError(LiveFolder().string() + ": is no folder");
}

bool Succeeds(const Action& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

} // namespace

void SaveDataMgr::LoadWithFallback(const Action& loadRecords)
{
    try {
        FinishInterruptedSet();
        PrepareLiveFolder();
        loadRecords();
        if (!BackUp())
            Log::Error("存档备份失败！");
        return;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    } catch (const FileError& error) {
        // A disk that fails now says nothing about the save, which is not given up for that.
        if (BackedUpFiles().empty())
            throw;
        Log::Error("{}", error.what());
    }

    const Path aside = NewAsideFolder();
    try {
        RestoreBackUp(aside);
        Log::Warning("因加载当前存档失败,加载了本地的备份存档!");
        damagedSaveFolder = aside;
        loadRecords();
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        Log::Error("加载备份存档失败！");
        damagedSaveFolder.reset();
        StartAfresh(aside);
        PrepareLiveFolder();
        loadRecords();
    }
}

bool SaveDataMgr::BackUp()
{
    return Succeeds([this] { WriteBackUp(); });
}

// A record that could not be written to the live folder as it loaded is not backed up: the live set would lack what
// the backup holds, and the next start would take that for damage.
void SaveDataMgr::RequireWholeLiveSet() const
{
    for (const auto& record : saveDataDic)
        if (!Files::Exists(FILEPATH(record->GetFileName())))
            throw DataError(
                fmt::format("{}: is not in the save, so the backup stays as it was", record->GetFileName()));
}

// Every record is on the disk before the first takes its place, so a full disk does not leave a set of mixed age.
void SaveDataMgr::WriteBackUp()
{
    RequireWholeLiveSet();
    std::vector<const SaveJsonData*> records;
    for (const auto& record : saveDataDic)
        records.push_back(record.get());
    records.push_back(&GetVersion());
    std::erase_if(records, [](const SaveJsonData* record) {
        const Path file = BACKUPFILEPATH(record->GetFileName());
        return Files::Exists(file) && Files::Read(file) == GetHandlePlayerData(*record);
    });

    for (const SaveJsonData* record : records)
        SavePlayerData(BackUpFolder(), *record, BACKUP_EXTENSION);
    for (const SaveJsonData* record : records) {
        const Path file = BACKUPFILEPATH(record->GetFileName());
        const Durability durability = record == records.back() ? Durability::Synced : Durability::Cached;
        Files::Rename(Path(file).concat(BACKUP_EXTENSION), file, durability);
    }
}

bool SaveDataMgr::LoadBackUp()
{
    const bool restored = Succeeds([this] { RestoreBackUp(NewAsideFolder()); });
    if (!restored)
        Log::Error("加载备份存档失败！");
    return restored;
}

// The copy is made where the live set is to end up, and the two then change places in one step.
void SaveDataMgr::RestoreBackUp(const Path& aside)
{
    const std::vector<std::string> names = BackedUpFiles();
    if (names.empty())
        throw DataError("there is no backup of the save");

    const Path staged = aside / SAVEPATH;
    try {
        Files::MakeFolder(staged);
        for (const std::string& name : names)
            Files::Write(staged / name, Files::Read(BACKUPFILEPATH(name)), Durability::Synced);
        // A file in the live folder's place changes places with the copy just as a folder would.
        if (!Files::Exists(LiveFolder()))
            Files::MakeFolder(LiveFolder());
    } catch (const FileError&) {
        Succeeds([&] { Files::Remove(aside); });
        throw;
    }
    Files::SwapFolders(LiveFolder(), staged, Durability::Synced);
    EmptyCache();
}

void SaveDataMgr::StartAfresh(const Path& aside)
{
    Files::MakeFolder(aside);
    if (Files::Exists(BackUpFolder()))
        Files::Rename(BackUpFolder(), aside / BACKUPPATH);

    // After a restore the damaged live set is there already, and the live folder is a mere copy of the backup.
    const Path copy = aside / "Restored";
    Files::Rename(LiveFolder(), Files::Exists(aside / SAVEPATH) ? copy : aside / SAVEPATH, Durability::Synced);
    lostSaveFolder = aside;
    Succeeds([&] { Files::Remove(copy); });
    EmptyCache();
    curVersionFile.reset();
}
