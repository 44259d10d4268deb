# GoogleTest: Debian's build natively, cross-built from Debian's sources for Windows.
if(WIN32)
    set(GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "The sources of GoogleTest")
    add_library(googletest STATIC
        ${GOOGLETEST_SOURCES}/googletest/src/gtest-all.cc
        ${GOOGLETEST_SOURCES}/googlemock/src/gmock-all.cc
        ${GOOGLETEST_SOURCES}/googlemock/src/gmock_main.cc)
    foreach(library googletest googlemock)
        target_include_directories(googletest SYSTEM
            PUBLIC ${GOOGLETEST_SOURCES}/${library}/include
            PRIVATE ${GOOGLETEST_SOURCES}/${library})
    endforeach()
    # Tests need no speed, and compile in a third of the time.
    target_compile_options(googletest PUBLIC -O0 -Wa,-mbig-obj)
else()
    find_package(GTest REQUIRED)
    add_library(googletest INTERFACE)
    target_link_libraries(googletest INTERFACE GTest::gmock_main)
endif()

# quavface_test(<name> SOURCES <file>... LIBRARIES <target>...): one test program.
function(quavface_test name)
    cmake_parse_arguments(TEST "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${TEST_SOURCES})
    target_link_libraries(${name} PRIVATE quavface_options googletest ${TEST_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
endfunction()
