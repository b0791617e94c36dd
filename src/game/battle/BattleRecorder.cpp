/*
 * Records both camps at a fixed rate and later drives soldiers from those frames. FixedUpdate
 * serves both jobs, each with its own flag and timer. BeginSample stores the starting groups,
 * Sample appends frames, and EndSample moves the finished record into curRe. BeginReply enters the
 * scene and spawns the groups, after which RealBeginReplay lets ReplayFrame apply one frame at a
 * time until none is left.
 */
#include "game/battle/BattleRecorder.h"

#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleManager.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/units/BaseSoldier.h"

#include <charconv>

namespace {

constexpr const char* noTarget = "null";

// What is beyond a period carries over.
bool IsSampleDue(float& timer)
{
    // At 20 samples a second the period is 0.05 s. With a fixed step of 0.02 s the third call
    // reaches 0.06, is due and leaves 0.01. One call reports one sample at most.
    constexpr float period = 1 / BattleRecorder::SAMPLE_RATE;
    timer += Time::fixedStep;
    if (timer < period)
        return false;
    timer -= period;
    return true;
}

// Soldiers are known by their sibling index alone, so a replay must spawn them in the same order.
// A target with index 2 under a parent with index 1 is written as "1_2".
std::vector<SoldierRecords> Record(const BattleManager::SoldierList& soldiers)
{
    std::vector<SoldierRecords> records;
    for (const Ref<BaseSoldier>& soldier : soldiers) {
        const Node& node = soldier->GetNode();
        const Node* target = soldier->curTarget ? &soldier->curTarget->GetNode() : nullptr;
        records.push_back(
            {node.SiblingIndex(), Utils::Vector3ToString(node.Position()),
             Utils::Vector3ToString(node.Rotation() * Vec3(0, 0, 1)), soldier->modelAnimator->StateName(),
             target ? fmt::format("{}_{}", target->Parent()->SiblingIndex(), target->SiblingIndex()) : noTarget});
    }
    return records;
}

// A camp has one group, and a target is always of the other camp.
Ref<BaseSoldier> FindTarget(BattleCamp askerCamp, std::string_view target)
{
    int index = -1;
    // Drops everything up to the underscore, so "1_2" is read as 2. Without an underscore the
    // whole text is read, and text that is no number leaves the index at -1.
    target.remove_prefix(target.find('_') + 1);
    std::from_chars(target.data(), target.data() + target.size(), index);
    return BattleManager::Instance().FindSoldierByGroupIndex(
        askerCamp == BattleCamp::PC ? BattleCamp::AI : BattleCamp::PC, index);
}

void Apply(BattleCamp camp, const std::vector<SoldierRecords>& records)
{
    for (const SoldierRecords& record : records) {
        const Ref<BaseSoldier> soldier = BattleManager::Instance().FindSoldierByGroupIndex(camp, record.selfIndex);
        if (!soldier)
            continue;
        soldier->GetNode().SetPosition(Utils::StringToVector3(record.postion));
        soldier->LookAt(Utils::StringToVector3(record.toward));
        if (record.target != noTarget)
            soldier->curTarget = FindTarget(camp, record.target);
        // Many frames in a row share a state, so a fade is asked for only when the state changes.
        if (!soldier->modelAnimator->IsInState(record.state)) {
            Log::Info("{}", record.state);
            soldier->modelAnimator->CrossFade(record.state);
        }
    }
}

} // namespace

void BattleRecorder::BeginSample()
{
    // A second call while sampling is ignored, which keeps the frames gathered so far.
    if (std::exchange(isSampling, true))
        return;
    const BattleManager& battle = BattleManager::Instance();
    sampleTimer = 0;
    recording = {battle.GetCurPC_GSData().value_or(GroupSerializeData()), battle.CurPVPEnemyData, {}};
    Log::Info("{}", recording.aiGroupSizeData.ToJson());
}

const ReplyData& BattleRecorder::EndSample()
{
    // Takes a last frame whatever the timer says, so the record ends on the present state. The
    // returned reference is to curRe, which the next EndSample replaces.
    Sample();
    isSampling = false;
    return curRe.emplace(std::exchange(recording, {}));
}

void BattleRecorder::Sample()
{
    const BattleManager& battle = BattleManager::Instance();
    recording.frames.push_back(
        {recording.GetFrameCount() + 1, Record(battle.pcTotalSoldiers), Record(battle.aiTotalSoldiers)});
}

void BattleRecorder::BeginReply(const ReplyData& record)
{
    if (isReplay)
        return;
    // Holds its own copy of the record, as the caller's may be gone once the scene has loaded. The
    // groups are spawned before the replay starts because Apply looks soldiers up by index.
    const auto loaded = [this, record] {
        BattleManager& battle = BattleManager::Instance();
        battle.GenerateSoldiersByGroupData(BattleCamp::AI, record.aiGroupSizeData);
        battle.GenerateSoldiersByGroupData(BattleCamp::PC, record.pcGroupSizeData);
        RealBeginReplay(record);
    };
    BattleManager::Instance().EnterReplay(record.aiGroupSizeData.hostScene, WhileAlive(this, loaded));
}

void BattleRecorder::RealBeginReplay(const ReplyData& record)
{
    isReplay = true;
    replayTimer = 0;
    replayFrameIndex = 0;
    curReplayData = record;
}

void BattleRecorder::ReplayFrame()
{
    const BattleFrame* frame = curReplayData.GetFrame(replayFrameIndex++);
    if (!frame || !BattleManager::Instance().GameSceneRoot()) {
        isReplay = false;
        Log::Info("回放结束");
        return;
    }
    Apply(BattleCamp::PC, frame->pcRecords);
    Apply(BattleCamp::AI, frame->aiRecords);
}

void BattleRecorder::Update()
{
    if (curRe && Config::Get().openCheatButton && Input::KeyPressed("H"))
        BeginReply(*curRe);
}

void BattleRecorder::FixedUpdate()
{
    if (isSampling && IsSampleDue(sampleTimer))
        Sample();
    if (isReplay && IsSampleDue(replayTimer))
        ReplayFrame();
}
