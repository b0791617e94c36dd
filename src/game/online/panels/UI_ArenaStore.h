#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/UIBase.h"
#include "protocol/ArenaConfig.h"

#include <functional>

class GiantCard;
class Image;

// A row of the arena's store: giant points, to buy again and again, or a giant, to buy once.
class ArenaStoreItem : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetUp(const ArenaStore& arenaStore);
    // Pays the row's price, the local points first and the rest from the server's, and once it is paid gives the row's
    // goods (Deliver). `cbk` hears whether it was paid, also when the store has closed in the meantime. What the server
    // is asked for is a claim (see ServerClaim): a kill or a lost answer leaves it to be asked again, and a new buy of
    // the row asks again for the one not yet heard.
    static void CostPoint(const ArenaStore& row, std::function<void(bool)> cbk);
    // The row's giant points, or its giant and the mark that it was bought. The gain saves.
    static void Deliver(const ArenaStore& row);
    // Asks again for the purchases whose answers were never heard; run at the start.
    static void AskAgain();
    static void OnGiantButtonDown(const std::string& giantId);

    Ref<Image> Avatar, Avatar_point;
    Ref<Text> tvName, tvDesc, tvCost;
    Ref<Button> btnBuy, giant_btn;
    Ref<Node> boughtPoint;
    Sprite weituBg, pointBg;

private:
    void BuyPoints();
    void BuyGiant(const std::string& giantId);
    void ShowBought();

    ArenaStore _store;
};

// Spends arena points on giant points and giants.
class UI_ArenaStore : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    void RefreshPoint();

    Ref<Button> btnClose;
    Ref<Text> tvPoint;
    Ref<Node> Content;
    Ref<ArenaStoreItem> ItemStore;
    int totalPoint = 0;
};

// The giant just bought from the arena's store.
class UI_ArenaCardDetail : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    void Refresh(const std::string& giantId);
    void OnCloseButtonDown();

    Ref<GiantCard> card;
    Ref<Text> des_txt, effectName_txt, effectDes_txt;
    Ref<Button> close_btn;

private:
    void OnCreate() override;
};
