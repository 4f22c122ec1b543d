find_package(GTest REQUIRED)
include(GoogleTest)

# stakro_add_test(<name> SOURCES <files...> LIBS <targets...>): one GoogleTest
# executable whose cases ctest lists one by one.
function(stakro_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
