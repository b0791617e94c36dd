#pragma once

#include "engine/scene/Component.h"

// Keeps its node above all siblings, whatever is opened later, except those that do the same with no lower `rank`.
class KeepOnTop : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void LateUpdate() override;

    int rank = 0;
};
