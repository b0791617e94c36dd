/*
 * Loads the sign-in rewards into a map keyed by day; a filled map makes later Init calls return at
 * once.
 */
#include "game/progression/SigninManager.h"

#include "game/data/CsvTable.h"

REGISTER_COMPONENT(SigninManager);

void SigninManager::Init()
{
    if (!config.empty())
        return;
    for (const CsvRow& row : CsvTable::Load(SIGNIN_PATH, 2)) {
        const SigninConfig reward{row.Int(0), row.Get<GameRewardType>(1), row.Text(2)};
        if (!config.Insert(reward.day, reward))
            row.Fail(0, "this day has a reward already");
    }
}
