/*
 * Reads one clip description into a model. ReadClip works on a copy of the inherited clip, or of
 * the one named by `like`, and puts it in the model at the very end, so a description that fails
 * leaves the model as it was. Settings must be read before tracks, because key times are divided
 * by the clip's length.
 */
#include "engine/render/model/ClipReader.h"

#include "engine/render/model/Model.h"

namespace {

constexpr float framesPerSecond = 30;

Curve ReadCurve(const Value& keys, Vec3 atRest, const AnimationClip& clip)
{
    Curve curve;
    Vec3 value = atRest;
    // A bare value instead of a map of frames holds for the whole clip.
    if (!keys.IsMap()) {
        ReadContent(value, keys);
        curve.keys.push_back({0, value});
        return curve;
    }
    for (const Value& key : keys.items) {
        float frame = 0;
        ReadContent(frame, Value::Scalar(key.key, key), keys.key);
        ReadContent(value, key, keys.key);
        // Frame 15 of a clip of 1 second becomes 0.5. The bound above 1 forgives rounding, and
        // strictly rising times keep Curve::At from dividing by 0.
        const float time = frame / framesPerSecond / clip.seconds;
        if (time < 0 || time > 1.001f || (!curve.keys.empty() && time <= curve.keys.back().time))
            key.Fail(keys.key, "frames must rise, and lie within the clip");
        // A curve whose first key comes later starts from rest at time 0.
        if (curve.keys.empty() && time > 0)
            curve.keys.push_back({0, atRest});
        curve.keys.push_back({time, value});
    }
    // Leads a loop back to its first value, so that it does not jump when it starts over.
    if (clip.loop && !curve.keys.empty() && curve.keys.back().time < 0.999f)
        curve.keys.push_back({1, curve.keys.front().value});
    return curve;
}

AnimationClip::Track ReadTrack(const Value& description, const AnimationClip& clip)
{
    AnimationClip::Track track;
    bool linear = false;
    for (const Value& member : ReadContext{.field = description.key}.Map(description)) {
        if (member.key == "move")
            track.move = ReadCurve(member, Vec3(0), clip);
        else if (member.key == "turn")
            track.turn = ReadCurve(member, Vec3(0), clip);
        else if (member.key == "scale")
            track.scale = ReadCurve(member, Vec3(1), clip);
        else if (member.key == "linear")
            ReadContent(linear, member);
        else
            member.Fail(member.key, "must be move, turn, scale or linear");
    }
    // Set after the loop because `linear` may stand anywhere among the members, and it holds for
    // all three curves.
    track.move.linear = track.turn.linear = track.scale.linear = linear;
    return track;
}

AnimationClip StartingPoint(const Model& model, const Value& description)
{
    const AnimationClip* inherited = model.FindClip(description.key);
    AnimationClip clip = inherited ? *inherited : AnimationClip();
    if (const Value* like = description.Find("like")) {
        const AnimationClip* other = model.FindClip(like->text);
        if (!other)
            like->Fail("like", fmt::format("there is no clip \"{}\"", like->text));
        clip = *other;
        // The trigger of the clip that is copied stays behind; otherwise ReadClip would take it
        // away from that clip.
        clip.trigger = inherited ? inherited->trigger : "";
    }
    clip.name = description.key;
    return clip;
}

void ReadSettings(AnimationClip& clip, const Value& description)
{
    // Starts from the length so far, so a description without `frames` keeps it.
    float frames = clip.seconds * framesPerSecond;
    std::string like;
    bool fresh = false;
    FieldList fields;
    FIELDS(frames, like, fresh);
    fields.Add("trigger", clip.trigger);
    fields.Add("next", clip.next);
    fields.Add("loop", clip.loop);

    Value settings = description;
    // ReadClip reads the bones itself, after the settings.
    std::erase_if(settings.items, [](const Value& member) { return member.key == "bones"; });
    ReadContext context{.field = description.key};
    fields.Read(settings, context);
    if (frames <= 0)
        description.Fail("frames", "must be more than 0");
    clip.seconds = frames / framesPerSecond;
    if (fresh)
        clip.tracks.clear();
}

} // namespace

void ReadClip(Model& model, const Value& description)
{
    // The iterator is used again at the end, so nothing in between may add or remove clips.
    const auto existing = std::ranges::find(model.clips, description.key, &AnimationClip::name);
    if (description.text == "none") {
        if (existing == model.clips.end())
            description.Fail(description.key, "there is no such clip to remove");
        model.clips.erase(existing);
        return;
    }

    AnimationClip clip = StartingPoint(model, description);
    ReadSettings(clip, description);
    clip.tracks.resize(model.bones.size());
    if (const Value* bones = description.Find("bones"))
        for (const Value& track : ReadContext{.field = "bones"}.Map(*bones))
            clip.tracks[RequireBone(model, track.key, track)] = ReadTrack(track, clip);

    // A trigger belongs to one clip, and the latest to claim it takes it from the others.
    for (AnimationClip& other : model.clips)
        if (other.trigger == clip.trigger)
            other.trigger.clear();
    (existing == model.clips.end() ? model.clips.emplace_back() : *existing) = std::move(clip);
}

int RequireBone(const Model& model, std::string_view name, const Value& place)
{
    const auto found = std::ranges::find(model.bones, name, &Model::Bone::name);
    if (found == model.bones.end())
        place.Fail(place.key, fmt::format("there is no bone \"{}\"", name));
    return int(found - model.bones.begin());
}
