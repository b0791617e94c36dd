#pragma once

#include "game/battle/ReplyData.h"
#include "game/core/MonoSingleton.h"

// A developer's tool that records an arena battle and plays it back. With openCheatButton, H replays the last record.
class BattleRecorder : public MonoSingleton<BattleRecorder> {
public:
    // Samples a second.
    static constexpr float SAMPLE_RATE = 20;

    void BeginSample();
    const ReplyData& EndSample();

    // Loads the record's scene and builds both camps. The second plays in the scene as it is.
    void BeginReply(const ReplyData& record);
    void RealBeginReplay(const ReplyData& record);
    bool IsReplaying() const { return isReplay; }

private:
    void Update() override;
    void FixedUpdate() override;

    void Sample();
    void ReplayFrame();

    ReplyData recording, curReplayData;
    std::optional<ReplyData> curRe;
    float sampleTimer = 0, replayTimer = 0;
    int replayFrameIndex = 0;
    bool isSampling = false, isReplay = false;
};
