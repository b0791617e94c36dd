/*
 * Walks the stack with backtrace and turns each address into a line of text, by symbol where the
 * dynamic linker knows one.
 */
#include "engine/platform/StackTrace.h"

#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <filesystem>
#include <fmt/core.h>
#include <memory>

namespace {

std::string Describe(void* address)
{
    Dl_info place{};
    if (!dladdr(address, &place) || !place.dli_fname)
        return fmt::format("{}", address);
    // The offset counts from where the file was loaded, so it stays the same wherever that was.
    if (!place.dli_sname)
        return fmt::format("{}+{:#x}", std::filesystem::path(place.dli_fname).filename().string(),
                           static_cast<char*>(address) - static_cast<char*>(place.dli_fbase));

    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(place.dli_sname, nullptr, nullptr, nullptr), std::free);
    // A name that cannot be demangled, such as that of a C function, is used as it is.
    const std::string name = readable ? readable.get() : place.dli_sname;
    return name.substr(0, name.find('('));
}

} // namespace

std::string CaptureStackTrace()
{
    std::array<void*, 32> addresses;
    const int count = backtrace(addresses.data(), int(addresses.size()));
    std::string trace;
    // Entry 0 is this function itself, so at most 31 callers are listed.
    for (int i = 1; i < count; ++i)
        trace += Describe(addresses[i]) + '\n';
    return trace;
}
