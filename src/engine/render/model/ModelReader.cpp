/*
 * Builds a model from its file by merging the files it extends and the models its parts use. Build
 * runs AddFile, which takes the base first and then lays its own bones, parts, sockets and clips
 * over it. AddParts walks the tree of parts, handing paint, glow, bone and placement down in a
 * Group, and AddCopy adds the geometry of each copy. A used model is built by a reader of its own
 * and then copied in, either fixed to one bone or, through AddJointed, with its bones and clips.
 */
#include "engine/render/model/ModelReader.h"

#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/render/model/ClipReader.h"
#include "engine/render/model/PartDescription.h"
#include "engine/scene/TemplateExpander.h"

namespace {

constexpr int deepestUse = 16;
constexpr size_t mostBones = 255;

// Models take parameters and the theme's values just as templates do.
Value ReadWithArguments(const Value& path, const Value* arguments)
{
    Value request{.kind = Value::Kind::Map, .items = {path}};
    // The path may come from another key, such as `extends`, but the expander is to see it as
    // `use`.
    request.items.back().key = "use";
    if (arguments)
        request.items.push_back(*arguments);
    return Service<TemplateExpander>().Expand(request);
}

std::span<const Value> Members(const Value& file, std::string_view key)
{
    const Value* map = file.Find(key);
    return map ? ReadContext{.field = key}.Map(*map) : std::span<const Value>();
}

void ReadFields(const FieldList& fields, const Value& description)
{
    ReadContext context{.field = description.key};
    fields.Read(description, context);
}

std::string OtherSide(std::string bone)
{
    // "armR" becomes "armL"; a name with neither ending, such as "root", stays the same on both
    // sides.
    if (bone.ends_with('R') || bone.ends_with('L'))
        bone.back() = bone.back() == 'R' ? 'L' : 'R';
    return bone;
}

} // namespace

Model ModelReader::Build(const Value& path, const Value* arguments)
{
    AddFile(path, arguments);
    // Checked at the end because a clip may name one that is read after it.
    for (const AnimationClip& clip : model.clips)
        if (!clip.next.empty() && !model.FindClip(clip.next))
            path.Fail(path.text, fmt::format("there is no clip \"{}\" to follow \"{}\"", clip.next, clip.name));
    // A vertex keeps its bone in one byte. Indices that were cut short on the way do no harm,
    // since such a model is refused here.
    if (model.bones.size() > mostBones)
        path.Fail(path.text, "has too many bones");
    model.Measure();
    // Moves the result out, so a reader serves for one model.
    return std::move(model);
}

void ModelReader::AddFile(const Value& path, const Value* arguments)
{
    // Counts `extends` and `use` together, as the reader of a used model starts from this depth. A
    // chain of more than 16 fails even without a cycle.
    if (++depth > deepestUse)
        path.Fail(path.key, "a model uses itself");
    const Value file = ReadWithArguments(path, arguments);
    constexpr std::string_view keys[] = {"extends", "with",  "without", "scale", "shadow",
                                         "bones",   "parts", "sockets", "clips"};
    for (const Value& member : file.items)
        if (std::ranges::count(keys, member.key) == 0)
            member.Fail(member.key, "a model has no such field");

    // The names hold for the base's parts: AddParts sets a name to true when it skips a part, and
    // one still false afterwards is an error. This file's names are then dropped, so that it can
    // add a part of the same name, while those of the files that extend it go on to apply here.
    const auto leftOutByHeirs = leftOut;
    const Value* without = file.Find("without");
    const auto names = without ? ReadContext{.field = "without"}.List(*without) : std::vector<Value>();
    for (const Value& name : names)
        leftOut.emplace(name.text, false);
    if (const Value* base = file.Find("extends"))
        AddFile(*base, file.Find("with"));
    for (const Value& name : names)
        if (!leftOut[name.text])
            name.Fail("without", fmt::format("there is no part \"{}\"", name.text));
    std::erase_if(leftOut, [&](const auto& entry) { return !leftOutByHeirs.contains(entry.first); });

    if (const Value* scale = file.Find("scale"))
        ReadContent(model.scale, *scale);
    if (const Value* shadow = file.Find("shadow"))
        ReadContent(model.shadow, *shadow);
    // Plain bones come before the parts, which look them up by name. A dot marks a bone that a
    // part brings in under its `as` name.
    for (const Value& bone : Members(file, "bones"))
        if (!Contains(bone.key, "."))
            AddBone(bone);
    if (const Value* parts = file.Find("parts"))
        AddParts(*parts, {});
    // The bones of the models that it uses exist only now.
    for (const Value& bone : Members(file, "bones"))
        if (Contains(bone.key, "."))
            AddBone(bone);
    for (const Value& socket : Members(file, "sockets"))
        AddSocket(socket);
    for (const Value& clip : Members(file, "clips"))
        ReadClip(model, clip);
    --depth;
}

void ModelReader::AddBone(const Value& description)
{
    // A new bone hangs on the root. A known one is laid over: what the description omits keeps its
    // value, including the position.
    if (std::ranges::count(model.bones, description.key, &Model::Bone::name) == 0)
        model.bones.push_back({description.key, 0});
    const int index = RequireBone(model, description.key, description);
    Model::Bone& bone = model.bones[index];

    std::string parent;
    Vec3 at = bone.joint[3];
    FieldList fields;
    FIELDS(parent, at);
    fields.Add("move", bone.rest.move);
    fields.Add("turn", bone.rest.turn);
    fields.Add("scale", bone.rest.scale);
    ReadFields(fields, description);

    if (!parent.empty())
        bone.parent = RequireBone(model, parent, description);
    // Model::PoseBones fills its matrices in order and relies on this.
    if (bone.parent >= index)
        description.Fail(description.key, "a bone's parent must come before it");
    // Replaces the position alone; a rotation or scale that came with a used model's joint
    // remains.
    bone.joint[3] = Vec4(at, 1);
    bone.toJoint = glm::inverse(bone.joint);
}

void ModelReader::AddSocket(const Value& description)
{
    std::string bone = "root";
    Vec3 at(0), rotation(0);
    FieldList fields;
    FIELDS(bone, at, rotation);
    ReadFields(fields, description);
    // Unlike a bone, a socket is replaced whole, so an omitted `at` goes back to zero.
    std::erase_if(model.sockets, [&](const Model::Socket& socket) { return socket.name == description.key; });
    model.sockets.push_back({description.key, RequireBone(model, bone, description), Compose(at, rotation, Vec3(1))});
}

void ModelReader::AddParts(const Value& parts, const Group& group)
{
    for (const Value& written : ReadContext{.field = "parts"}.List(parts)) {
        const Value *name = written.Find("name"), *condition = written.Find("if");
        // Tested before the condition, so that a part switched off by `if` still counts as found
        // for `without`.
        if (name && leftOut.contains(name->text)) {
            leftOut[name->text] = true;
            continue;
        }
        if (condition && (condition->text.empty() || condition->text == "false"))
            continue;

        const PartDescription part(written);
        Group inner{.paint = part.paint ? part.paint : group.paint, .glow = part.glow.value_or(group.glow)};
        for (int side = 0; side < (part.mirror ? 2 : 1); ++side) {
            // A mirrored part within a mirrored group comes out the right way round again on its
            // second side.
            inner.mirrored = group.mirrored != (side == 1);
            // The group's bone is already the one for the group's side, so it is swapped just for
            // the second copy. A bone written on the part is swapped by the total mirroring:
            // "armR" in a mirrored group gives "armL" first, then "armR".
            if (part.bone.empty())
                inner.bone = side == 1 ? OtherSide(group.bone) : group.bone;
            else
                inner.bone = inner.mirrored ? OtherSide(part.bone) : part.bone;
            for (const Mat4& placement : part.Placements()) {
                // The reflection comes after the part's own placement, so it is across the group's
                // x = 0: a part at 2 gets its twin at -2.
                inner.placement = glm::scale(group.placement, Vec3(side == 1 ? -1 : 1, 1, 1)) * placement;
                AddCopy(written, part, inner);
            }
        }
    }
}

void ModelReader::AddCopy(const Value& written, const PartDescription& part, const Group& group)
{
    const auto bone = uint8_t(RequireBone(model, group.bone, written));
    // AddTriangles moves every vertex from here to the end, so it must run before the nested parts
    // add theirs.
    const size_t first = model.vertices.size();
    if (part.solid) {
        if (!group.paint)
            written.Fail("color", "a part needs one");
        for (const Vec3 point : part.solid->points)
            model.vertices.push_back({point, *group.paint, bone, uint8_t(glm::clamp(group.glow, 0.0f, 1.0f) * 255)});
        AddTriangles(part.solid->indices, first, group.placement);
    } else if (const Value* use = written.Find("use"); use && !use->text.empty()) {
        const Model other = ModelReader(depth).Build(*use, written.Find("with"));
        Group scaled = group;
        // A model's scale is normally applied when it is posed. Here its vertices join another
        // model, so it has to go into the placement.
        scaled.placement = glm::scale(group.placement, Vec3(other.scale));
        for (Model::Vertex vertex : other.vertices) {
            // Without `as` the whole model is rigid on one bone. With it, its bones will follow
            // ours: bone 2 becomes 7 when there are 5 so far. AddJointed must therefore add them
            // after this and the sockets.
            vertex.bone = part.as.empty() ? bone : uint8_t(model.bones.size() + vertex.bone);
            model.vertices.push_back(vertex);
        }
        AddTriangles(other.indices, first, scaled.placement);
        for (const Model::Socket& socket : other.sockets)
            if (!model.FindSocket(socket.name))
                model.sockets.push_back({socket.name, part.as.empty() ? bone : int(model.bones.size()) + socket.bone,
                                         scaled.placement * socket.placement});
        if (!part.as.empty())
            AddJointed(other, written, part, scaled, bone);
    }
    if (const Value* parts = written.Find("parts"))
        AddParts(*parts, group);
}

// Takes over the bones of a model that goes on moving by its own clips, such as a rider.
void ModelReader::AddJointed(const Model& other, const Value& written, const PartDescription& part, const Group& group,
                             int bone)
{
    const size_t first = model.bones.size();
    for (const Model::Bone& its : other.bones) {
        const Mat4 joint = group.placement * its.joint;
        // Its root hangs on the part's bone, and its other parents shift by the number of bones
        // before it.
        const int parent = its.parent < 0 ? bone : int(first) + its.parent;
        model.bones.push_back({part.as + "." + its.name, parent, joint, glm::inverse(joint), its.rest});
    }

    const auto playDuring = [&](const std::string& name, const AnimationClip* its) {
        if (its && !model.FindClip(name)) {
            // A clip that is ours by another name does not take over the trigger.
            model.clips.push_back({name, name == its->name ? its->trigger : "", its->next, its->seconds, its->loop});
        }
        if (const auto clip = std::ranges::find(model.clips, name, &AnimationClip::name); clip != model.clips.end()) {
            // Makes its track 0 land at index `first`, where its root is, and drops tracks that an
            // earlier call put there. With no clip of its own to play, its bones stay still. Key
            // times are fractions, so a clip of 2 seconds played during one of 1 second runs twice
            // as fast.
            clip->tracks.resize(first);
            if (its)
                clip->tracks.insert(clip->tracks.end(), its->tracks.begin(), its->tracks.end());
        }
    };
    for (const AnimationClip& its : other.clips)
        playDuring(its.name, &its);
    // Comes after the clips of equal name, so that `play` overrides them.
    for (const auto& [ours, theirs] : part.play) {
        if (theirs != "none" && !other.FindClip(theirs))
            written.Fail("play", fmt::format("there is no clip \"{}\"", theirs));
        playDuring(ours, other.FindClip(theirs));
    }
}

// Also puts the vertices that were just added in their place.
void ModelReader::AddTriangles(std::span<const uint32_t> indices, size_t firstVertex, const Mat4& placement)
{
    for (Model::Vertex& vertex : std::span(model.vertices).subspan(firstVertex))
        vertex.position = placement * Vec4(vertex.position, 1);
    // A mirroring placement turns the triangles' winding round. Reading the whole list backwards
    // restores it: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    const bool insideOut = glm::determinant(placement) < 0;
    for (size_t i = 0; i < indices.size(); ++i)
        model.indices.push_back(uint32_t(firstVertex) + indices[insideOut ? indices.size() - 1 - i : i]);
}
