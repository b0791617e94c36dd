#pragma once

#include "game/online/GroupSerializeData.h"

struct SoldierRecords {
    void Fields(FieldList& fields) { FIELDS(selfIndex, postion, toward, state, target); }

    // Among the children of its group.
    int selfIndex = -1;
    // "x,y,z" twice, and the state of its animator.
    std::string postion, toward, state;
    // "null", or the index of the target's group and that of the target in it, joined by "_".
    std::string target;
};

struct BattleFrame {
    void Fields(FieldList& fields) { FIELDS(FrameIndex, pcRecords, aiRecords); }

    // From 1.
    int FrameIndex = -1;
    std::vector<SoldierRecords> pcRecords, aiRecords;
};

// A recorded battle: the two formations, and samples of everybody who lived.
struct ReplyData {
    void Fields(FieldList& fields) { FIELDS(pcGroupSizeData, aiGroupSizeData, frames); }

    int GetFrameCount() const { return int(frames.size()); }
    const BattleFrame* GetFrame(int index) const
    {
        return index >= 0 && index < GetFrameCount() ? &frames[index] : nullptr;
    }
    std::string ToJson() const { return ::ToJson(*this); }
    // Throws DataError for a text that is no record.
    static ReplyData FromJson(std::string_view json)
    {
        ReplyData record;
        ::FromJson(record, json);
        return record;
    }

    GroupSerializeData pcGroupSizeData, aiGroupSizeData;
    std::vector<BattleFrame> frames;
};
