#pragma once

#include "game/data/Records.h"

// The records of a game past its first hours: all ten industries running at level 20, three war levels in, the
// tutorial behind it, so that every side button shows. Give it to Driver::Prepare.
inline void GrowWarren()
{
    WarData::Get().curWarLevel = 3;
    MainMissionData::Get().passLevelCount = 2;
    GuideData::Get().unlockCount = 10;
    PlayerData& player = PlayerData::Get();
    player.objectLevel.assign(10, 20);
    player.RecordUnlockState();
}
