#pragma once

#include "engine/render/model/Model.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// A run of the engine whose only resources are the models that the test adds, and "Models/Doll".
class ModelTest : public EngineTest {
protected:
    ModelTest()
    {
        Resources::SetFolder(resources.Path());
        AddModel("Doll", R"(
params: {coat: team}
shadow: 1
bones:
  armR: {at: [1, 1, 0]}
  armL: {at: [-1, 1, 0]}
parts:
  - {name: body, box: 1, at: [0, 0.5, 0], color: $coat}
  - {name: arms, box: 0.2, at: [1, 0.5, 0], bone: armR, mirror: true, color: "#ffffff"}
sockets:
  hand: {bone: armR, at: [1, 0, 0]}
clips:
  Idle: {trigger: idle, loop: true}
  Swing: {trigger: swing, frames: 30, next: Idle, bones: {armR: {turn: {15: [-90, 0, 0], 30: 0}}}}
  Die: {trigger: die, frames: 15, bones: {root: {move: {15: [0, 0, -2]}}}}
)");
    }

    void AddModel(const std::string& name, std::string_view yaml) { resources.Write("Models/" + name + ".yaml", yaml); }
    ModelHandle Load(const std::string& name, std::string_view yaml)
    {
        AddModel(name, yaml);
        return Model::Load("Models/" + name);
    }

    TempFolder resources;
};

MATCHER_P(IsAt, point,
          testing::PrintToString(point.x) + " " + testing::PrintToString(point.y) + " " +
              testing::PrintToString(point.z))
{
    *result_listener << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(Vec3(arg), point) < 0.01f;
}
