#pragma once

#include "engine/motion/Motion.h"

// A single tween: it reads its start value when it is first shown.
class ValueMotion final : public Motion {
public:
    ValueMotion(float seconds, std::function<Tween::Setter()> begin);

private:
    struct Change {
        std::function<Tween::Setter()> begin;
        Tween::Setter set;
    };

    void Show(float progress) override;
    void Release() override { change.reset(); }

    std::shared_ptr<Change> change;
};
