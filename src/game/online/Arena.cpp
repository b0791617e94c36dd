/*
 * Turns what the arena's server sends into what its panels can show or fight with: armies are
 * parsed and checked, names become readable labels, and tickets from three sources become one
 * count. Nothing is kept here between calls; the shared data and managers are read anew. ShowName
 * builds on ShownName, and FormationOf leaves the judging of an army to GroupSerializeData.
 */
#include "game/online/Arena.h"

#include "engine/ui/Text.h"
#include "game/cards/CardEffectManager.h"
#include "game/core/Counter.h"
#include "game/core/EasyObjectPool.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ArenaData.h"
#include "game/ui/TipManager.h"
#include "protocol/ArenaRecords.h"
#include "protocol/ServerNames.h"

#include <ranges>

namespace Arena {

std::optional<GroupSerializeData> FormationOf(std::string_view detail)
{
    if (detail.empty())
        return std::nullopt;
    // Readable JSON is not enough: a snapshot that parses but fails IsFormation is dropped too, so
    // callers have one empty result to handle.
    std::optional<GroupSerializeData> formation = GroupSerializeData::FromJson(detail);
    if (formation && !formation->IsFormation())
        formation.reset();
    return formation;
}

std::string_view CodeOf(std::string_view arenaId)
{
    // "a:b:7" gives "7", and an id without a colon comes back whole. The result is a view into the
    // caller's text, which must outlive it.
    const size_t colon = arenaId.rfind(':');
    return colon == std::string_view::npos ? arenaId : arenaId.substr(colon + 1);
}

std::string ShownName(std::string_view name)
{
    if (ServerNames::IsRabbit(name))
        return Word(ServerNames::madeNameWord, std::string(ServerNames::RabbitCode(name)));
    if (!ServerNames::IsRobot(name))
        return std::string(name);
    // A robot that the tools added under a name of their own has no words, and shows that name.
    return LocalizationHelper::HasWord(name) ? LocalizationHelper::GetWord(name)
                                             : std::string(ServerNames::RobotId(name));
}

void ShowName(Text& label, std::string_view name)
{
    label.SetRich(false);
    label.SetText(ShownName(name));
    // The tag is written in both cases, so a label that is used again for a made name loses the
    // mark of a typed one.
    label.GetNode().tag = ServerNames::IsMade(name) ? "" : "Unlocalised";
}

void ReturnRows(Node& list)
{
    // The loop walks its own copy of the list, which stays whole while rows go back to the pool.
    // Inactive rows are passed over.
    const std::vector<Ref<Node>> rows = list.Children();
    for (const Ref<Node>& row : rows | std::views::reverse)
        if (row->IsActive())
            EasyObjectPool::Instance().ReturnObjectToPool(*row);
}

void ReportActivity(JsonValue reward, std::string_view stage)
{
    Counter::onEventV3("brisko_game_activity", {{"activitytype", "竞技场"},
                                                {"actid", ArenaData::Get().arenaUserId},
                                                {"actname", "竞技场"},
                                                {"actresult", 1},
                                                {"actreward", std::move(reward)},
                                                {"actStage", stage}});
}

void TellUnusable()
{
    TipManager::Instance().ShowNotification(Word("网络请求失败"));
}

int ShownTickets(const RegisterBody& user)
{
    const ArenaData& arena = ArenaData::Get();
    const int more = CardEffectManager::Instance().getArenaMoreTicket();
    // With 3 extra tickets and 1 used, 2 are left; with 5 used, 0 rather than -2. The upper bound
    // is held at 0 or more because std::clamp needs its bounds in order.
    const int moreLeft = std::clamp(more - arena.MoreTicketUseCount, 0, std::max(more, 0));
    return moreLeft + user.arenaTicket + arena.TicketGetCount;
}

} // namespace Arena
