/*
 * Keeps all keys in one JSON file and holds nothing in memory between calls. Each getter reads the
 * whole file, and each setter reads it, changes one entry and writes everything back, so the cost
 * of a call grows with the file.
 */
#include "engine/platform/KeyStore.h"

#include "engine/base/Fields.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Files.h"

namespace {

struct Stored {
    void Fields(FieldList& fields) { FIELDS(integers, texts); }

    OrderedMap<std::string, int> integers;
    OrderedMap<std::string, std::string> texts;
};

Files::Path FileOfKeys()
{
    return Files::DataFolder() / "keys.json";
}

// Before the first write there is no file, which gives an empty store, so that the getters answer
// with their fallbacks.
Stored Read()
{
    Stored stored;
    if (Files::Exists(FileOfKeys()))
        FromJson(stored, Files::Read(FileOfKeys()), FileOfKeys().string());
    return stored;
}

void Write(const Stored& stored)
{
    Files::MakeFolder(Files::DataFolder());
    Files::Write(FileOfKeys(), ToJson(stored));
}

} // namespace

// Only the whole number under this key changes; a text under the same key stays.
void KeyStore::SetInt(std::string_view key, int value)
{
    Stored stored = Read();
    stored.integers[std::string(key)] = value;
    Write(stored);
}

int KeyStore::GetInt(std::string_view key, int fallback)
{
    return Read().integers.ValueOr(key, fallback);
}

void KeyStore::SetString(std::string_view key, std::string_view value)
{
    Stored stored = Read();
    stored.texts[std::string(key)] = value;
    Write(stored);
}

std::string KeyStore::GetString(std::string_view key, std::string_view fallback)
{
    return Read().texts.ValueOr(key, std::string(fallback));
}

// True for a key of either kind, so GetInt may still give its fallback for a key that holds only a
// text.
bool KeyStore::HasKey(std::string_view key)
{
    const Stored stored = Read();
    return stored.integers.contains(key) || stored.texts.contains(key);
}

void KeyStore::DeleteAll()
{
    Files::Remove(FileOfKeys());
}
