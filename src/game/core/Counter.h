#pragma once

#include "engine/base/Enumeration.h"
#include "engine/base/OrderedMap.h"

#include <string>
#include <variant>

ENUMERATION(LevelUp, (project, 0), (soldier, 1), (map, 2), (age, 3), (giant, 4));

// The analytics front-end. No event leaves the device.
class Counter {
public:
    using Payload = OrderedMap<std::string, std::variant<int, std::string>>;

    static void onEvent(std::string_view /*eventId*/, const Payload& /*data*/) {}
    static void OnButtonEvent(std::string_view /*btnName*/, int /*btnResult*/, int /*probability*/) {}
    static void OnSystemUnlock(std::string_view /*unlockType*/, std::string_view /*unlockname*/) {}
    static void OnLevelUp(LevelUp, int /*id*/, int /*afLevel*/, int /*belevel*/, int /*changeLevel*/) {}
    static void OnDiamondChange(int /*value*/, bool /*add*/, std::string_view /*method*/) {}
    static void OnPointChange(int /*value*/, bool /*add*/, std::string_view /*method*/) {}
    static void OnHeroPointChange(int /*value*/, bool /*add*/, std::string_view /*method*/) {}
    static void OnBudgetChange(int /*value*/, bool /*add*/, std::string_view /*method*/) {}
};
