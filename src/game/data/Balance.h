#pragma once

#include <string_view>

// Whether `amount` may be added to `balance`, or taken from it: a gain is never negative, a spending never exceeds
// the balance and nothing overflows. A refusal is logged as an error that names the balance and `method`, so that
// whoever asked is reported rather than the balance going below zero.
bool BalanceAllows(int balance, int amount, bool add, std::string_view balanceName, std::string_view method);
