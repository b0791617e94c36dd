#pragma once

#include "engine/scene/Component.h"

// Keeps its node at a socket of the nearest model above it: a muzzle, or an effect on a blade.
class SocketFollower : public Component {
public:
    void Fields(FieldList& fields) override;

    std::string socket;
    // Whether the node also turns with the socket.
    bool turns = true;

protected:
    void OnEnable() override { Follow(); }

private:
    void LateUpdate() override { Follow(); }
    void Follow();
};
