/*
 * Runs a Driver from standard input, one command and one answer at a time. main turns the
 * arguments into DriverOptions, starts the driver and hands it to Serve, which loops until the
 * input ends or the driver stops running. An exception from either is logged and gives exit code
 * 1.
 */
#include "driver/Commands.h"
#include "driver/Driver.h"
#include "engine/base/Strings.h"
#include "engine/platform/Settings.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

glm::ivec2 ParseSize(const std::string& text)
{
    constexpr int largest = 8192;
    const auto sides = Split(text, 'x');
    // A side that isn't a number becomes 0, which the range check below rejects. "750" alone would
    // pass as 750 by 750, so the parts are counted too.
    const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || glm::clamp(size, 1, largest) != size)
        throw DriverError("--size must be such as 750x1334");
    return size;
}

void Serve(Driver& driver)
{
    // IsRunning is asked before the read, so the loop doesn't wait for another line once a command
    // has ended the driver.
    for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        // endl flushes, so a caller on a pipe gets each answer before it sends the next command.
        if (!Trim(line).empty())
            std::cout << RunCommand(driver, line) << std::endl;
    }
    if (driver.IsRunning())
        driver.Quit();
}

} // namespace

int main(int argc, char** argv)
{
    DriverOptions options;
    std::string size = "750x1334";
    CLI::App app("Plays Warren without a window: reads one command a line and answers each with a line of JSON.");
    app.add_option("--data", options.data, "The persistent data folder")->required();
    app.add_option("--seed", options.seed, "The seed of the random numbers");
    app.add_option("--now", options.now, "The local time at launch")->capture_default_str();
    app.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    app.add_option("--set", options.overrides, "FIELD=VALUE: overrides a scalar field of Config");
    app.add_option("--content", options.content, "A folder whose tables replace the shipped ones")
        ->check(CLI::ExistingDirectory);
    app.add_option("--server", options.server, "The game server's address");
    app.add_flag("--developer", options.developer, "Turns on the cheat buttons and the console");
    app.add_flag("--render", options.render, "Draws offscreen, which shots and the drawing figures need");
    CLI11_PARSE(app, argc, argv);

    try {
        Log::SetPrintedLevel(LogLevel::Info);
        // Parsed inside the try block, so that a bad size is logged like a failed start.
        options.size = ParseSize(size);
        options.settingsFile = Settings::DefaultFile();
        Driver driver(options);
        Serve(driver);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
