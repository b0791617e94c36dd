#pragma once

#include <string>
#include <vector>

// A figure of a benchmark and what it must come to. After a run, warren-bench prints every figure it measured beside
// its target, and "no target" where there is none.
struct Target {
    // The benchmark's name with its arguments, such as "WholeBattle/100/0".
    std::string benchmark;
    // "time" is the real time of an iteration, in milliseconds; anything else is one of the benchmark's counters.
    std::string figure;
    enum class Bound { AtMost, AtLeast } bound = Bound::AtMost;
    double limit = 0;
    std::string unit;
};

class Targets {
public:
    // Returns true, so that a file can keep its targets beside its benchmarks in a namespace-scope initialiser.
    static bool Set(std::vector<Target> targets);
    static const std::vector<Target>& All();
};
