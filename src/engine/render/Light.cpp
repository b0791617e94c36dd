/*
 * Enters the light on its stage while it is enabled, and turns the node's +z by its rotation to
 * get the rays' direction.
 */
#include "engine/render/Light.h"

#include "engine/render/Stage.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Light);

void Light::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(sun, skyLight, groundLight, shadows, shadowColor, sky, fog, outline, overheadOpacity);
}

Vec3 Light::Direction() const
{
    return GetNode().Rotation() * Vec3(0, 0, 1);
}

void Light::OnEnable()
{
    Stage<Light>::Enter(*this);
}

void Light::OnDisable()
{
    Stage<Light>::Leave(*this);
}
