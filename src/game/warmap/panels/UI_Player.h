#pragma once

#include "engine/scene/Component.h"
#include "game/warmap/WarManager.h"

class GIFPlay;
class Text;

// The avatar on the war map, with the army's average level over its head.
class UI_Player : public Component {
public:
    void Fields(FieldList& fields) override;

    // One step straight to a neighbouring area, without a search or the walking blocker, as the tutorial leads.
    void MoveToSelectArea(int row, int column);
    void SetPlayerGIF(MoveDir dir);
    void SetPlayerGIFToIdle();
    // The average level of the army's types that this epoch fields.
    static int GetAvgLv();

    Ref<GIFPlay> player;
    Ref<Node> CurArea;
    Ref<Text> curLv_txt;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ArriveByStep(int row, int column);
};

// An enemy camp's marker.
class UI_Enemy : public Component {
public:
    void Fields(FieldList& fields) override;
    void SetGIF(const std::string& enemyGroup) { EnemyGroup = enemyGroup; }

    std::string EnemyGroup;
};
