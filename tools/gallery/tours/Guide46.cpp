#include "driver/Guides.h"
#include "gallery/Tour.h"
#include "game/data/Records.h"
#include "game/guide/UI_Guide4.h"

namespace {

// Each step of the guide that is due, as it waits for its press, under the names given in order. The training step
// takes presses until the infantry is trained.
void PictureEachStep(Tour& tour, const Action& prepare, std::initializer_list<const char*> steps)
{
    std::erase(tour.options.overrides, "useGuide=false");
    tour.Prepare(prepare);
    for (const std::string step : steps) {
        tour.WaitUntil(GuideAsks);
        // The hint has flown in and its words are typed.
        tour.Wait(1.8);
        tour.Show(step);
        FollowGuide(tour);
        for (bool training = step == "guide4-training"; training;) {
            const auto* guide = dynamic_cast<UI_Guide4*>(OpenGuide());
            training = guide && guide->upgrade_btn.IsAlive();
            if (training)
                FollowGuide(tour);
        }
    }
}

void OpenIndustries(int count)
{
    GuideData& guides = GuideData::Get();
    guides.unlockCount = count;
    if (!GuideManager::HasReached(GuideCondition::FirstFinishBattle))
        guides.conditionList.push_back(NameOf(GuideCondition::FirstFinishBattle));
    for (int industry = 0; industry < count; ++industry)
        PlayerData::Get().objectLevel.at(industry) = std::max(PlayerData::Get().objectLevel.at(industry), 1);
}

} // namespace

TOUR(Guide46)
{
    PictureEachStep(
        tour,
        [] {
            OpenIndustries(4);
            GuideData::Get().guideIndex = int(GuideType::Guide4);
            PlayerData::Get().budget = 30;
        },
        {"guide4-army", "guide4-training", "guide4-attack", "guide4-second-type", "guide4-price", "guide4-next-epoch"});
    PictureEachStep(tour,
                    [] {
                        OpenIndustries(6);
                        GuideData::Get().guideIndex = int(GuideType::Guide6);
                        GuideData::Get().conditionList.push_back(NameOf(GuideCondition::UnlockSix));
                    },
                    {"guide6-daily", "guide6-mission", "guide6-activity", "guide6-close"});
}
