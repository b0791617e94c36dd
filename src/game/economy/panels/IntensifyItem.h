#pragma once

#include "game/economy/Intensify.h"
#include "game/ui/UIBase.h"

// One row of the research list.
class IntensifyItem : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetupIntensify(const Intensify& row);
    const Intensify& Research() const { return research; }
    // False, and nothing changes, when it is too dear or bought already. A single purchase rebuilds the list once the
    // row has slid away.
    bool Upgrade(bool singleUpgrade);
    void OnPowerChange(const BigNumber& power);

    Ref<Button> btnIntensify;
    Ref<Text> IntensifyDesc, PowerNeed, tvKind;
    Ref<Node> AnimObject;
    Ref<Image> imgIcon;
    bool canUpgrade = false;

private:
    void SlideAway(bool singleUpgrade);

    Intensify research;
    // Where a bought row slides to.
    float goneX = 0;
};
