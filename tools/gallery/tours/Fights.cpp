// Films a whole fight on each terrain, twenty a side, as sheets of frames: every tenth of a second while the ranks
// meet, then every second to the end. Run it by name: `warren-gallery --language EN Fights`; a larger --size gives
// finer frames.

#include "driver/Battles.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gallery/Tour.h"
#include "game/battle/BattleManager.h"
#include "game/units/BaseSoldier.h"
#include "support/Arena.h"

#include <deque>

namespace {

constexpr int spearmen = 12, archers = 8, spearmenPerRank = 6;
// As PlaceArmy stands the player's ranks.
constexpr float playerFront = 3, spacing = 1.2f;
constexpr double closeStep = 0.1, wideStep = 1, longestFight = 120, cheering = 2;
constexpr int beforeContact = 4, afterContact = 15, tilesPerSheet = 20;
// The ranks have met when two foes are this close.
constexpr float contact = 1.5f;
// Halfway between the front ranks.
constexpr Vec3 middle{0, 0, 7.75f};

// How near the camera comes, and how much of the screen around the middle of the field a frame shows, in screen widths.
struct View {
    float zoom;
    Vec2 share;
    int columns;
};
constexpr View closeView{1.4f, {1, 0.64f}, 4}, wideView{1, {1, 0.9f}, 5};

// Mirrors the player's ranks on the far side, whatever the group brought.
void FormUpOpponent()
{
    BattleManager& battle = BattleManager::Instance();
    std::vector<Ref<BaseSoldier>> existing;
    for (int i = 0; const Ref<BaseSoldier> soldier = battle.FindSoldierByGroupIndex(BattleCamp::AI, i); ++i)
        existing.push_back(soldier);
    const auto place = [&](const std::string& kind, int index, int perRank, float z) {
        const Vec3 at{(float(index % perRank) - float(perRank - 1) / 2) * spacing, 0,
                      z + float(index / perRank) * spacing};
        const auto mine = std::ranges::find_if(
            existing, [&](const Ref<BaseSoldier>& soldier) { return soldier && NameOf(soldier->soldierType) == kind; });
        if (mine == existing.end()) {
            battle.GenerateSoldier_AI_ByBattleEnemy(kind, at, {0, 0, -1});
            return;
        }
        (*mine)->GetNode().SetLocalPosition(at);
        *mine = nullptr;
    };
    const float front = 2 * middle.z - playerFront;
    for (int i = 0; i < spearmen; ++i)
        place("A1", i, spearmenPerRank, front);
    for (int i = 0; i < archers; ++i)
        place("A2", i, archers, front + spacing * (spearmen / spearmenPerRank));
    if (std::ranges::any_of(existing, [](const Ref<BaseSoldier>& soldier) { return soldier != nullptr; }))
        throw std::runtime_error("the group brings more than twenty");
}

float NearestFoes()
{
    const BattleManager& battle = BattleManager::Instance();
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<BaseSoldier>& ours : battle.pcTotalSoldiers)
        for (const Ref<BaseSoldier>& theirs : battle.aiTotalSoldiers)
            nearest = std::min(nearest, glm::distance(OnGround(ours->Position()), OnGround(theirs->Position())));
    return nearest;
}

class Film {
public:
    explicit Film(Tour& tour) : tour(tour)
    {
        caption = Tour::Caption("FilmCaption", {300, 50}, 36);
        camera = BattleManager::Instance().BattleMainCamera();
        fieldOfView = camera->fieldOfView;
    }

    // Around the middle of the field, halved.
    Bitmap Frame(double seconds, const View& view)
    {
        const float zoomed = glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView / 2)) / view.zoom));
        // The health bars follow the camera a frame late.
        if (std::exchange(camera->fieldOfView, zoomed) != zoomed)
            tour.Frames(1);
        const Vec2 screen = Canvas::Size();
        const glm::ivec2 size = glm::ivec2(float(tour.options.size.x) * view.share) / 2 * 2;
        const Vec2 seen = Vec2(camera->WorldToViewportPoint(middle));
        const glm::ivec2 corner = glm::clamp(glm::ivec2(Vec2(seen.x, 1 - seen.y) * Vec2(tour.options.size)) - size / 2,
                                             glm::ivec2(0), tour.options.size - size);
        // The caption sits at the top of the frame, in canvas units from the middle of the screen, y up.
        const float unitsPerPixel = screen.y / float(tour.options.size.y);
        caption->GetNode().SetLocalPosition(
            {0, (float(tour.options.size.y) / 2 - float(corner.y) - 30) * unitsPerPixel, 0});
        caption->SetText(fmt::format("{:.1f} s", seconds));
        return tour.Picture().Cropped(corner, size).Halved();
    }

    void Save(const std::string& name, std::span<const Bitmap> frames, const View& view) const
    {
        for (size_t first = 0, sheet = 1; first < frames.size(); first += tilesPerSheet, ++sheet) {
            const auto part = frames.subspan(first, std::min<size_t>(tilesPerSheet, frames.size() - first));
            tour.Save(frames.size() > tilesPerSheet ? fmt::format("{}-{}", name, sheet) : name,
                      Bitmap::Sheet(part, view.columns));
        }
    }

private:
    Tour& tour;
    Ref<Text> caption;
    Ref<Camera> camera;
    float fieldOfView;
};

} // namespace

TOUR_ON_REQUEST(Fights)
{
    for (const auto& [terrain, group] :
         {std::pair{"plain", "Warband"}, {"narrow", "Pass"}, {"forest", "Ambush"}, {"river", "Ferrymen"}}) {
        EnterBattle(tour, group);
        PlaceArmy({{"A1", spearmenPerRank}, {"A1", spearmen - spearmenPerRank}, {"A2", archers}});
        FormUpOpponent();
        tour.Wait(0.2);
        tour.Tap("beginBattle_btn");
        tour.WaitUntil([] { return !Arena::IsDecided(); });
        if (!tour.IsDrawing()) {
            tour.WaitUntil(Arena::IsDecided, longestFight);
            tour.Show(std::string("fight-") + terrain);
        } else {
            Film film(tour);
            double seconds = 0;
            std::deque<Bitmap> meeting;
            int afterwards = -1;
            while (afterwards < afterContact && seconds < longestFight) {
                tour.Wait(closeStep);
                seconds += closeStep;
                meeting.push_back(film.Frame(seconds, closeView));
                if (afterwards >= 0)
                    ++afterwards;
                else if (NearestFoes() < contact)
                    afterwards = 0;
                else if (meeting.size() > beforeContact)
                    meeting.pop_front();
            }
            film.Save(std::string("fight-") + terrain + "-meeting", std::vector(meeting.begin(), meeting.end()),
                      closeView);

            std::vector<Bitmap> rest;
            for (double end = longestFight; seconds < end;) {
                tour.Wait(wideStep);
                seconds += wideStep;
                rest.push_back(film.Frame(seconds, wideView));
                if (Arena::IsDecided() && end == longestFight)
                    end = seconds + cheering;
            }
            film.Save(std::string("fight-") + terrain + "-rest", rest, wideView);
        }
        tour.Restart();
    }
}
