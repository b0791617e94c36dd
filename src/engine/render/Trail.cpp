/*
 * Records where the node has been and draws those marks as a ribbon. LateUpdate adds and expires
 * them; AddTo reads them.
 */
#include "engine/render/Trail.h"

#include "engine/render/SceneList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(Trail);

void Trail::Fields(FieldList& fields)
{
    Visual::Fields(fields);
    paint.Fields(fields);
    FIELDS(width, seconds);
}

void Trail::AddTo(SceneList& list)
{
    std::vector<SceneList::RibbonPoint> ribbon;
    for (const Mark& mark : marks) {
        // Falls from 1 for a new mark to 0 at the age of `seconds`: with 0.25, an age of 0.1 gives
        // 0.6.
        const float left = 1 - float(Time::Now() - mark.time) / seconds;
        ribbon.push_back({mark.position, width * left, left});
    }
    list.AddRibbon(ribbon, paint, SceneList::airOrder);
}

void Trail::OnDisable()
{
    Visual::OnDisable();
    Clear();
}

void Trail::LateUpdate()
{
    const Vec3 position = GetNode().Position();
    if (marks.empty() || marks.back().position != position)
        marks.push_back({position, Time::Now()});
    while (!marks.empty() && Time::Now() - marks.front().time >= seconds)
        marks.pop_front();
}
