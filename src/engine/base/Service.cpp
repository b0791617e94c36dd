#include "engine/base/Service.h"

#include <stdexcept>

namespace {

ServiceScope* current = nullptr;

} // namespace

ServiceScope::ServiceScope()
{
    if (current)
        throw std::logic_error("only one game can run at a time");
    current = this;
}

ServiceScope::~ServiceScope()
{
    // A service that is ending may still ask for another, which then joins the list.
    while (!endings.empty()) {
        const auto end = std::move(endings.back());
        endings.pop_back();
        end();
    }
    current = nullptr;
}

ServiceScope& ServiceScope::Current()
{
    if (!current)
        throw std::logic_error("a service was used while no game is running");
    return *current;
}
