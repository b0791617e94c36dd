/*
 * Lists a visual on the Stage while it is enabled.
 */
#include "engine/render/Visual.h"

#include "engine/render/Stage.h"

void Visual::OnEnable()
{
    Stage<Visual>::Enter(*this);
}

void Visual::OnDisable()
{
    Stage<Visual>::Leave(*this);
}
