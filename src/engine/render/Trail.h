#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Visual.h"

#include <deque>

// A streak that thins and fades behind its moving node. It starts afresh each time it is shown.
class Trail : public Visual {
public:
    void Fields(FieldList& fields) override;
    void AddTo(SceneList& list) override;

    void Clear() { marks.clear(); }

    Paint paint;
    float width = 0.1f, seconds = 0.25f;

protected:
    void OnDisable() override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void LateUpdate() override;

    std::deque<Mark> marks;
};
