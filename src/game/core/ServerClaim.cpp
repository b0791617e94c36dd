#include "game/core/ServerClaim.h"

#include <fmt/format.h>
#include <random>

std::string ServerClaim::NewKey()
{
    std::random_device device;
    std::string key;
    for (int part = 0; part < 4; ++part)
        key += fmt::format("{:08x}", uint32_t(device()));
    return key;
}

bool ServerClaim::Settles(const ResponseStatus& answer)
{
    // The game makes this code itself when no answer came or none could be read; the server never sends it.
    return !answer.Is(ErrorCode::HttpError);
}
