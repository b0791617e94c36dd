#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// A carrot field on the map, or its copy on the farm.
class UI_Food : public Component {
public:
    void Fields(FieldList& fields) override;

    // This one has finished growing.
    void Growup();
    // Shows it growing.
    void InitSprite();
    void HideFrame();

    Ref<Image> sprite;
    Ref<Text> cutdown_txt;
    // A copy on the farm, which only shows the map's carrot.
    bool InFarm = false;
    bool IsGrowup = false;
    // Its growth is the one that counts down.
    bool BeginCutdown = false;

private:
    void Update() override;
};
