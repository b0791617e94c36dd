/*
 * Puts messages in a queue and lets a single routine show them one after another. Each overload
 * ends in StartPush, which starts that routine only if none is running.
 */
#include "game/ui/TipManager.h"

#include "engine/scene/Templates.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/Tips.h"

void TipManager::ShowNotification(std::string message, float duration)
{
    CacheMessage.push({{}, std::move(message), {}, duration, "Prefabs/Item/Tip"});
    StartPush();
}

void TipManager::ShowNotification(std::string title, std::string message, Sprite sprite, float duration)
{
    CacheMessage.push({std::move(title), std::move(message), std::move(sprite), duration, "Prefabs/Item/Tip1"});
    StartPush();
}

void TipManager::ShowNotification(std::string title, std::string message, int targetId, float duration)
{
    const Sprite icon = Sprite::Find(fmt::format("{}{}", ObjectIconPath, targetId));
    ShowNotification(std::move(title), std::move(message), icon, duration);
}

void TipManager::StartPush()
{
    if (!Notification.IsRunning())
        Notification = StartRoutine(ShowQueued());
}

Routine TipManager::ShowQueued()
{
    while (!CacheMessage.empty()) {
        // Moved out before the pop, which destroys the front element.
        const NotificationInfo next = std::move(CacheMessage.front());
        CacheMessage.pop();
        Templates::Instantiate(next.tipPath, &UIMgr::Instance().UIRoot())->Get<Tips>()->Show(next);
        // The gap is one second whatever the tip's duration. It follows the last tip too, so one
        // that is queued meanwhile is taken up by this same loop and keeps its distance.
        co_await Seconds(1);
    }
}
