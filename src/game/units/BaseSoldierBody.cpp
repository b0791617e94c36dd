// A unit's movement, contacts and model.

#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NavObstacle.h"
#include "engine/render/Decal.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "game/ui/effects/TweenAnima.h"
#include "game/units/BaseSoldier.h"
#include "game/units/BodySize.h"
#include "game/units/Heading.h"
#include "game/units/SoldierMove.h"

void BaseSoldier::FindBody()
{
    const Node& root = GetNode();
    modelAnimator = soliderModel->Get<Animator>();
    renderers = soliderModel->GetAllInChildren<ModelRenderer>();
    // The model's place and, below, the trigger flag are noted as the template has them, for
    // ResetBody to put back.
    modelInitPostion = soliderModel->LocalPosition();
    rigibody = root.Get<Body>();
    modelCollider = root.Get<Collider>();
    startsAsTrigger = modelCollider->IsTrigger();
    obstacle = root.Get<NavObstacle>();
    soldierBodySize = root.Get<ISoldierBodySize>();
    // A unit may lack a mover, so the movement calls check for null.
    soldierMove = root.Peek<ISoldierMove>();
    if (soldierMove)
        soldierMove->InitMove(*this);
    if (!renderers.empty())
        PaintRing(renderers.front()->material);
}

void BaseSoldier::PaintRing(const Material& material)
{
    // Takes over the team colour but keeps the ring's own alpha, so repainting does not change how
    // clear it is.
    if (campRing)
        campRing->paint.color = material.team.WithAlpha(campRing->paint.color.a);
}

void BaseSoldier::ResetBody()
{
    // A reset unit starts out frozen, and MoveTo refuses it until FreezeMove(false) is called.
    FreezeMove(true);
    // Death halts a shove without dropping it. Left here, it would pull the unit back to where it
    // was pushed in its last life.
    shove.reset();
    collisionSolider = nullptr;
    modelCollider->SetTrigger(startsAsTrigger);
    modelCollider->SetEnabled(true);
    rigibody->SetKinematic(false);
    if (campRing)
        campRing->GetNode().SetActive(true);
    modelAnimator->CrossFade("Idle");
    soliderModel->SetLocalPosition(modelInitPostion);
    soliderModel->SetLocalRotation(Quat(1, 0, 0, 0));
}

bool BaseSoldier::MoveTo(Vec3 target)
{
    // A refused order is not kept for later, so the caller has to ask again once the shove or
    // freeze is over.
    if (shove || isFreezeMove || !soldierMove)
        return false;
    soldierMove->Move(target);
    return true;
}

void BaseSoldier::StopMove()
{
    if (soldierMove)
        soldierMove->Stop();
}

void BaseSoldier::EnableMove(bool value)
{
    if (soldierMove)
        soldierMove->EnableMove(value);
}

void BaseSoldier::FreezeMove(bool isfreeze)
{
    // The mover and the obstacle are switched opposite ways: a unit either walks or stands as
    // something to walk round.
    isFreezeMove = isfreeze;
    EnableMove(!isfreeze);
    if (obstacle)
        obstacle->SetEnabled(isfreeze);
    rigibody->SetFrozen(isfreeze);
}

void BaseSoldier::SetMoveSpeed(float speed)
{
    if (soldierMove)
        soldierMove->SetSpeed(speed);
}

void BaseSoldier::LookAt(const Node& target)
{
    LookAt(target.Position() - Position());
}

void BaseSoldier::LookAt(Vec3 dir)
{
    FaceAlong(GetNode(), Flat(dir));
}

float BaseSoldier::GetBodyDistance(Vec3 ref_pos) const
{
    // A unit without a size component counts as having no extent.
    return soldierBodySize ? soldierBodySize->GetBodyDistance(ref_pos) : 0;
}

float BaseSoldier::LargestBodyDistance() const
{
    return soldierBodySize ? soldierBodySize->LargestBodyDistance() : 0;
}

void BaseSoldier::PushPosition(Vec3 push_dir, float distance, float time)
{
    // Both ends are fixed now, so later turns do not bend the path. A direction of (0, 0, 2) with
    // a distance of 3 ends 6 further along z.
    if (!shove)
        shove = Shove{Position(), Position() + Flat(push_dir) * distance, time};
}

void BaseSoldier::UpdatePushPosition()
{
    if (!shove || isDead())
        return;
    shove->timer += Time::Delta();
    // The last step lands on the end itself: with a time of 0.5 and a timer of 0.52, mixing would
    // overshoot by 4 percent. A time of 0 goes straight there, without a division by zero.
    if (shove->timer < shove->time) {
        GetNode().SetPosition(glm::mix(shove->start, shove->end, shove->timer / shove->time));
    } else {
        GetNode().SetPosition(shove->end);
        shove.reset();
    }
}

bool BaseSoldier::isObscale() const
{
    // Tested anew on each call, as either soldier may have moved or turned since the contact was
    // noted.
    return collisionSolider && glm::dot(collisionSolider->Position() - Position(), ForwardOf(GetNode())) > 0;
}

void BaseSoldier::OnCollisionSoldier(const Collider& other)
{
    constexpr float leastAhead = 0.1f;
    if (!Of(other))
        return;
    const Vec3 dir = other.GetNode().Position() - Position(), forward = ForwardOf(GetNode());
    // The offset is not normalised, so this is a distance and not a cosine. A soldier 1 to the
    // side and 0.05 ahead falls short of leastAhead.
    const float ahead = glm::dot(dir, forward);
    if (ahead >= leastAhead)
        collisionSolider = other.GetNode();
    else if (isLog)
        Log::Info("dir=({}, {}, {}),transform.forward = ({}, {}, {}),Dot = {}", dir.x, dir.y, dir.z, forward.x,
                  forward.y, forward.z, ahead);
}

void BaseSoldier::OnExitSoldier(const Collider& other)
{
    // Only the soldier that is held is let go, since losing touch with another one does not clear
    // the way.
    if (collisionSolider == &other.GetNode())
        collisionSolider = nullptr;
}

void BaseSoldier::TriggerAnima(std::string_view anima, float speed)
{
    modelAnimator->speed = speed;
    modelAnimator->SetTrigger(anima);
}

void BaseSoldier::ResetAnimaTrigger()
{
    for (const char* trigger : {"any2attack", "any2run", "any2idle", "any2die"})
        modelAnimator->ResetTrigger(trigger);
}

void BaseSoldier::SetLayer(std::string_view layer)
{
    SetLayer(Layers::Named(layer));
}

void BaseSoldier::SetLayer(int layer)
{
    // Only nodes that carry a renderer change, so others under the model keep their layer.
    for (const Ref<ModelRenderer>& renderer : renderers)
        renderer->GetNode().layer = layer;
}

void BaseSoldier::SetMaterial(const Material& material)
{
    for (const Ref<ModelRenderer>& renderer : renderers)
        renderer->material = material;
    // The ring takes its colour from the material, so it has to be painted again with each change.
    PaintRing(material);
}

void BaseSoldier::AnimaShow()
{
    GetNode().GetOrAdd<TweenAnima>().DoAnima(0.01f, {1.7f, 1}, {0.1f, 0.1f});
}
