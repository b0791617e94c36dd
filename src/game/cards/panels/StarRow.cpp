/*
 * Rebuilds the row on each call from clones of one template star.
 */
#include "game/cards/panels/StarRow.h"

#include "engine/ui/Image.h"

REGISTER_COMPONENT(StarRow);

void StarRow::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(star_go, unlockStar, lockStar);
}

void StarRow::Show(int lit, int count)
{
    // The template stays as child 0, so the clones are found from index 1, as Star expects.
    // Show(2, 4) makes four, the first two lit.
    for (const Ref<Node>& child : GetNode().Children())
        if (child != star_go)
            child->Destroy();
    for (int number = 1; number <= count; ++number) {
        Node& star = star_go->Clone(&GetNode());
        star.Get<Image>()->SetSprite(number <= lit ? unlockStar : lockStar);
        star.SetActive(true);
    }
}
