#pragma once

#include "engine/base/Event.h"
#include "engine/platform/Files.h"
#include "game/core/Singleton.h"
#include "game/data/SaveVersion.h"

#include <map>
#include <span>

// Keeps the records in enciphered files: the live set in "Save/", and in "BackUp/" the set as it last loaded well. A
// file is always replaced whole, and a set of them together, so a kill at any moment leaves a set that loads and that
// is of one moment. A file that cannot be read or written
// throws FileError, and one that makes no sense throws DataError.
class SaveDataMgr : public Singleton<SaveDataMgr> {
public:
    using Path = Files::Path;
    using VersionCallback = std::function<void(const std::string& oldVersion, const std::string& newVersion)>;

    static constexpr std::string_view SAVE_DATA_VERSION = "1.1.6";
    static constexpr std::string_view SAVEPATH = "Save", BACKUPPATH = "BackUp", BACKUP_EXTENSION = ".backup";

    static Path FILEPATH(std::string_view name) { return Files::DataFolder() / SAVEPATH / name; }
    static Path BACKUPFILEPATH(std::string_view name) { return Files::DataFolder() / BACKUPPATH / name; }

    // The one record of this class, read on the first call. Without a file it is a new player's, and written at once,
    // unless the backup holds it: then the live set has lost it, which throws DataError as a damaged file does.
    template <class T>
    T& LoadPlayerData()
    {
        if (T* cached = FindCached<T>())
            return *cached;
        const Path file = FILEPATH(T::fileName);
        if (Files::Exists(file))
            return Cache(Decode<T>(Files::Read(file)));
        RefuseLost(T::fileName);
        return LoadPlayerData<T>({});
    }
    // The same from a stored text in place of the file, which it then replaces. The empty text means a new player.
    template <class T>
    T& LoadPlayerData(std::string_view stored)
    {
        if (T* cached = FindCached<T>())
            return *cached;
        T& record = Cache(stored.empty() ? SaveJsonData::GetDefault<T>() : Decode<T>(stored));
        record.isFirstLoad |= stored.empty();
        Guarded("saving", [&] { SavePlayerData(record); });
        return record;
    }

    // Runs `loadRecords` and refreshes the backup. When loading fails it restores the backup and runs it again, and
    // when that is no good either it sets both aside and starts afresh. It throws only when the disk does not let it,
    // and so when the live folder cannot be made.
    void LoadWithFallback(const Action& loadRecords);
    // Where the files went when this run had to start afresh, which the player is to be told. Otherwise none.
    const std::optional<Path>& LostSaveFolder() const { return lostSaveFolder; }
    // Where the damaged live set went when this run restored the backup, which the player is to be told. Otherwise
    // none.
    const std::optional<Path>& DamagedSaveFolder() const { return damagedSaveFolder; }
    // True once for each run of failed writes to the live folder, at its first; a save set that writes all it was
    // given ends the run.
    bool TakeUntoldFailure() { return std::exchange(failureUntold, false); }

    // Does nothing when the file already holds this text.
    void SavePlayerData(const SaveJsonData& data);
    // Writes the records whose text changed so that a kill at any moment leaves either all of them new or all old:
    // each goes first under a staged name, then a mark says that the set is whole, and only then do they take their
    // places. A start finishes a set that has its mark, and drops one that has not.
    void SaveSet(std::span<const SaveJsonData* const> records);
    // What a start does with a set that a kill interrupted. Throws FileError when the disk does not let it.
    static void FinishInterruptedSet();
    static void SavePlayerData(const Path& rootPath, const SaveJsonData& data, std::string_view extension);
    // What the record's file would hold.
    static std::string GetHandlePlayerData(const SaveJsonData& data);
    // Both answer none for the empty text, and AesDecrypt also for a damaged one.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key);
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key);

    // These two log what went wrong and answer false. Restoring keeps the live set in a dated folder.
    bool BackUp();
    bool LoadBackUp();
    // Nothing is written from then on until a record is loaded again, so quitting does not bring the files back.
    static void ClearSaveJsonDataRealTime(bool containBackUp);

    const SaveVersion& GetVersion();
    void InitSaveVersion();
    // Calls back when the stored version is not the current one, and then stores the current one.
    void JudgeSaveVersionChange(const VersionCallback& onSaveVersionChangeCB);
    // False when either text is no version.
    static bool VersionLessThan(std::string_view version, std::string_view reference);

private:
    template <class T>
    T* FindCached() const
    {
        for (const auto& record : saveDataDic)
            if (T* match = dynamic_cast<T*>(record.get()))
                return match;
        return nullptr;
    }
    template <class T>
    T& Cache(std::unique_ptr<T> record)
    {
        T::Loaded() = record.get();
        isCleared = false;
        return static_cast<T&>(*saveDataDic.emplace_back(std::move(record)));
    }
    template <class T>
    static std::unique_ptr<T> Decode(std::string_view stored)
    {
        auto record = std::make_unique<T>();
        DecodeInto(*record, stored);
        return record;
    }

    void Init() override;
    static void RefuseLost(std::string_view name);
    static void DecodeInto(SaveJsonData& record, std::string_view stored);
    void WriteSet(std::span<const SaveJsonData* const> records);
    void NoteFailure();
    static std::optional<std::string> ReadStoredVersion();
    void EmptyCache();
    void WriteBackUp();
    void RequireWholeLiveSet() const;
    void RestoreBackUp(const Path& aside);
    void StartAfresh(const Path& aside);

    // In the order loaded.
    std::vector<std::unique_ptr<SaveJsonData>> saveDataDic;
    // Records that left the cache stay until the run ends, because features may still hold them.
    std::vector<std::unique_ptr<SaveJsonData>> retired;
    // The JSON last written, by file name.
    std::map<std::string_view, std::string> written;
    std::unique_ptr<SaveVersion> curVersionFile;
    std::optional<Path> lostSaveFolder, damagedSaveFolder;
    bool isCleared = false;
    // From a failed write to the live folder until a save set succeeds; and until the player has been told of it.
    bool failing = false, failureUntold = false;
};
