#pragma once

#include "engine/motion/Tween.h"

// Icons that leave one place and then fly to another, in real time. Its ending is a pending grant: it runs exactly
// once, after the last icon has landed or, at the latest, when the flight is killed or the game quits.
class IconFlight {
public:
    // One move of an icon, to a point of the world.
    struct Leg {
        Vec3 to;
        float seconds;
        Ease ease;
    };

    explicit IconFlight(Action ending);

    // `landed` takes the icon away. It also runs when the flight is killed, unless the icon is gone.
    void Add(Node& icon, Vec3 from, const Leg& out, const Leg& home, Action landed) const;

    const TweenSequence sequence;
};
