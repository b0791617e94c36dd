#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// A carrot field on the map, or its copy on the farm. It shows itself growing, counting down or ripe, and the map's
// counting carrot records its own growth when the countdown ends.
class UI_Food : public Component {
public:
    void Fields(FieldList& fields) override;

    // This one has finished growing.
    void Growup();
    // Shows it growing.
    void InitSprite();
    // Empties the countdown and hides its frame.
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
    void ShowPicture(bool ripe);
};
