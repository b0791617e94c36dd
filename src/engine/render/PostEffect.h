#pragma once

#include "engine/scene/Component.h"

// While it runs beside a camera, the finished 3D picture is drawn through its shader: the fragment source
// "Shaders/<shader>.glsl". With no shader, or one that the driver refuses, the picture stays plain.
class PostEffect : public Component {
public:
    void Fields(FieldList& fields) override;

    // Sets the shader's uniform of this name, if it has one.
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    // Called before each picture, for a subclass to pass on its settings.
    virtual void OnRender() {}

    std::string shader;
    OrderedMap<std::string, float> floats;
};
