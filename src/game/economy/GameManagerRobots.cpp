// The arena's robots, placed, listed and taken away by a developer.

#include "engine/base/Strings.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/MonoExtension.h"
#include "game/economy/GameManager.h"
#include "game/online/GroupSerializeData.h"
#include "game/ui/TipManager.h"
#include "protocol/ArenaRecords.h"

// Sends a robot to the arena's server, fetches the list of them and removes one by its id. Each
// method hands the outcome to its callback, which may be empty and is moved into the closure so
// that it lives until the answer comes. Only UploadRobot shows notices itself.
void GameManager::UploadRobot(const std::string& name, std::string_view score,
                              const GroupSerializeData& groupSerializeData, std::function<void(const std::string&)> cbk)
{
    // Blanks around the score are dropped. A score that still does not parse as an int ends here
    // with a notice and the callback, and nothing is sent.
    const std::optional<int> points = ParseNumber<int>(Trim(score));
    if (!points) {
        const std::string why = Word("机器人分数无效");
        TipManager::Instance().ShowNotification(why);
        if (cbk)
            cbk(why);
        return;
    }
    const JsonMap body{{"arenaPower", 0}, {"name", name}, {"score", *points}, {"detail", groupSerializeData.ToJson()}};
    MonoExtension::Post<NoData>(
        *this, "arena/robot/addRobot", body,
        [cbk = std::move(cbk)](const ResponseBody<NoData>& answer) {
            // Success reaches the callback as an empty string, a refusal as the message of the
            // answer.
            const std::string said = answer.IsSuccess() ? "" : answer.message;
            if (answer.IsSuccess())
                TipManager::Instance().ShowNotification(Word("机器人上传成功"));
            else if (!said.empty())
                TipManager::Instance().ShowNotification(said);
            if (cbk)
                cbk(said);
        },
        true, false);
}

void GameManager::GetAllRobot(std::function<void(const std::vector<RobotData>&)> cbk)
{
    MonoExtension::Get<std::vector<RobotData>>(
        *this, "arena/robot/getAllRobot", {},
        [cbk = std::move(cbk)](const ResponseBody<std::vector<RobotData>>& answer) {
            // An answer without data becomes an empty list, so the callback cannot tell it from an
            // arena without robots.
            if (cbk)
                cbk(answer.data ? *answer.data : std::vector<RobotData>{});
        });
}

void GameManager::RemoveRobot(const std::string& robotId, std::function<void(bool)> cbk)
{
    MonoExtension::Post<NoData>(
        *this, "arena/robot/removeRobot", {{"robotId", robotId}},
        [cbk = std::move(cbk)](const ResponseBody<NoData>& answer) {
            if (cbk)
                cbk(answer.IsSuccess());
        },
        true, false);
}
