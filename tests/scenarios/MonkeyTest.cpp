#include "driver/Monkey.h"
#include "driver/Scenario.h"

namespace {

// A short random play from each prepared save. The long one is warren-monkey's.
class Monkeys : public Scenario {};

TEST_F(Monkeys, PlayAtRandomFromEarlyMiddleAndLateSavesWithoutFault)
{
    struct Case {
        const char* name;
        void (*prepare)();
        uint64_t seed;
    };
    const Case cases[] = {
        {"early", PrepareEarlySave, 1}, {"middle", PrepareMiddleSave, 2}, {"late", PrepareLateSave, 3}};
    constexpr int actions = 250;
    for (const Case& start : cases) {
        SCOPED_TRACE(start.name);
        TempFolder device;
        options.data = device.Path();
        // The tutorial stays on, as a player has it.
        options.overrides = {"useComics=false"};
        driver.reset();
        driver.emplace(options).Prepare(start.prepare);
        Monkey monkey(*driver, start.seed);
        try {
            monkey.Run(actions);
        } catch (const DriverError& fault) {
            ADD_FAILURE() << fault.what();
        }
        // Presses on what the screen offers, the guide's copies among them.
        const auto count = [&](const std::string& kind) {
            const auto found = monkey.Counts().find(kind);
            return found == monkey.Counts().end() ? 0 : found->second;
        };
        EXPECT_GT(count("tap") + count("guided"), actions / 3);
    }
}

} // namespace
