/*
 * Turns one part of a model file into a checked description with its solid and paint. The
 * constructor reads the plain fields, checks their ranges and then builds the shape, which relies
 * on those checks. Placements works from the fields alone, so one solid serves however many copies
 * are asked for.
 */
#include "engine/render/model/PartDescription.h"

#include "engine/render/Dice.h"
#include "engine/render/model/Model.h"

namespace {

// The messages below repeat these limits as text, so change both together.
constexpr int mostSides = 64, mostCopies = 256;

} // namespace

PartDescription::PartDescription(const Value& part)
{
    if (!part.IsMap())
        part.Fail("parts", "each must be a map of names and values");
    // These four keys have no entry in Fields, so they are dropped here and later looked up in
    // `part` itself.
    Value own{.kind = Value::Kind::Map};
    for (const Value& member : part.items)
        if (member.key != "parts" && member.key != "use" && member.key != "with" && member.key != "if")
            own.items.push_back(member);
    ReadContent(*this, own);

    if (sides < 3 || sides > mostSides || rings < 2 || rings > mostSides)
        part.Fail("sides", "a shape has 3 to 64 sides and 2 to 64 rings");
    if (repeat.count < 0 || repeat.count > mostCopies)
        part.Fail("repeat", "the count must be from 0 to 256");
    // Equal points give no direction for Placements to normalise.
    if (from.has_value() != to.has_value() || (from && *from == *to))
        part.Fail("from", "needs a different point \"to\"");
    MakeSolid(part);
    if (const Value* written = part.Find("color"))
        MakePaint(*written);
}

void PartDescription::Fields(FieldList& fields)
{
    FIELDS(name, bone, as, play, mirror, repeat, color, shade, glow, at, rotation, scale, from, to);
    FIELDS(box, wedge, sphere, cylinder, cone, capsule, disc, lathe, extrude, taper, sides, rings, depth, rough);
}

std::vector<Mat4> PartDescription::Placements() const
{
    Mat4 own = Compose(at, rotation, scale);
    if (from) {
        const Quat along = Quat(Vec3(0, 1, 0), glm::normalize(*to - *from));
        // Read from the right: the part's own placement, then y turned to point at `to`, then a
        // move to the midpoint.
        own = glm::translate(Mat4(1), (*from + *to) * 0.5f) * glm::mat4_cast(along) * own;
    }
    std::vector<Mat4> placements;
    // Copy 0 stays put; a move of (2, 0, 0) shifts three copies by 0, 2 and 4. A count of 0 gives
    // no placements.
    for (int i = 0; i < repeat.count; ++i)
        placements.push_back(Compose(repeat.move * float(i), repeat.turn * float(i), Vec3(1)) * own);
    return placements;
}

void PartDescription::MakeSolid(const Value& part)
{
    // The distance between the points replaces the height, and a z of 0 copies x: (0.2, 5, 0) from
    // (0, 0, 0) to (0, 3, 0) becomes (0.2, 3, 0.2).
    const auto sized = [&](Vec3 size) {
        return Vec3(size.x, from ? glm::distance(*from, *to) : size.y, size.z == 0 ? size.x : size.z);
    };
    const auto take = [&](Solid shape, Vec3 size) {
        if (solid || part.Find("use"))
            part.Fail("parts", "a part has one shape or uses one model");
        // Seeding with the line number repeats the same roughness on every load. It is added after
        // scaling, so the size does not stretch it.
        Dice dice(uint32_t(part.line));
        for (Vec3& point : shape.points)
            point = point * size + dice.InCube() * rough;
        solid = std::move(shape);
    };
    if (box)
        take(Solid::Box(taper), sized(*box));
    if (wedge)
        take(Solid::Wedge(), sized(*wedge));
    if (sphere)
        take(Solid::Sphere(sides, rings), sized(*sphere));
    if (cylinder)
        take(Solid::Cylinder(sides, taper.x), sized(*cylinder));
    if (cone)
        take(Solid::Cylinder(sides, 0), sized(*cone));
    // The cap is as high as the radius: a width of 1 and a height of 4 give 1 / 4 / 2 = 0.125,
    // which is 0.5 of 4. At a share of 0.5 the caps meet.
    if (capsule)
        take(Solid::Capsule(sides, std::min(0.5f, capsule->x / sized(*capsule).y / 2)), sized(*capsule));
    if (disc)
        take(Solid::Disc(sides), sized(*disc));
    if (lathe.size() >= 2)
        take(Solid::Lathe(lathe, sides), Vec3(1));
    if (extrude.size() >= 3)
        take(Solid::Extrusion(extrude, depth), Vec3(1));
    if (!solid && !part.Find("use") && !part.Find("parts"))
        part.Fail("parts", "a part needs a shape, a model to use or parts of its own");
}

void PartDescription::MakePaint(const Value& written)
{
    Vec4 value;
    if (color == "team")
        value = {0, 0, 0, 1};
    else if (color == "team-dark")
        value = {0, 0, 0, 0.7f};
    else if (color == "team-light")
        value = {0.45f, 0.45f, 0.45f, 0.55f};
    else if (const auto plain = ParseColor(color))
        value = {plain->r, plain->g, plain->b, 0};
    else
        written.Fail("color", "must be \"#rrggbb\", team, team-dark or team-light");
    // Shade scales the fourth number too. Adding 0.5 makes the cut to whole bytes round: 0.45
    // gives 115.25, stored as 115.
    paint = glm::clamp(value * shade, 0.0f, 1.0f) * 255.0f + 0.5f;
}
