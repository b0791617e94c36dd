#pragma once

#include "game/ui/UIBase.h"

// The World tab. The main screen's bottom bar lies on it while it is in front.
class UI_World : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    // It shows while a miracle waits to be activated.
    void RefreshMiraclePoint();
    void OnArenaButtonDown();

    Ref<Button> btnMiracle, btnArena;
    Ref<Node> RedPoint_Miracle;
    // What the tab says while its online modes are closed.
    Ref<Node> closedCard;

private:
    void OnCreate() override;
};
