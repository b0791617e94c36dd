#pragma once

#include "engine/base/Resources.h"
#include "engine/render/PostEffect.h"

// The base of the effects that redraw a camera's whole picture. A subclass passes on its settings in OnRender.
class PostEffectBase : public PostEffect {
public:
    // What takes the shader's properties. Null when there is no such shader, and the picture then stays plain.
    PostEffect* material()
    {
        if (!hasShader)
            hasShader = Resources::Find("Shaders/" + shader, ".glsl").has_value();
        return hasShader ? this : nullptr;
    }

private:
    bool hasShader = false;
};
