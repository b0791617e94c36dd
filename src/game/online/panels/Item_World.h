#pragma once

#include "engine/scene/Component.h"
#include "protocol/ActivityRecords.h"

class Button;
class Text;
class UI_World;

// The whole seconds since 1970 by the device's clock, which the activities count down by.
int64_t ActivityNow();
// Turns the answer's seconds to go into moments; a time of 0 has none.
void LoadTimestamp(Activity& activity);

// One activity's entry on the World tab. The template gives its activity's id, title and picture; it covers itself
// until the activity is open and the war has gone far enough.
class Item_World : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetUp(UI_World& uiWorld);
    // Counts the activity's times down, and moves it between its periods.
    void SecondAction();
    void showTips();

    std::string id;
    Ref<Text> tvBottom;
    Ref<Node> bottom, RedPoint, Mask;
    Ref<Button> btnTips;

private:
    void OnTap();
    Activity* Find() const;

    Ref<UI_World> _uiWorld;
    bool unlocked = false;
};
