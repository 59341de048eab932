# A room is a folder of sources built into one library named after it; its
# dependencies are the rooms and packages it calls.
function(tindo_room name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# One GoogleTest executable per test folder, its cases registered with CTest.
include(GoogleTest)
function(tindo_test_suite name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} tests_private_home GTest::gtest GTest::gtest_main GTest::gmock)
    # A parameterised case goes by the name its suite gives it (tests/case_name.h),
    # not by its printed value, which for a plain struct is its raw bytes and
    # addresses, other on every build.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 120)
endfunction()
