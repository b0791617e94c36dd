#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <recastnavigation/DetourNavMeshQuery.h>

// The walkable polygons, at height 0, with the means to search them.
class NavMesh : public Object {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    // Takes over one tile's data.
    NavMesh(unsigned char* data, int size);

    // However far away the position is.
    Place Nearest(Vec2 position) const;

    dtNavMeshQuery* Query() const { return &query; }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    dtNavMesh mesh;
    mutable dtNavMeshQuery query;
    dtQueryFilter filter;
    Rect bounds;
};
