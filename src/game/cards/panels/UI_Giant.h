#pragma once

#include "game/ui/UIBase.h"

class UI_Card;
class UI_GiantAddition;
class UI_GiantGroup;
class UI_GiantList;

// The giants' hub: four pages behind four tabs. It always opens on the draw page.
class UI_Giant : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    void OnCardButtonDown();
    void OnGiantListButtonDown();
    void OnGiantGroupButtonDown();
    void OnGiantAdditionButtonDown();
    void RefreshRedPoint();

    // Shows a page above every panel, the main screen's bar included. It is still destroyed with the hub.
    void ShowOverRoot(Node& page);

    Ref<Node> cardPage, giantListPage, giantGroupPage, giantAdditionPage;
    Ref<UI_Card> card;
    Ref<UI_GiantList> giantList;
    Ref<UI_GiantGroup> giantGroup;
    Ref<UI_GiantAddition> giantAddition;
    Ref<Button> card_btn, giantList_btn, giantGroup_btn, giantAddition_btn;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowTab(const Ref<Button>& chosen);

    std::vector<Ref<Node>> pagesOverRoot;
};
