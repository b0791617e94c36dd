#pragma once

#include "engine/base/Log.h"

#include <string>
#include <utility>
#include <vector>

// Collects the errors and warnings that are logged while it exists.
class LogCapture {
public:
    LogCapture();

    // These answer what was logged since they were last called.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

private:
    std::vector<std::string> errors, warnings;
    LogListener listener;
};
