/*
 * Reads each epoch's missions and rewards from tables, and moves the player into the next epoch.
 * Init fills the two maps, from which the getters answer, and the flat list of miracles, which the
 * two refresh methods read by war level. EnterNewEpoch asks the gate first, then books the surplus
 * against the old epoch, raises the epoch, clears the counts and saves, and only then tells the
 * main screen, guide and clues.
 */
#include "game/progression/MainMissionManager.h"

#include "engine/base/Log.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/data/CsvTable.h"
#include "game/data/MainMissionData.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/EquipmentManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/guide/GuideManager.h"
#include "game/progression/ClueManager.h"
#include "game/progression/MainMissionUtils.h"
#include "game/ui/UIMgr.h"

namespace {

// Line one names the mission types, and line two is passed over unread.
constexpr int headerLines = 2;

int OrCurrent(int epoch)
{
    return epoch == -1 ? PlayerData::Get().epoch : epoch;
}

// The cell of UnlockMiricle is the count, a hyphen and the ids: "4-1 2 3 4".
MainMissionConfig ReadMission(MainMissionType type, const CsvRow& row, size_t column)
{
    if (type != MainMissionType::UnlockMiricle)
        return {type, row.Int(column), {}};
    // "4-1 2 3 4" splits into "4" and "1 2 3 4". A cell with no hyphen, or with two, leaves the
    // count empty and fails. Fail has to throw, since the count is dereferenced right after.
    const std::vector<std::string_view> halves = Split(row.Text(column), '-');
    const std::optional<int> count = halves.size() == 2 ? ParseNumber<int>(halves[0]) : std::nullopt;
    if (!count)
        row.Fail(column, "must be a count, a hyphen and the ids of miracles");
    MainMissionConfig mission{type, *count, Utils::GetArrayFromCsv_Int(halves[1])};
    // Spare ids are accepted, but "4-1 2 3" is refused, with three ids for a count of four.
    if (std::ssize(mission.miracleId) < *count)
        row.Fail(column, "lists fewer miracles than it asks for");
    return mission;
}

// Expects the epoch just entered. Only 2, 3 and 4 have goals, and epoch 2 alone also moves the
// guide on.
void ReachEpochGoals(int epoch)
{
    ClueManager& clues = ClueManager::Instance();
    if (epoch == 2) {
        GuideManager::Instance().ReachCondition(GuideCondition::ReachEpoch2);
        clues.ReachCondition(ClueType::EnterToEpoch2);
    } else if (epoch == 3) {
        clues.ReachCondition(ClueType::EnterToEpoch3);
    } else if (epoch == 4) {
        clues.ReachCondition(ClueType::EnterToEpoch4);
    }
}

} // namespace

void MainMissionManager::Init()
{
    // A filled map means that the tables are read. Reading them again would meet every epoch a
    // second time and fail.
    if (!mmConfig.empty())
        return;
    ReadMissions();
    for (const CsvRow& row : CsvTable::Load("Config/MainMission/MainMissionReward", headerLines))
        mmRewardConfig.Insert(row.Int(0), {row.Double(1), row.Int(2)});
}

void MainMissionManager::ReadMissions()
{
    const bool isVariantB = GameManager::Instance().numerical_abConfig == GameManager::NUMERICAL_B;
    const std::string path = isVariantB ? "Config/MainMission/MainMission_B" : "Config/MainMission/MainMission";
    // The same table is loaded with nothing skipped, just to get at its first line for the column
    // names.
    const std::vector<CsvRow> lines = CsvTable::Load(path, 0);
    for (const CsvRow& row : CsvTable::Load(path, headerLines)) {
        const CsvRow& header = lines.front();
        // This must come before the lookup by brackets below, which creates the entry and would
        // make every row look like a duplicate.
        if (mmConfig.Find(row.Int(0)))
            row.Fail(0, "this epoch has a row already");
        std::vector<MainMissionConfig>& missions = mmConfig[row.Int(0)];
        // Column 0 holds the epoch. Each further column is one mission, whose type is the column's
        // heading.
        for (size_t column = 1; column < header.size(); ++column) {
            const auto& mission = missions.emplace_back(ReadMission(header.Get<MainMissionType>(column), row, column));
            // The ids are appended in the order of rows and columns, and that order is what ties a
            // miracle to its war level. Moving a row in the table moves its miracles to other
            // levels.
            miracleId.insert(miracleId.end(), mission.miracleId.begin(), mission.miracleId.end());
        }
    }
}

std::span<const MainMissionConfig> MainMissionManager::GetMMConfig(int epoch) const
{
    if (const auto* missions = mmConfig.Find(OrCurrent(epoch)))
        return *missions;
    Log::Warning("没有当前时代的主线任务配置：{}", OrCurrent(epoch));
    return {};
}

const MMRewardConfig* MainMissionManager::GetMMRewardConfig(int epoch) const
{
    const MMRewardConfig* reward = mmRewardConfig.Find(OrCurrent(epoch));
    if (!reward)
        Log::Warning("没有当前时代的主线任务奖励配置：{}", OrCurrent(epoch));
    return reward;
}

bool MainMissionManager::CheckNextEpochOpen() const
{
    // With openEpochLevel at 5, a player in epoch 4 may go on, and one in epoch 5 gets the popup.
    if (PlayerData::Get().epoch < Config::Get().openEpochLevel)
        return true;
    Utils::ShowPopups(Word("新的时代还在建设中，敬请期待"), 2, false);
    return false;
}

void MainMissionManager::EnterNewEpoch()
{
    if (!CheckNextEpochOpen())
        return;
    // The surplus is measured against what the player's present epoch asks, so it has to be taken
    // before the epoch rises. The counts are cleared only after they have been used here.
    SaveExtraCount();
    PlayerData::Get().EnterNewEpoch();
    ResetMainMissionData();
    GameManager::Save();

    if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
        main->RefreshTotalProgress();
    const int epoch = PlayerData::Get().epoch;
    ReachEpochGoals(epoch);
    Counter::OnLevelUp(LevelUp::age, epoch, epoch, epoch - 1, 1);
}

void MainMissionManager::SaveExtraCount()
{
    // A mission that the epoch lacks answers -1, which would add one to the surplus. Held at 0, it
    // lets the whole count carry over.
    const auto asked = [](MainMissionType type) { return std::max(MainMissionUtils::GetTotalReachCount(type), 0); };
    MainMissionData& record = MainMissionData::Get();
    // With 7 counted and 5 asked, 2 are carried over. If the next epoch also asks 5 and only 3 are
    // counted, the sum is 2 + (3 - 5) = 0: the difference may be negative, and uses up the earlier
    // surplus.
    record.extraTechCount += record.techCount - asked(MainMissionType::Tech);
    record.extraRevolutionCount += record.revolutionCount - asked(MainMissionType::RevolutionCount);
    record.extraUnlockMiracleCount += record.unlockMiracleCount - asked(MainMissionType::UnlockMiricle);
}

void MainMissionManager::ResetMainMissionData()
{
    MainMissionData& record = MainMissionData::Get();
    record.techCount = record.revolutionCount = record.unlockMiracleCount = 0;
}

void MainMissionManager::GotoUI(MainMissionType type)
{
    UIMgr::Instance().CloseUI("UI_MainMission", false);
    GoTo(MainMissionUtils::PlaceOf(type));
}

std::span<const int> MainMissionManager::MiraclesOfFirstLevels(int levels) const
{
    // The clamp gives an empty span for a level count of zero or less, and the whole list for one
    // beyond its end.
    return std::span(miracleId).first(std::clamp(levels, 0, int(miracleId.size())));
}

void MainMissionManager::RefreshMiracle()
{
    // The current war level is not passed yet, hence the minus one: at level 4, the miracles of
    // the first three are unlocked.
    for (const int id : MiraclesOfFirstLevels(WarData::Get().curWarLevel - 1))
        EquipmentManager::Instance().UnlockEquipment(id);
}

void MainMissionManager::RefreshMiracleData()
{
    const EquipmentManager& miracles = EquipmentManager::Instance();
    const int levelsPassed = WarData::Get().curWarLevel - 1;
    for (const int id : MiraclesOfFirstLevels(std::min(levelsPassed, Config::Get().openWarLevel)))
        if (!miracles.hasGainEquip(id) && !miracles.hasActivateEquip(id))
            PlayerData::Get().unlockEquipDic.push_back(id);
    // The count starts over every four levels: 9 passed leave 1, and 8 leave 0.
    MainMissionData::Get().unlockMiracleCount = levelsPassed % miraclesPerEpoch;
    GameManager::Save();
}
