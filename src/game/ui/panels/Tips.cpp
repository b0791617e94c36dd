#include "game/ui/panels/Tips.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TimerManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(Tips);

void Tips::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(message, tweenAnimaOffset, animDuration);
    OPTIONAL_FIELDS(title, Icon);
}

void Tips::Show(const TipManager::NotificationInfo& notification)
{
    if (notification.duration <= 1)
        animDuration = notification.duration / 3;
    Tween::MoveLocalY(GetNode(), UIMgr::Instance().canvasHeight() / 2 - tweenAnimaOffset, animDuration);

    if (title)
        title->SetText(notification.title);
    if (Icon && notification.Icon)
        Icon->SetSprite(notification.Icon);
    message->SetText(notification.message);
    TimerManager::Instance().ApplyTimer(
        this, notification.duration, [this] { GetNode().Destroy(); }, true);
}
