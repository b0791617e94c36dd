find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

set(WARREN_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <unordered_map> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target headers that every source of it sees: precompiled, or, where precompiled headers are switched off
# (CMAKE_DISABLE_PRECOMPILE_HEADERS, which lets a compiler cache serve several checkouts), included before each source,
# so that both builds compile the same code.
function(warren_common_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
        foreach(header ${ARGN})
            string(REGEX REPLACE "^<(.*)>$" "\\1" header ${header})
            target_compile_options(${target} PRIVATE "SHELL:-include ${header}")
        endforeach()
    endif()
endfunction()

# Gives a target every source below the folders named, and the common standard headers.
function(warren_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    warren_common_headers(${target} ${WARREN_COMMON_HEADERS})
    target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
endfunction()

# Links system libraries, given by their pkg-config names, without passing their headers on.
function(warren_use_packages target)
    foreach(package ${ARGN})
        string(MAKE_C_IDENTIFIER ${package} id)
        pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${id})
    endforeach()
endfunction()

# A GoogleTest program made of every source below the folders named.
function(warren_tests name)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(${name})
    warren_sources(${name} ${ARGN})
    warren_common_headers(${name} <gtest/gtest.h> <gmock/gmock.h>)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # A test's own code runs once; optimising it would take longer.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
