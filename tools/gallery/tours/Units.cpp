// Sheets of every unit's model on the battlefield, in both camps' colours and as the battle's camera sees each camp:
// idle, in the midst of a blow and fallen. Run it by name: `warren-gallery --language EN Units`.

#include "driver/Battles.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gallery/Tour.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/core/LocalizationHelper.h"
#include "game/units/BaseSoldier.h"

namespace {

constexpr int cellPixels = 260, columns = 8;
// The least width of field that a cell shows, and the room around a model that is larger.
constexpr float troopView = 2.6f, margin = 1.25f;

struct Shot {
    std::string name;
    // The first clip whose name begins so, and how far into it.
    std::string clip;
    float progress;
    // A fall throws a body about: more room around it.
    float room = 1;
};
const Shot shots[] = {{"idle", "Idle", 0.3f}, {"attacking", "Attack", 0.45f}, {"dead", "Die", 1, 1.5f}};

struct Camp {
    std::string_view team;
    // As the camp faces in battle, a little turned towards the camera.
    float heading;
};
const Camp camps[] = {{"blue", 25}, {"red", 155}};

std::string ClipOf(const Model& model, std::string_view start)
{
    const auto found =
        std::ranges::find_if(model.clips, [&](const AnimationClip& clip) { return clip.name.starts_with(start); });
    return found == model.clips.end() ? std::string() : found->name;
}

class Sitter {
public:
    explicit Sitter(Tour& tour) : tour(tour), camera(BattleManager::Instance().BattleMainCamera())
    {
        caption = Tour::Caption("UnitCaption", {cellPixels * 2.0f, 50}, 21);
        fieldOfView = camera->fieldOfView;
        // Where the middle of the screen meets the ground.
        const Ray ray = camera->ScreenPointToRay(Vec2(tour.options.size) / 2.0f);
        spot = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }
    ~Sitter() { camera->fieldOfView = fieldOfView; }

    Bitmap Take(SoldierType kind, const Camp& camp, const Shot& shot)
    {
        const std::string path = "Models/Units/" + NameOf(kind);
        Node& subject = Templates::Instantiate(
            Value::ParseYaml(fmt::format("{{at: [{}, 0, {}], rotation: [0, {}, 0], ModelRenderer: {{model: {}, "
                                         "material: {{team: ${}}}}}, Animator: {{stagger: 0}}}}",
                                         spot.x, spot.z, camp.heading, path, camp.team),
                             "Units"),
            nullptr);
        const ModelHandle model = subject.Get<ModelRenderer>()->model;
        Animator& animator = *subject.Get<Animator>();
        if (const std::string clip = ClipOf(*model, shot.clip); !clip.empty())
            animator.CrossFade(clip, 0, shot.progress);
        tour.Frames(1);

        // The camera narrows on a model that its clip throws, and on one larger than a troop.
        const Vec3 thrown = animator.CurrentPose().Of(0).move * model->scale * Vec3(0.8f, 0.4f, 0.8f);
        const Vec3 middle = subject.ToWorld((model->low + model->high) * 0.5f + thrown),
                   extent = model->high - model->low;
        const float view = std::max(troopView, std::max({extent.x, extent.y, extent.z}) * margin) * shot.room;
        const float distance = glm::distance(camera->GetNode().Position(), middle);
        const float screenHeight = view * float(tour.options.size.y) / float(cellPixels);
        camera->fieldOfView = glm::degrees(2 * std::atan(screenHeight / 2 / distance));

        const Vec3 seen = camera->WorldToViewportPoint(middle);
        const glm::ivec2 size(cellPixels),
            corner = glm::clamp(glm::ivec2(Vec2(seen.x, 1 - seen.y) * Vec2(tour.options.size)) - size / 2,
                                glm::ivec2(0), tour.options.size - size);
        const float unitsPerPixel = Canvas::Size().y / float(tour.options.size.y);
        const Vec2 bottom = Vec2(corner.x + size.x / 2, corner.y + size.y - 22) - Vec2(tour.options.size) / 2.0f;
        caption->GetNode().SetLocalPosition({bottom.x * unitsPerPixel, -bottom.y * unitsPerPixel, 0});
        caption->SetText(fmt::format("{} {}", NameOf(kind), Word("Soldier." + NameOf(kind))));
        Bitmap picture = tour.Picture().Cropped(corner, size);
        subject.DestroyNow();
        return picture;
    }

private:
    Tour& tour;
    Ref<Camera> camera;
    Ref<Text> caption;
    float fieldOfView;
    Vec3 spot{0};
};

} // namespace

TOUR_ON_REQUEST(Units)
{
    EnterBattle(tour, "Scouts");
    BattleManager& battle = BattleManager::Instance();
    for (int i = 0; const Ref<BaseSoldier> soldier = battle.FindSoldierByGroupIndex(BattleCamp::AI, i); ++i)
        soldier->GetNode().SetActive(false);
    battle.GameSceneRoot()->PlaceArea->SetActive(false);
    if (!tour.IsDrawing())
        return;

    Sitter sitter(tour);
    const auto isWild = [](SoldierType kind) { return kind >= SoldierType::Z0; };
    for (const Shot& shot : shots)
        for (const bool wild : {false, true}) {
            std::vector<Bitmap> cells;
            for (int value = int(SoldierType::A1); value < int(SoldierType::MaxCount); ++value)
                if (isWild(SoldierType(value)) == wild)
                    for (const Camp& camp : camps)
                        cells.push_back(sitter.Take(SoldierType(value), camp, shot));
            tour.Save(fmt::format("units-{}-{}", wild ? "wild" : "army", shot.name), Bitmap::Sheet(cells, columns));
        }
}
