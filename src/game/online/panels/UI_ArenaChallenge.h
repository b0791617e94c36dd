#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/ui/UIBase.h"
#include "protocol/ArenaRecords.h"
#include "protocol/PageResult.h"

class Image;
class ScrollView;

// A row of the arena's lists: a player's name, score, the average level of the army, and a challenge.
class ArenaRankItem : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetUpRank(const Rank& rank);
    void SetUpChallengeRank(const Rank& rank);
    void SetUpHistoryRank(const HistoryBody& body);
    // Usable exactly while the player has a ticket.
    void RefreshBattleState();

    Ref<Image> BackGround, Avatar;
    Ref<Text> Name, Power, Score;
    Ref<Button> btnBattle;
    Ref<Node> RankTime, Rank, RankTop;
    // The avatar, the name and the level, which take the rank's place in a row without one.
    Ref<Node> Player;
    std::vector<Sprite> topSprite;

private:
    void ShowFormation(std::string_view detail);
    void ShowRank(int rank);
    void ShowRankColumn(bool shown);
    void OfferBattle(bool shown, std::string enemyId, std::string detail);
    void OnBattleButtonDown(const std::string& enemyId, const std::string& detail);
};

ENUMERATION(ChallengePage, (ChallengeList, 0, "挑战列表"), (DefensiveList, 1, "防守记录"),
            (ChallengeHistory, 2, "记录"));

// The players just above and below the player, and the pages of the battles fought.
class UI_ArenaChallenge : public UIBase {
public:
    static constexpr int pageSize = 20;

    void Fields(FieldList& fields) override;
    void OnView() override;

    void InitRank(ChallengePage page, std::optional<RankBody> rankBody);
    void LoadDefensive(int page) { LoadHistory("arena/battleHistory/defenseHistory", page); }
    void LoadChallengeHistory(int page) { LoadHistory("arena/battleHistory", page); }
    void RefreshTicket();
    void RefreshBattleState();

    Ref<Text> tvTitle, tvTicket;
    Ref<Button> btnTicketAdd, btnRefresh, btnClose;
    Ref<Node> Content;
    Ref<ScrollView> scroll;

    ChallengePage curPage = ChallengePage::ChallengeHistory;
    int current = 1;
    std::vector<HistoryBody> challengeHistory;
    bool canLoad = false;
    float lastTimer = 0;

private:
    void OnCreate() override;
    void Update() override;
    void LoadHistory(std::string url, int page);
    void ClearRows();

    std::optional<RankBody> _body;
    // Only the answer to the latest request is shown.
    int requestSerial = 0;
};
