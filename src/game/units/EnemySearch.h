#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class BaseSoldier;

// One unit's look at the living soldiers of the other camp. Whole armies ask in every frame, so it goes by where the
// enemies stood at the frame's first question. Among equals the one registered first wins. An answer may be empty.
class EnemySearch {
public:
    explicit EnemySearch(const BaseSoldier& asker);

    // These four measure between centres.
    bool AnyWithin(float distance) const;
    Ref<BaseSoldier> RandomWithin(float distance) const;
    Ref<BaseSoldier> Nearest() const;
    Ref<BaseSoldier> Farthest() const;
    // This one measures between the edges of the bodies.
    Ref<BaseSoldier> FirstInRange(float range) const;

private:
    struct Roll;

    static const Roll& RollFacing(const BaseSoldier& asker);
    // Offers each enemy whose centre is within the distance, and answers the first that is accepted.
    template <class Accept>
    Ref<BaseSoldier> FindWithin(float distance, Accept accept) const;
    Ref<BaseSoldier> Extreme(float sign) const;

    const BaseSoldier& asker;
    const Roll& roll;
    Vec3 origin;
};
