#include "engine/motion/ValueMotion.h"

ValueMotion::ValueMotion(float seconds, std::function<Tween::Setter()> begin)
{
    length = seconds > 0 ? seconds : 0;
    if (begin)
        change = std::make_shared<Change>(Change{std::move(begin)});
}

void ValueMotion::Show(float progress)
{
    // Held here, as the setter may end the tween.
    const auto held = change;
    if (!held)
        return;
    if (!held->set)
        held->set = held->begin();
    held->set(progress);
}
