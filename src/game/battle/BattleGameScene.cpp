/*
 * Moves the camera of a battle scene, places its markers and fades obstacles in front of the
 * soldiers. On creation it takes the epoch's camera height and the quality settings.
 * FrameFormation puts the rig in place at once, while FrameBattle only sets the end of the glide;
 * once HidePlaceArea has turned the glide on, Update moves the rig towards that end and keeps
 * renewing it during the battle. Framing and fading both read the soldiers from BattleManager.
 */
#include "game/battle/BattleGameScene.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Framing.h"
#include "game/battle/Opponents.h"
#include "game/battle/SoldierGroup.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(BattleGameScene);

namespace {

// The area's marker is a square of this side, and is shown wider than the corners that it is given.
constexpr float placeAreaSide = 10, placeAreaWidening = 1.5f;
constexpr int lastEpochWithoutBossHighlight = 2;

// A box around the feet and the health bars of every soldier standing, widened on the ground by `margin` across and
// along the field.
void AddSoldiers(std::vector<Vec3>& points, Vec2 margin)
{
    Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    BattleManager& battle = BattleManager::Instance();
    for (const BattleCamp camp : {BattleCamp::PC, BattleCamp::AI})
        for (const Ref<BaseSoldier>& soldier : battle.GroupOf(camp).soldiers)
            if (soldier && !soldier->isDead() && soldier->GetNode().IsActiveInHierarchy()) {
                const Vec3 feet = soldier->Position();
                const Vec3 top = soldier->healthBarAnchor ? soldier->healthBarAnchor->Position() : feet;
                low = glm::min(low, glm::min(feet, top));
                high = glm::max(high, glm::max(feet, top));
            }
    // With nobody standing, the limits still have their starting values, the lowest above the
    // highest. The points stay as they were, which FrameBattle relies on to notice an empty field.
    if (low.x > high.x)
        return;
    low -= Vec3(margin.x, 0, margin.y);
    high += Vec3(margin.x, 0, margin.y);
    // The bits of the number choose the sides: corner 5 is high x, the ground and high z. The
    // lower side is always height 0, whatever the soldiers' feet measure.
    for (int corner = 0; corner < 8; ++corner)
        points.push_back({corner & 1 ? high.x : low.x, corner & 2 ? high.y : 0.0f, corner & 4 ? high.z : low.z});
}

void SetOpacity(const std::vector<Ref<Node>>& obstacles, float opacity)
{
    for (const Ref<Node>& obstacle : obstacles)
        for (const Ref<ModelRenderer>& renderer : obstacle->GetAllInChildren<ModelRenderer>())
            renderer->material.opacity = opacity;
}

} // namespace

void BattleGameScene::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(cameraMin, cameraMax, RenderCamreas, RenderCameraEndPos, RenderCamreaMoveSpeed, cameraMove, PCGroup, AIGroup,
           skillUsed, skillUsedOffset, PlaceSoldier, PlaceArea, openRaycastObs, raycastObsFreq, obsAlpha,
           HighLightingCamrea, shadow_light, deployMin, deployMax, deployTop, fieldMargin, fieldRise, reframeSeconds);
}

void BattleGameScene::OnCreate()
{
    skillUsed->layer = Layers::Named("Default");
    SetCameraHeight();
    SetHighLighting();
}

void BattleGameScene::SetCameraHeight()
{
    const std::vector<float>& heights = Config::Get().cameraHeight;
    Vec3 position = RenderCamreas->Position();
    // Epoch 1 takes the first height and epochs beyond the list take the last: with five heights,
    // epoch 7 reads index 4. The glide's end gets the same height, so the glide does not start out
    // with a climb or a drop.
    position.y = RenderCameraEndPos.y = heights.at(std::min<size_t>(PlayerData::Get().epoch, heights.size()) - 1);
    RenderCamreas->SetPosition(position);
}

void BattleGameScene::SetHighLighting()
{
    if (HighLightingCamrea) {
        BattleManager& battle = BattleManager::Instance();
        // With the highlight camera off, the normal one has to draw its layers too, or what stands
        // on them would vanish.
        if (GameManager::Instance().LowQualityMark) {
            HighLightingCamrea->SetEnabled(false);
            RenderCamreas->Find("NormalLayerCamera")->Get<Camera>()->cullingMask |=
                Layers::Mask({"Default", "ForceHighLight"});
        }
        // This replaces the mask instead of adding to it, so in epochs 1 and 2 the highlight
        // camera leaves out the "ForceHighLight" layer. The mode is already known here because
        // BattleManager sets it before it loads the scene.
        if (battle.CurBattleMode == BattleMode::WORLDBOSS && PlayerData::Get().epoch <= lastEpochWithoutBossHighlight)
            HighLightingCamrea->cullingMask = Layers::Mask({"Default"});
    }
    if (shadow_light && !Config::Get().openShadow)
        shadow_light->shadows = false;
}

void BattleGameScene::Update()
{
    // FrameBattle notes the time itself, which starts the next wait. Real time keeps the pace the
    // same when the battle is sped up or slowed down.
    if (cameraMove && battleWindow && BattleManager::Instance().InBattle &&
        Time::RealNow() - lastFraming >= reframeSeconds)
        FrameBattle(*battleWindow);
    if (cameraMove) {
        // Each frame covers a share of the way that is left: at speed 1, a frame of 0.1 seconds
        // covers a tenth. The cap makes a very long frame land on the end instead of beyond it.
        const float share = std::min(Time::Delta() * RenderCamreaMoveSpeed, 1.0f);
        RenderCamreas->SetPosition(glm::mix(RenderCamreas->Position(), RenderCameraEndPos, share));
    }
    if (openRaycastObs && BattleManager::Instance().InBattle &&
        Time::RealNow() - raycastObjCheckTimer >= raycastObsFreq)
        RaycastObs();
}

void BattleGameScene::RaycastObs()
{
    raycastObjCheckTimer = Time::RealNow();
    // Everything is made solid first, so an obstacle that no longer hides anyone does not stay
    // faded. One that still does is faded again further down in the same call.
    ResetObs();
    const BattleManager& battle = BattleManager::Instance();
    const Vec3 eye = RenderCamreas->Position();
    std::vector<Ray> rays;
    for (const auto* camp : {&battle.pcTotalSoldiers, &battle.aiTotalSoldiers})
        for (const Ref<BaseSoldier>& soldier : *camp)
            rays.push_back({eye, glm::normalize(soldier->Position() - eye)});
    // What fades stands on the obstacles' layer, which holds few colliders beside the soldiers' many.
    for (const std::vector<RayHit>& hits : Physics::RaycastAll(rays, Physics::unlimited, Layers::Mask({"Obstacle"})))
        for (const RayHit& hit : hits) {
            const Ref<Node> node = hit.collider->GetNode();
            // Many rays can strike the same obstacle, so it is listed only once.
            if (node->tag == "FadeObs" && std::find(obs_List.begin(), obs_List.end(), node) == obs_List.end())
                obs_List.push_back(node);
        }
    SetOpacity(obs_List, obsAlpha);
}

void BattleGameScene::ResetObs()
{
    // Emptying the list in the same step makes a second call harmless. The opacity goes back to 1,
    // not to a remembered value.
    SetOpacity(std::exchange(obs_List, {}), 1);
}

void BattleGameScene::SetPlaceArea(Vec3 leftBottom, Vec3 rightTop)
{
    placeCorners = {leftBottom, rightTop};
    const Vec3 middle = (leftBottom + rightTop) * 0.5f, span = (rightTop - leftBottom) / placeAreaSide;
    PlaceArea->SetPosition({middle.x, 0, middle.z});
    // Corners 20 apart in x give a scale of 2, widened to 3. Only the marker grows; placeCorners
    // keeps the corners as given.
    PlaceArea->SetScale({span.x * placeAreaWidening, 1, span.z});
    PlaceArea->SetActive(true);
}

void BattleGameScene::HidePlaceArea()
{
    PlaceArea->SetActive(false);
    cameraMove = true;
}

void BattleGameScene::SetCameraPanelPos(float x, float z)
{
    // The limits hold x and z, so z travels as the second part of the Vec2. The rig keeps its
    // height.
    const Vec2 place = glm::clamp(Vec2(x, z), cameraMin, cameraMax);
    RenderCamreas->SetPosition({place.x, RenderCamreas->Position().y, place.y});
}

// The epoch's height is where the camera starts; a field that does not fit under it lifts the camera as far as it
// needs, so that no soldier stands under the screen's bars.
Vec3 BattleGameScene::RigFraming(std::vector<Vec3> points, const FieldWindow& window, float rise) const
{
    const Ref<Node> eye = RenderCamreas->Find("NormalLayerCamera");
    // FramePoints works with the camera's own position, but it is the rig that gets moved. The
    // offset is therefore added to the lowest height going in and taken off the answer: a camera 5
    // above a rig with a floor of 20 is asked to stay above 25.
    const Vec3 offset = eye->Position() - RenderCamreas->Position();
    const float lowest = Config::Get().cameraHeight.at(
        std::min<size_t>(std::max(PlayerData::Get().epoch, 1), Config::Get().cameraHeight.size()) - 1);
    return FramePoints(*eye->Get<Camera>(), points, window.ViewportRect(), lowest + offset.y, rise) - offset;
}

void BattleGameScene::FrameFormation(const FieldWindow& window)
{
    std::vector<Vec3> points;
    // The deploy ground's box is always among the points, so there is something to frame even
    // before a soldier stands.
    for (int corner = 0; corner < 8; ++corner)
        points.push_back({corner & 1 ? deployMax.x : deployMin.x, corner & 2 ? deployTop : 0.0f,
                          corner & 4 ? deployMax.y : deployMin.y});
    AddSoldiers(points, Vec2(0));
    // The rig jumps here without a glide, and 0.5 splits the spare room evenly above and below.
    RenderCamreas->SetPosition(RigFraming(std::move(points), window, 0.5f));
}

void BattleGameScene::FrameBattle(FieldWindow& window)
{
    // Update needs the window to frame the fight again later.
    battleWindow = &window;
    lastFraming = Time::RealNow();
    std::vector<Vec3> points;
    AddSoldiers(points, fieldMargin);
    // When nobody is standing, the glide keeps its last end.
    if (!points.empty())
        RenderCameraEndPos = RigFraming(std::move(points), window, fieldRise);
}

void BattleGameScene::CreateOpponent(const std::string& className)
{
    // The opponent hangs below this scene's node.
    curPVPAI = Templates::Instantiate("Prefabs/PVPAI/" + className, &GetNode())->Get<BasePVPAI>();
}

void BattleGameScene::InitPVPAI()
{
    // There may be no opponent: BattleManager sets up a world boss battle without one.
    if (curPVPAI)
        curPVPAI->InitAI();
}
