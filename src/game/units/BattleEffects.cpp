/*
 * Shows effects, plays one random sound out of several and shakes the cameras. HitFeedback builds
 * on this: its fields come from a template, and its effect appears at the point of the victim
 * nearest to the weapon.
 */
#include "game/units/BattleEffects.h"

#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "game/core/AssetsManager.h"
#include "game/core/SoundMgr.h"
#include "game/units/Heading.h"

Ref<Node> BattleEffects::Show(const TemplatePath& effect, float seconds, Vec3 position)
{
    if (effect.path.empty())
        return nullptr;
    // "Effect/Hit" is asked for as "Hit", so paths may be written with the folder or without it.
    const Ref<Node> shown = AssetsManager::Instance().ApplyEffect(ReplaceAll(effect.path, "Effect/", ""), seconds);
    if (shown)
        shown->SetPosition(position);
    return shown;
}

void BattleEffects::PlayOneOf(std::span<const std::string> sounds, SoldierGroupType track)
{
    if (!sounds.empty())
        SoundMgr::Instance().PlayTrackSound(track, sounds[Random::Range(0, int(sounds.size()))]);
}

void BattleEffects::PlayOneOf(std::span<const std::string> sounds)
{
    if (!sounds.empty())
        SoundMgr::Instance().PlaySoundSingleTrack(sounds[Random::Range(0, int(sounds.size()))]);
}

void BattleEffects::ShakeCamera()
{
    for (const Ref<Camera>& camera : Camera::All())
        camera->Shake();
}

void HitFeedback::Fields(FieldList& fields)
{
    // Added by hand, as these names differ from those of the members.
    fields.Add("HitSounds", sounds);
    fields.Add("HitEffect", effect);
    fields.Add("HitEffectDuration", duration);
}

void HitFeedback::ShowEffect(const Collider& victim, const Node& weapon, std::optional<Vec3> facing) const
{
    const Ref<Node> shown = BattleEffects::Show(effect, duration, victim.NearestPoint(weapon.Position()));
    // Without a facing the effect keeps the rotation it came with.
    if (shown && facing)
        FaceAlong(*shown, *facing);
}
