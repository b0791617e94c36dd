#pragma once

#include "game/ui/UIBase.h"

class GiantCard;

// A giant's cell in the list or in a group's row. One that is not owned shows only a lock.
class UI_GiantItem : public Component {
public:
    void Fields(FieldList& fields) override;

    // `showStar` is true in the list, where an owned giant can be tapped.
    void SetCard(const std::string& id, bool isOwn, bool isLast, bool showStar);
    static void OnGiantButtonDown(const std::string& id);

    std::string CurGiantId;
    Ref<GiantCard> card;
    Ref<Node> cardlock_img, add_img, RedPoint_img;
    Ref<Button> giant_btn;
};
