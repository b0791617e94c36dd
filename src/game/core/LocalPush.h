#pragma once

#include "engine/platform/DateTime.h"

// Works out when to remind the player of the next revolution. The time is only logged: nothing is scheduled.
class LocalPush {
public:
    static void OnApplicationPause(bool paused);
    static void SendRevolutionNotification();

    static void NotificationMessage(DateTime newDate);
};
