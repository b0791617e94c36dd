/*
 * Lists the shader's name and its uniforms' values as fields.
 */
#include "engine/render/PostEffect.h"

REGISTER_COMPONENT(PostEffect);

void PostEffect::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(shader, floats);
}
