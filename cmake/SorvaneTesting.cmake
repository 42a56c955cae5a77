# SPDX-License-Identifier: GPL-3.0-or-later
# sorvane_add_test(name SOURCES ... LIBS ... [RUNNER script args...]): one GoogleTest executable,
# registered with CTest: each test on its own, or, cross-built (each start of the emulator costs),
# the executable as one, through the runner when one is given (which gets the executable first).
function(sorvane_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;RUNNER" ${ARGN})
    if(NOT TARGET GTest::gtest_main)
        find_package(GTest REQUIRED)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} sorvane_test_support GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(ARG_RUNNER)
        list(POP_FRONT ARG_RUNNER runner)
        add_test(NAME ${name} COMMAND ${runner} $<TARGET_FILE:${name}> ${ARG_RUNNER})
        set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    elseif(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    else()
        include(GoogleTest)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
endfunction()
