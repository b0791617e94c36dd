#include "game/data/Balance.h"

#include "engine/base/Log.h"

#include <climits>

bool BalanceAllows(int balance, int amount, bool add, std::string_view balanceName, std::string_view method)
{
    if (amount < 0) {
        Log::Error("refused to {} a negative amount ({}) of {} for \"{}\"", add ? "add" : "take", amount, balanceName,
                   method);
        return false;
    }
    // Compared by subtraction, because balance + amount could itself overflow. With 2,147,483,000
    // in hand there is room for 647, so a gain of 1,000 is refused. The balance must not be
    // negative here.
    if (add ? amount > INT_MAX - balance : amount > balance) {
        Log::Error("refused to {} {} of {}, which stands at {}, for \"{}\"", add ? "add" : "take", amount, balanceName,
                   balance, method);
        return false;
    }
    return true;
}
