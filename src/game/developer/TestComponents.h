#pragma once

// Small experiments for the scene "Experiments". The game itself uses none of them.

#include "engine/scene/Node.h"
#include "game/core/GifLoadTask.h"

// Shows that a selected list is the list itself and no copy: A selects the first and changes it, S selects the second
// and D the first. Each key logs both.
class Test : public Component {
private:
    void Update() override;
    void LogLists() const;

    std::vector<int> list1{1, 2}, list2{100, 200};
    std::vector<int>* list_select = nullptr;
};

// Logs a subtraction of big numbers, and turns its node to the right at the key P.
class BigNumberTest : public Component {
private:
    void OnStart() override;
    void Update() override;
};

// Refers to another component, and does nothing.
class Test1 : public Component {
public:
    void Fields(FieldList& fields) override;

    Ref<Test> t;
};

// Decodes the map's hero and the first epoch's industries, one after another. The key A counts through those loaded.
class TestFrameCount : public Component {
private:
    void OnStart() override;
    void Update() override;
    void BeginNext();

    OrderedMap<std::string, std::shared_ptr<const GifAnimation>> ass;
    std::optional<GifLoadTask> curTask;
    std::vector<std::string> loadStack;
    size_t i = 0;
};

// Throws its node from `pointA` so that, falling with `g`, it passes `pointB` after `time` seconds.
class TestSpeed : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    void FixedUpdate() override;

    float time = 3, g = -10;
    Ref<Node> pointA, pointB;
    Vec3 speed{0}, Gravity{0};
    float dTime = 0;
};
