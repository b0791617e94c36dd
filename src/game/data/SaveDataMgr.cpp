#include "game/data/SaveDataMgr.h"

#include "engine/base/Strings.h"
#include "engine/platform/Cipher.h"
#include "game/core/GameSettings.h"

#include <array>

namespace {

// A file is one flag character and then JSON, which this flag says is enciphered.
constexpr char encipheredFlag = '1';

// A record of a set waits under its name and this ending until the set is whole, which the mark says.
constexpr std::string_view stagedEnding = ".next", setMark = "Set.mark";

Files::Path Staged(std::string_view name)
{
    return SaveDataMgr::FILEPATH(name).concat(stagedEnding);
}

std::string Encode(std::string_view json)
{
    return encipheredFlag + SaveDataMgr::AesEncrypt(json, GameSettings::Get().AES_KEY).value();
}

std::optional<std::array<int, 3>> ParseVersion(std::string_view text)
{
    const auto pieces = Split(text, '.');
    std::array<int, 3> version;
    for (size_t i = 0; i < version.size(); ++i) {
        const auto number = i < pieces.size() ? ParseNumber<int>(pieces[i]) : std::nullopt;
        if (!number)
            return std::nullopt;
        version[i] = *number;
    }
    return version;
}

} // namespace

void SaveDataMgr::Init()
{
    // Something else in its place is the loading's to deal with.
    Guarded("saving", [] {
        if (const Path live = Files::DataFolder() / SAVEPATH; !Files::Exists(live))
            Files::MakeFolder(live);
    });
}

void SaveDataMgr::RefuseLost(std::string_view name)
{
    if (Files::Exists(BACKUPFILEPATH(name)))
        throw DataError(fmt::format("{}: is missing from the save, though its backup holds it", name));
}

void SaveDataMgr::NoteFailure()
{
    failureUntold |= !failing;
    failing = true;
}

void SaveDataMgr::SavePlayerData(const SaveJsonData& data)
{
    std::string json = ToJson(data);
    std::string& last = written[data.GetFileName()];
    if (isCleared || json == last)
        return;
    const Path file = FILEPATH(data.GetFileName());
    try {
        if (!Files::Exists(file.parent_path()))
            Files::MakeFolder(file.parent_path());
        Files::Write(file, Encode(json));
    } catch (const FileError&) {
        NoteFailure();
        throw;
    }
    last = std::move(json);
}

void SaveDataMgr::SaveSet(std::span<const SaveJsonData* const> records)
{
    if (isCleared)
        return;
    try {
        WriteSet(records);
    } catch (const FileError&) {
        NoteFailure();
        throw;
    }
    // The records of a save that failed stay changed until they are written, so this one wrote them too.
    failing = false;
}

void SaveDataMgr::WriteSet(std::span<const SaveJsonData* const> records)
{
    std::vector<std::pair<std::string_view, std::string>> changed;
    for (const SaveJsonData* record : records)
        if (std::string json = ToJson(*record); json != written[record->GetFileName()])
            changed.emplace_back(record->GetFileName(), std::move(json));
    if (changed.empty())
        return;
    if (!Files::Exists(FILEPATH("")))
        Files::MakeFolder(FILEPATH(""));
    // One file is replaced in one step anyway, and most saves change one record.
    if (changed.size() == 1) {
        auto& [name, json] = changed.front();
        Files::Write(FILEPATH(name), Encode(json));
        written[name] = std::move(json);
        return;
    }

    // A set that failed half-way through taking its places goes first.
    if (Files::Exists(FILEPATH(setMark)))
        FinishInterruptedSet();
    std::string names;
    for (const auto& [name, json] : changed) {
        Files::Write(Staged(name), Encode(json));
        names.append(name).push_back('\n');
    }
    Files::Write(FILEPATH(setMark), names);
    for (const auto& [name, json] : changed)
        Files::Rename(Staged(name), FILEPATH(name));
    Files::Remove(FILEPATH(setMark));
    for (auto& [name, json] : changed)
        written[name] = std::move(json);
}

void SaveDataMgr::FinishInterruptedSet()
{
    const Path mark = FILEPATH(setMark);
    if (Files::Exists(mark)) {
        const std::string names = Files::Read(mark);
        // The mark names records of this folder, and nothing else.
        for (const std::string_view name : Split(names, '\n'))
            if (name.ends_with(".json") && name.find('/') == std::string_view::npos && Files::Exists(Staged(name)))
                Files::Rename(Staged(name), FILEPATH(name));
        Files::Remove(mark);
    }
    // Without its mark, a set was cut short before it was whole.
    if (Files::Exists(FILEPATH("")))
        for (const std::string& name : Files::List(FILEPATH("")))
            if (name.ends_with(stagedEnding))
                Files::Remove(FILEPATH(name));
}

void SaveDataMgr::SavePlayerData(const Path& rootPath, const SaveJsonData& data, std::string_view extension)
{
    Files::MakeFolder(rootPath);
    Files::Write((rootPath / data.GetFileName()).concat(extension), GetHandlePlayerData(data), Durability::Synced);
}

std::string SaveDataMgr::GetHandlePlayerData(const SaveJsonData& data)
{
    return Encode(ToJson(data));
}

std::optional<std::string> SaveDataMgr::AesEncrypt(std::string_view str, std::string_view key)
{
    return str.empty() ? std::nullopt : std::optional(Cipher::ToBase64(Cipher::Encrypt(str, key)));
}

std::optional<std::string> SaveDataMgr::AesDecrypt(std::string_view str, std::string_view key)
{
    const auto bytes = str.empty() ? std::nullopt : Cipher::FromBase64(str);
    return bytes ? Cipher::Decrypt(*bytes, key) : std::nullopt;
}

void SaveDataMgr::DecodeInto(SaveJsonData& record, std::string_view stored)
{
    const std::string file(record.GetFileName());
    if (stored.empty())
        throw DataError(file + ": is empty");
    const std::string_view payload = stored.substr(1);
    const auto json = stored.front() == encipheredFlag ? AesDecrypt(payload, GameSettings::Get().AES_KEY)
                                                       : std::optional<std::string>(payload);
    if (!json)
        throw DataError(file + ": cannot be deciphered");

    const Value value = Value::ParseJson(*json, file);
    if (!value.IsMap())
        throw DataError(file + ": holds no record");
    ReadContext context{.strict = false};
    FieldsOf(record).Read(value, context);
    record.Validate();
}

void SaveDataMgr::EmptyCache()
{
    std::ranges::move(saveDataDic, std::back_inserter(retired));
    saveDataDic.clear();
    written.clear();
}

void SaveDataMgr::ClearSaveJsonDataRealTime(bool containBackUp)
{
    SaveDataMgr& saves = Instance();
    saves.EmptyCache();
    saves.isCleared = true;
    // The backup goes first: a live set cut short by a kill while the backup is still there would bring it back.
    if (containBackUp)
        Files::Remove(Files::DataFolder() / BACKUPPATH);
    Files::Remove(Files::DataFolder() / SAVEPATH);
}

// None when the file is missing. One that is damaged tells nothing, and is replaced by the current version.
std::optional<std::string> SaveDataMgr::ReadStoredVersion()
{
    const Path file = FILEPATH(SaveVersion::fileName);
    if (!Files::Exists(file))
        return std::nullopt;
    try {
        return Decode<SaveVersion>(Files::Read(file))->saveDataVersion;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        Instance().InitSaveVersion();
        return std::string(SAVE_DATA_VERSION);
    }
}

const SaveVersion& SaveDataMgr::GetVersion()
{
    if (!curVersionFile) {
        std::string version = ReadStoredVersion().value_or(std::string(SAVE_DATA_VERSION));
        curVersionFile = std::make_unique<SaveVersion>();
        curVersionFile->saveDataVersion = std::move(version);
    }
    return *curVersionFile;
}

void SaveDataMgr::InitSaveVersion()
{
    SaveVersion version;
    version.saveDataVersion = SAVE_DATA_VERSION;
    written.erase(SaveVersion::fileName);
    SavePlayerData(version);
}

void SaveDataMgr::JudgeSaveVersionChange(const VersionCallback& onSaveVersionChangeCB)
{
    const std::string stored = ReadStoredVersion().value_or(SaveJsonData::GetDefault<SaveVersion>()->saveDataVersion);
    if (stored == SAVE_DATA_VERSION)
        return;
    onSaveVersionChangeCB(stored, std::string(SAVE_DATA_VERSION));
    InitSaveVersion();
}

// Compared as numbers, component by component from the first, so that 1.0.9 is older than 1.1.6. A rule that wanted
// every component of the reference at least as large would count 1.0.9 as no older than 1.1.6, and its save would
// miss the steps that bring a save of before 1.1.0 or 1.1.6 up to date.
bool SaveDataMgr::VersionLessThan(std::string_view version, std::string_view reference)
{
    const auto first = ParseVersion(version), second = ParseVersion(reference);
    return first && second && *first < *second;
}
