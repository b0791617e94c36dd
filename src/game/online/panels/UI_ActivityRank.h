#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/UIBase.h"
#include "protocol/ActivityRecords.h"

class Image;

// One player in an activity's ranking. The three best wear a medal in place of their number.
class Item_ActivityRank : public Component {
public:
    void Fields(FieldList& fields) override;

    void Setup(const AcRankInfo& rankInfo);

    Ref<Image> TopRank, imgAvatar;
    Ref<Text> tvRank, tvName, tvPower;
    // For ranks 1, 2 and 3.
    std::vector<Sprite> TopSprites;
};

// The best players of the open world-boss activity, as the server ranks them, loaded each time it shows.
class UI_ActivityRank : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    void LoadRank();
    // The rows go back to their pool.
    void ClearContent();
    void InitRank(const std::vector<AcRankInfo>& bodyData);

    Ref<Node> Content;
    Ref<Button> btnClose;

private:
    void OnCreate() override;
};
