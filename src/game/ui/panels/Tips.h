#pragma once

#include "game/ui/TipManager.h"

class Image;
class Text;

// One toast. Its template lies above the top edge, from where it slides into view.
class Tips : public Component {
public:
    void Fields(FieldList& fields) override;
    void Show(const TipManager::NotificationInfo& notification);

    Ref<Text> title, message;
    Ref<Image> Icon;
    // How far below the top edge it comes to rest.
    float tweenAnimaOffset = 180;
    float animDuration = 0.7f;
};
