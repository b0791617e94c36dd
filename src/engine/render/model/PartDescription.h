#pragma once

#include "engine/base/Fields.h"
#include "engine/render/model/Solid.h"

#include <glm/gtc/type_precision.hpp>

// What a model file says of one part, apart from the parts, arguments and condition that it holds.
struct PartDescription {
    struct Repeat {
        void Fields(FieldList& fields) { FIELDS(count, move, turn); }

        int count = 1;
        Vec3 move{0}, turn{0};
    };

    // Throws DataError.
    explicit PartDescription(const Value& part);

    void Fields(FieldList& fields);

    // Where each repeated copy lies in the part's group.
    std::vector<Mat4> Placements() const;

    std::string name, bone, as;
    OrderedMap<std::string, std::string> play;
    bool mirror = false;
    // As a model's vertices hold them. None leaves it to the group.
    std::optional<glm::u8vec4> paint;
    std::optional<float> glow;
    // At its full size. None for a group or another model.
    std::optional<Solid> solid;

private:
    void MakeSolid(const Value& part);
    void MakePaint(const Value& written);

    std::optional<Vec3> box, wedge, sphere, cylinder, cone, capsule, disc, from, to;
    std::vector<Vec2> lathe, extrude;
    std::string color;
    Vec3 at{0}, rotation{0}, scale{1};
    Vec2 taper{1};
    int sides = 6, rings = 4;
    float depth = 0, rough = 0, shade = 1;
    Repeat repeat;
};
