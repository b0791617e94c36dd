#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"

#include <memory>

// One part of the player's saved state, kept in a file of its own. A member's initial value is what it keeps when a
// stored file lacks it; a stored null reads as an empty text, list or map.
class SaveJsonData : public Object {
public:
    // The record that a new player starts with.
    template <std::derived_from<SaveJsonData> T>
    static std::unique_ptr<T> GetDefault()
    {
        auto record = std::make_unique<T>();
        static_cast<SaveJsonData&>(*record).SetDefaults();
        return record;
    }

    virtual std::string_view GetFileName() const = 0;
    void Fields(FieldList& fields);
    // Throws DataError when it holds a value with which the game cannot run.
    virtual void Validate() const {}

    // It was made for a new player.
    bool isFirstLoad = false;

protected:
    // In the order in which they are stored.
    virtual void RecordFields(FieldList& fields) = 0;
    // Sets what differs for a new player.
    virtual void SetDefaults() {}

    // For Validate.
    void Require(bool isSound, std::string_view field) const;
    void RequireWithin(int64_t value, int64_t min, int64_t max, std::string_view field) const;
    void RequireNumberText(std::string_view text, std::string_view field) const;
    void RequireTimeText(std::string_view text, std::string_view field) const;
};

// The base of the record T, through which every feature reaches it: `PlayerData::Get().diamond`.
template <class T>
class SaveRecord : public SaveJsonData {
public:
    // The record that was loaded for this run. Throws before there is one.
    static T& Get() { return *Loaded(); }
    static bool IsLoaded() { return bool(Loaded()); }

    std::string_view GetFileName() const override { return T::fileName; }

private:
    friend class SaveDataMgr;

    static Ref<T>& Loaded() { return Service<Ref<T>>(); }
};
