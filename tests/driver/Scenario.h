#pragma once

#include "driver/Driver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

// A test that plays the real game from an empty data folder. It fails on a logged error that it did not take from the
// driver's log. The opening comic and the tutorial are off unless the test takes their overrides out of `options`.
class Scenario : public testing::Test {
protected:
    Driver& Start()
    {
        options.data = data.Path();
        return driver.emplace(options);
    }
    // Starts from a prepared save: see Driver::Prepare.
    Driver& Start(const Action& prepare)
    {
        Start().Prepare(prepare);
        return *driver;
    }

    void TearDown() override
    {
        if (driver) {
            EXPECT_THAT(driver->log.TakeErrors(), testing::IsEmpty());
        }
    }

    TempFolder data;
    DriverOptions options{.overrides = {"useComics=false", "useGuide=false"}};
    std::optional<Driver> driver;
};
