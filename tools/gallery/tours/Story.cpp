/*
 * Tours of the comic, the sign-in days, the meals and the plots. Each prepares its own state and
 * then steps through a loop, putting the step into the picture's name.
 */
#include "gallery/Tour.h"
#include "game/data/Records.h"
#include "game/progression/PlotManager.h"

TOUR(Comic)
{
    // The override has to go before the restart, which then runs without it.
    std::erase(tour.options.overrides, "useComics=false");
    tour.Restart();
    for (const std::string page : {"Talents", "Shortage", "Idea"}) {
        tour.WaitFor(page + "/Hint");
        tour.Wait(0.7);
        tour.Show("comic-" + page);
        tour.Tap("clickMask");
    }
    tour.WaitFor("Snacks");
    tour.Show("comic-Departure");
}

TOUR(Signin)
{
    for (const int claimed : {0, 3, 6}) {
        tour.Prepare([claimed] {
            WarData::Get().curWarLevel = 3;
            SigninData::Get().signinDay = claimed;
            SigninData::Get().finishSignin = false;
        });
        // Three days claimed give "signin-day4", the day that is next in line.
        const std::string name = fmt::format("signin-day{}", claimed + 1);
        tour.Tap("signin_btn");
        tour.Wait(1);
        tour.Show(name);
        tour.Tap("UI_Signin/claim_btn");
        tour.Wait(2.5);
        tour.Show(name + "-claimed");
    }
}

TOUR(Meals)
{
    // A day's threshold, well above the eight hours (28800 seconds) that pass between the two
    // meals.
    tour.options.overrides.emplace_back("offlineMinTime=86400");
    tour.Prepare([] { WarData::Get().curWarLevel = 2; });
    for (const std::string meal : {"breakfast", "dinner"}) {
        tour.Wait(0.1);
        tour.Tap("meal_btn");
        tour.Wait(0.5);
        tour.Show("meal-" + meal);
        tour.Restart(8 * 3600);
    }
}

TOUR(Plots)
{
    PlotManager& plots = PlotManager::Instance();
    // The inner loop expects one tap to turn one line.
    for (const auto& [plot, lines] : plots.plotDes) {
        plots.ShowPlot(plot);
        for (const std::string& line : lines) {
            tour.WaitFor("next_go");
            tour.Show("plot-" + line);
            tour.Tap("UI_Plot");
        }
    }
}
