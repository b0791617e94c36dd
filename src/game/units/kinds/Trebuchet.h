#pragma once

#include "game/units/RemoteSoldier.h"

// A siege engine that lobs what it loads at the nearest enemy, in an arc. Its volley is one throw near the point.
class Trebuchet : public SiegeSoldier {
public:
    Ref<BaseSoldier> onSelectTarget() override;
    void ShootAt(const BaseSoldier& target) override;
    void ShootVolley() override;

protected:
    BaseAI GetAI() override;
};

class TrebuchetProperty : public RemoteSoldierProperty {};
