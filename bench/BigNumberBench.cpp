/*
 * Times adding, multiplying and comparing BigNumber over one prepared table of 64 operands, and
 * asks at least ten million operations a second of each.
 */
#include "Targets.h"
#include "game/core/BigNumber.h"

#include <array>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// The argument is the operands' exponent: sums take one route within the range of a double and another beyond it.
template <class Operation>
void BigNumbers(benchmark::State& state)
{
    std::array<BigNumber, 64> operands;
    // The first parts run from 1 to 9.631, below ten, and the exponents spread over seven values:
    // with the argument 40, i = 3 gives 1.411 and 40 + 15 % 7 = 41.
    for (size_t i = 0; i < operands.size(); ++i)
        operands[i] = BigNumber(1 + 0.137 * double(i), int(state.range(0) + i * 5 % 7));

    size_t next = 0;
    for (auto _ : state) {
        // 3 and 64 share no factor, so the second index also visits each operand, in another
        // order: step 30 pairs 30 with 26.
        benchmark::DoNotOptimize(Operation()(operands[next % operands.size()], operands[next * 3 % operands.size()]));
        ++next;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BigNumbers<std::plus<>>)->Name("BigNumber/Add")->Arg(40)->Arg(400);
BENCHMARK(BigNumbers<std::multiplies<>>)->Name("BigNumber/Multiply")->Arg(40);
BENCHMARK(BigNumbers<std::less<>>)->Name("BigNumber/Compare")->Arg(40);

const bool targets = Targets::Set({
    {"BigNumber/Add/40", "items_per_second", Target::Bound::AtLeast, 10e6, "/s"},
    {"BigNumber/Add/400", "items_per_second", Target::Bound::AtLeast, 10e6, "/s"},
    {"BigNumber/Multiply/40", "items_per_second", Target::Bound::AtLeast, 10e6, "/s"},
    {"BigNumber/Compare/40", "items_per_second", Target::Bound::AtLeast, 10e6, "/s"},
});

} // namespace
