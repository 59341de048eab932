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

# One GoogleTest executable per test folder, its cases registered with CTest:
#   tindo_test_suite(NAME LIBRARY... [POSIX_ONLY PATTERN...])
# A file named *_posix_test.cpp holds cases that need what only POSIX has
# (a FIFO, mmap, a file size limit, links and owners; its first lines say
# which), and the Windows build leaves it out. POSIX_ONLY names, as
# GoogleTest filter patterns, cases that build everywhere but check a rule
# of the POSIX side (the XDG places, $LANG, $TINDO_DRIVE_X, mode bits):
# the Windows build does not register them. The suite's CMakeLists says why.
include(GoogleTest)
function(tindo_test_suite name)
    cmake_parse_arguments(PARSE_ARGV 1 suite "" "" "POSIX_ONLY")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(filter "")
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_posix_test\\.cpp$")
        if(suite_POSIX_ONLY)
            list(JOIN suite_POSIX_ONLY ":" left_out)
            set(filter TEST_FILTER "-${left_out}")
        endif()
    endif()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${suite_UNPARSED_ARGUMENTS} tests_private_home GTest::gtest GTest::gtest_main
                                          GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${filter} PROPERTIES TIMEOUT 120)
endfunction()
