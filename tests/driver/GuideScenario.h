#pragma once

#include "driver/Guides.h"
#include "driver/Scenario.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"

// A player with the tutorial on, who taps only where the guide points.
class TutorialScenario : public Scenario {
protected:
    TutorialScenario() { std::erase(options.overrides, "useGuide=false"); }

    static std::string Guide()
    {
        const GuidePanel* guide = OpenGuide();
        return guide ? guide->Identity() : "";
    }
    static GuideType Due() { return GuideManager::Instance().CurGuideType; }
};

// How a guide is left at one of its steps.
enum class Leaving { Quit, Kill };

struct LeftGuide {
    GuideType guide;
    int industries;
    // The presses made before leaving.
    int step;
    Leaving how;
};

inline std::ostream& operator<<(std::ostream& out, const LeftGuide& left)
{
    return out << NameOf(left.guide) << " left after " << left.step << " presses by "
               << (left.how == Leaving::Quit ? "quitting" : "killing");
}

// However a guide is left, the next launch leads through it, or past it, to the guide after it.
class GuideLeft : public TutorialScenario, public testing::WithParamInterface<LeftGuide> {
public:
    // Every step of a guide with `presses` presses, left both ways.
    static std::vector<LeftGuide> EachStep(GuideType guide, int industries, int presses)
    {
        std::vector<LeftGuide> cases;
        for (int step = 0; step < presses; ++step)
            for (const Leaving how : {Leaving::Quit, Leaving::Kill})
                cases.push_back({guide, industries, step, how});
        return cases;
    }

protected:
    void LeaveAndComeBack()
    {
        const LeftGuide& left = GetParam();
        Driver& game = Start([&] { DueFor(left.guide, left.industries); });
        game.WaitUntil(GuideAsks);
        for (int press = 0; press < left.step; ++press)
            FollowGuide(game);
        if (left.how == Leaving::Quit)
            game.Quit();
        else
            game.Kill();
        game.Restart();
        FinishGuide(game);
        EXPECT_EQ(Guide(), "");
        EXPECT_EQ(Due(), GuideType(int(left.guide) + 1));
    }
};
