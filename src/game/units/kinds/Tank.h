#pragma once

#include "game/units/RemoteSoldier.h"

// A siege engine whose shells burst where its target stood. It is never dazed.
class Tank : public SelfLoadingMachine {
public:
    void ShootAt(const BaseSoldier& target) override;

protected:
    BaseAI GetAI() override;
};

class TankProperty : public SelfLoadingProperty {};
