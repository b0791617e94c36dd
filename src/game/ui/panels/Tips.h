#pragma once

#include "game/ui/TipManager.h"

class Image;
class Text;

// One toast. Its template lies above the top edge, from where it slides into view. It comes to rest where it covers no
// control that takes presses and no popup's title, and moves there again when what is open changes.
class Tips : public Component {
public:
    void Fields(FieldList& fields) override;
    void Show(const TipManager::NotificationInfo& notification);

    Ref<Text> title, message;
    Ref<Image> Icon;
    // How far below the top edge it would come to rest with nothing in the way.
    float tweenAnimaOffset = 180;
    float animDuration = 0.7f;
    // How far it keeps from a control, a popup's title or the edge of the screen, in canvas units.
    float clearance = 12;
    // How often it looks again for where to rest while nothing comes or goes, in seconds of real time.
    float recheckSeconds = 0.2f;

private:
    void LateUpdate() override;
    // Its local height at rest.
    float RestingHeight() const;
    void SlideTo(float height);

    std::optional<float> resting;
    unsigned checkedStructure = 0;
    double checkedAt = 0;
};
