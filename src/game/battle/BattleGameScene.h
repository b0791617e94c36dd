#pragma once

#include "engine/scene/Node.h"

class BasePVPAI;
class Camera;
class FieldWindow;
class Light;

// The root of a battle scene: its anchors and markers, the camera's glide and limits, and the fading of whatever hides
// the soldiers.
class BattleGameScene : public Component {
public:
    void Fields(FieldList& fields) override;

    // Marks the ground between two corners as the place to draw on.
    void SetPlaceArea(Vec3 leftBottom, Vec3 rightTop);
    // Also starts the camera's glide.
    void HidePlaceArea();
    void SetCameraPanelPos(float x, float z);
    // Puts the rig where the deploy ground and the opponent show inside the window.
    void FrameFormation(const FieldWindow& window);
    // Sets the end of the glide where both camps show inside the window, with room to move, and keeps setting it
    // while the glide lasts.
    void FrameBattle(FieldWindow& window);
    // Makes the faded obstacles solid again.
    void ResetObs();

    // From the template "Prefabs/PVPAI/<class name>".
    template <class T>
    void SetPVPAI()
    {
        CreateOpponent(ComponentRegistry::NameOf(typeid(T)));
    }
    void InitPVPAI();

    // The x and z within which the rig can be dragged.
    Vec2 cameraMin{0}, cameraMax{0};
    // The x and z of the ground that the player draws on, and how high what stands there reaches.
    Vec2 deployMin{0}, deployMax{0};
    float deployTop = 0;
    // How far a fighter may walk, charge or be thrown beyond the camps' first places and still be seen: across the
    // field (x), where the ranks seldom spread, and along it (y), where they charge and are thrown.
    Vec2 fieldMargin{0};
    // The share of the room that the fight leaves in the window that lies below it rather than above: the army
    // stands near the skills and marches into the room ahead of it.
    float fieldRise = 0.5f;
    // Seconds of real time between two framings of the fight.
    float reframeSeconds = 1;
    Ref<Node> RenderCamreas;
    // Its height is that of the player's epoch.
    Vec3 RenderCameraEndPos{0};
    float RenderCamreaMoveSpeed = 1;
    bool cameraMove = false;
    Ref<Node> PCGroup, AIGroup, skillUsed, PlaceSoldier, PlaceArea;
    Vec3 skillUsedOffset{0};
    bool openRaycastObs = false;
    float raycastObsFreq = 0.5f, obsAlpha = 0.44f;
    Ref<BasePVPAI> curPVPAI;
    // The ground between the corners that the area was last given, nearest first.
    std::pair<Vec3, Vec3> placeCorners;
    // Both are optional.
    Ref<Camera> HighLightingCamrea;
    Ref<Light> shadow_light;

private:
    void OnCreate() override;
    void Update() override;

    void CreateOpponent(const std::string& className);
    void SetCameraHeight();
    void SetHighLighting();
    void RaycastObs();
    // The rig's place that shows these points inside the window, no lower than the epoch's height.
    Vec3 RigFraming(std::vector<Vec3> points, const FieldWindow& window, float rise) const;

    std::vector<Ref<Node>> obs_List;
    double raycastObjCheckTimer = 0;
    Ref<FieldWindow> battleWindow;
    double lastFraming = 0;
};
