/*
 * Reveals one item of a comic page, by fading it in if asked, and keeps a rotating one turning
 * every frame.
 */
#include "game/progression/panels/UI_ComicsItem.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/OpacityGroup.h"

REGISTER_COMPONENT(UI_ComicsItem);

void UI_ComicsItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(playType, fadeOutTime, tweenRotateSpeed);
}

void UI_ComicsItem::Play()
{
    GetNode().SetActive(true);
    if (playType == PlayType::FadeOut) {
        OpacityGroup& group = GetNode().Add<OpacityGroup>();
        // Starts from zero so that the picture does not flash at full opacity before the tween.
        group.alpha = 0;
        Tween::Fade(group, 1, fadeOutTime);
    }
}

void UI_ComicsItem::Update()
{
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees a second
    // over 0.02 s turns 1.8.
    if (playType == PlayType::TweenRotate)
        GetNode().SetLocalRotation(GetNode().LocalRotation() * FromEuler({0, 0, tweenRotateSpeed * Time::Delta()}));
}
