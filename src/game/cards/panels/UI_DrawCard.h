#pragma once

#include "game/ui/UIBase.h"

class GiantCard;
class OpacityGroup;
class UI_2DEffect;
class UI_Card;

// The back of a dealt card, which glitters until it is tapped.
class UI_CardBack : public Component {
public:
    void Fields(FieldList& fields) override;

    void PlayEffect();
    void StopEffect();

    Ref<Node> unTurnover_ps;
    Ref<Button> card_btn;
};

// The face of a dealt card. A new giant is marked and can be looked at; a duplicate shows the points that it paid.
class UI_CardFront : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh(const std::string& giantId, bool isNew);
    static void OnDrawCardButtonDown(const std::string& giantId);

    Ref<GiantCard> card;
    Ref<Node> mask_go, newGiantSign_go;
    Ref<Button> card_btn;
    Ref<Text> transPoint_txt;
    Ref<OpacityGroup> mask_cg;
    bool openFade = false;

private:
    void LateUpdate() override;

    Ref<Image> glow;
    // From R to SSSR.
    std::vector<Color> glowColors;
    float waitTimer = 0;
    bool fadingIn = true;
};

// One card of a draw. It flies in face down with its giant owned already, or that giant's duplicate points paid, so
// that a kill keeps what the draw cost. Its first tap turns it, and only then does it show what it holds: the card
// turned first among those of one new giant shows the giant new, with the red points, the report and the free advert
// that come with it, and the others show its duplicate points.
class UI_DrawCard : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetCardGiantId(const std::string& giantId);
    void PlayDrawCardAni(int index);
    // Shows another giant on a card that is already turned.
    void RefreshCard(const std::string& giantId, bool isNew);

    std::string CurGiantId;
    // Whether it shows its giant new, known from the tap on, a second before it counts as turned.
    bool isNewCard = false, isTapped = false, isTurnover = false, canClick = false;
    Ref<UI_CardFront> front;
    Ref<UI_CardBack> back;

private:
    void OnCreate() override;
    void OnBackTapped();
    void PlayRarityEffect();
    Routine Turnover();
    UI_Card& Page() const;

    Ref<Node> startPos;
    std::vector<Ref<Node>> endPos;
    Ref<UI_2DEffect> effect_sr, effect_ssr, effect_sssr;
    // Shown when an SSSR is turned.
    Ref<Node> fanfare;
};
