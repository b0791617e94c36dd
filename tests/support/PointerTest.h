#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

// A run of the engine with a canvas on which one unit is one screen point, and a finger to work it with.
class PointerTest : public EngineTest {
protected:
    Node& Show(std::string_view yaml)
    {
        Node& node = Build(yaml, &canvas);
        Frames();
        return node;
    }

    Node& Named(std::string_view name) const { return *canvas.FindBelow(name); }
    template <class T>
    T& Named(std::string_view name) const
    {
        return *Named(name).Get<T>();
    }
    Vec2 At(std::string_view name) const { return Canvas::ScreenRect(Named(name)).Center(); }

    void Press(Vec2 point, int touch = 0)
    {
        Input::FeedPress(touch, point);
        Frames();
    }
    void Move(Vec2 point, int touch = 0)
    {
        Input::FeedMove(touch, point);
        Frames();
    }
    void Release(Vec2 point, int touch = 0)
    {
        Input::FeedRelease(touch, point);
        Frames();
    }
    void Tap(Vec2 point)
    {
        Press(point);
        Release(point);
    }
    // Rests for `restSeconds` before letting go.
    void Drag(Vec2 from, Vec2 distance, double restSeconds = 1)
    {
        constexpr int steps = 5;
        Press(from);
        for (int step = 1; step <= steps; ++step)
            Move(from + distance * float(step) / float(steps));
        Run(restSeconds);
        Release(from + distance);
    }

    Node& canvas = Build("{name: Canvas, Canvas: {}}");
};
