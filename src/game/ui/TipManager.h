#pragma once

#include "engine/render/Sprite.h"
#include "game/core/MonoSingleton.h"

#include <queue>

// Queues the toasts that slide in from the top edge, and starts one a second.
class TipManager : public MonoSingleton<TipManager> {
public:
    struct NotificationInfo {
        std::string title, message;
        Sprite Icon;
        float duration;
        std::string tipPath;
    };

    static constexpr float normalDuration = 2.5f;
    static constexpr std::string_view ObjectIconPath = "Sprites/ObjectIcon/ObjectIcon_";

    void ShowNotification(std::string message, float duration = normalDuration);
    void ShowNotification(std::string title, std::string message, Sprite sprite, float duration = normalDuration);
    // With the icon of an industry.
    void ShowNotification(std::string title, std::string message, int targetId, float duration = normalDuration);

private:
    void StartPush();
    Routine ShowQueued();

    std::queue<NotificationInfo> CacheMessage;
    RoutineHandle Notification;
};
