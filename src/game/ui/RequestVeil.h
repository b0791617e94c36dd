#pragma once

#include "engine/scene/Component.h"

#include <memory>

// The spinner and the block on touches while the game waits for the server. All requests share it. It blocks with a
// node of its own, so it neither lifts the block of a reward in flight nor is lifted by that.
class RequestVeil : public Component {
public:
    // The veil lifts by itself once no hold is left, which is what a cancelled request leaves behind.
    using Hold = std::shared_ptr<void>;

    static Hold RaiseIf(bool wanted);
    static void Lift();
    static bool IsUp();

private:
    void LateUpdate() override;

    std::weak_ptr<void> holds;
};
