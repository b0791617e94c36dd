// Plays to every screen in every language, checks it, and writes its picture.

#include "engine/base/Resources.h"
#include "gallery/Tour.h"
#include "game/core/LocalizationManager.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>

namespace {

struct Arguments {
    std::vector<std::string> tours, languages{"EN", "ZH_CN", "ZH_HK"};
    std::filesystem::path out = Resources::DefaultFolder().parent_path().parent_path() / "gallery";
    std::vector<int> size{750, 1334};
    bool checkOnly = false;
};

// Plays one tour in one language and returns its faults: those of the screens first, then what
// stopped it, then the errors logged.
std::vector<std::string> Walk(Tour::Walk walk, const std::string& language, const Arguments& arguments)
{
    // Declared before the tour, so that the folder outlives the driver that works in it.
    const TempFolder data;
    Tour tour({.data = data.Path(),
               .size = {arguments.size.front(), arguments.size.back()},
               .overrides = {"useComics=false", "useGuide=false"},
               .render = !arguments.checkOnly},
              arguments.checkOnly ? std::filesystem::path() : arguments.out / language);
    // An exception ends this tour in this language alone; the faults found before it are kept and
    // main goes on to the next.
    try {
        LocalizationManager::Instance().TransLanguage(*ParseEnum<Language>(language));
        walk(tour);
    } catch (const std::exception& error) {
        tour.faults.push_back(std::string("stopped: ") + error.what());
    }
    for (const std::string& error : tour.log.TakeErrors())
        tour.faults.push_back("logged: " + error);
    return tour.faults;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    std::vector<std::string> names, everyday;
    for (const auto& [name, entry] : Tour::All()) {
        names.push_back(name);
        if (!entry.onRequest)
            everyday.push_back(name);
    }

    CLI::App app("Plays to every screen of Warren and writes <out>/<language>/<screen>.png.");
    app.add_option("tours", arguments.tours, "Only these tours; some run only when they are named")
        ->check(CLI::IsMember(names));
    // The check takes a copy of the default list now, before parsing can replace it. Without extra
    // arguments, `--language EN Fights` leaves Fights to be read as a tour.
    app.add_option("--language", arguments.languages, "Only these languages")
        ->check(CLI::IsMember(std::vector(arguments.languages)))
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--out", arguments.out)->capture_default_str();
    // 750x1334 is split at the x into 750 and 1334. Walk takes the first and last numbers, so a
    // lone 800 means 800 by 800.
    app.add_option("--size", arguments.size, "Such as 750x1334")->delimiter('x')->allow_extra_args(false);
    app.add_flag("--check-only", arguments.checkOnly, "Draw nothing");
    CLI11_PARSE(app, argc, argv);

    int faults = 0;
    // Tours named on the command line replace the everyday list, and run in the order given.
    for (const std::string& name : arguments.tours.empty() ? everyday : arguments.tours) {
        for (const std::string& language : arguments.languages) {
            for (const std::string& fault : Walk(Tour::All().at(name).walk, language, arguments)) {
                fmt::print("{} {}: {}\n", name, language, fault);
                ++faults;
            }
        }
    }
    fmt::print("{} faults\n", faults);
    // Any fault makes the exit code 1, so a script can tell a failed run.
    return faults == 0 ? 0 : 1;
}
