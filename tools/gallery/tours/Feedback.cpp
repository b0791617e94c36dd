/*
 * Pictures the passing feedback that is hard to catch in play: the loading screen and messages
 * about saves in one tour, toasts, popups, the spinner and reward effects in the other. They are
 * set off by direct calls, and the waits between them let one fade before the next begins.
 */
#include "gallery/Tour.h"
#include "game/core/LoadSceneManager.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/economy/GameManager.h"
#include "game/economy/ObjectCap.h"
#include "game/ui/TipManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_Message.h"
#include "game/ui/panels/UI_RewardPanel.h"

TOUR(Loading)
{
    LoadSceneManager::Instance().LoadScene("Main", nullptr);
    // A single frame, to catch the loading screen before the scene replaces it.
    tour.Frames(1);
    tour.Show("loading");

    tour.Wait(0.5);
    UI_Message::Tell(Word("Save.Lost", "/home/clover/.local/share/warren/Unreadable-2027-01-04-100000"));
    tour.Wait(0.5);
    tour.Show("saves-lost");

    // The message is closed first, so that the next one doesn't share the screen with it.
    UIMgr::Find<UI_Message>()->CloseSelf(true);
    UI_Message::Tell(Word("Save.Restored", "/home/clover/.local/share/warren/Damaged-2027-01-04-100000"));
    tour.Wait(0.5);
    tour.Show("saves-restored");

    UIMgr::Find<UI_Message>()->CloseSelf(true);
    UI_Message::Tell(Word("Save.Failing"));
    tour.Wait(0.5);
    tour.Show("saves-failing");
}

TOUR(Feedback)
{
    const std::string line = Word("Loading.Motto");
    TipManager::Instance().ShowNotification(line);
    Utils::ShowPopups(line, 1, false);
    tour.Wait(0.8);
    tour.Show("toast-and-popup");

    tour.Wait(2);
    // As an industry's milestone announces its bonus.
    const std::string farms = ObjectCap::GetIndustryName(2);
    // Reads as the farms reaching level 25 and their earnings growing 2 times.
    TipManager::Instance().ShowNotification(Word("x达到y级", farms, 25), Word("x收益提高y倍", farms, 2), 2);
    Utils::ShowLuckyPopups(line, "1", 1, true);
    tour.Wait(0.8);
    tour.Show("industry-toast-and-giant");

    tour.Wait(2);
    UI_RewardPanel::ShowLoading(true);
    tour.Wait(0.3);
    tour.Show("spinner");
    UI_RewardPanel::HideLoading();

    Node& canvas = UIMgr::Instance().UIRoot();
    // An empty node near the top of the canvas, which stands in for a counter as the place where
    // the rewards land.
    Node& counter = Node::Create("Counter", &canvas);
    counter.SetAnchoredPosition({0, 560});
    UI_RewardPanel::ShowRewardEffects(RewardObject::Power, canvas, counter, 20, nullptr);
    GameManager::Instance().ShowAwardEffect({2, -3, 0}, counter.Position(), canvas, "Prefabs/UI/UI_Diamond", -1, 10,
                                            nullptr, 0.5f, true);
    // Both flights are still in the air at this point.
    tour.Wait(0.7);
    tour.Show("reward-flight");

    tour.Wait(1.5);
    UI_RewardPanel::ShowWinEffect();
    tour.Wait(0.6);
    tour.Show("confetti");
}
