# The sanitized build: every room, test and program built with
# AddressSanitizer and UndefinedBehaviorSanitizer (TINDO_SANITIZE), and the
# libFuzzer targets of tests/fuzz on top of it (TINDO_FUZZ, clang only).
# scripts/test-sanitized makes this build in build-asan and runs it.
# ThreadSanitizer (TINDO_TSAN) cannot share a program with AddressSanitizer,
# so scripts/test-tsan makes a build of its own in build-tsan.
option(TINDO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TINDO_TSAN "Build with ThreadSanitizer" OFF)
option(TINDO_FUZZ "Build the libFuzzer targets (needs clang; implies TINDO_SANITIZE)" OFF)

if(TINDO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TINDO_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    set(TINDO_SANITIZE ON)
endif()

if(TINDO_SANITIZE)
    # Any finding ends the program, so that a test sees it as a failure.
    set(tindo_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${tindo_sanitizers} -fno-omit-frame-pointer)
    add_link_options(${tindo_sanitizers})
    if(TINDO_FUZZ)
        # Coverage for the fuzzers in every room; only their own programs
        # link libFuzzer's main.
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
endif()

if(TINDO_TSAN)
    if(TINDO_SANITIZE)
        message(FATAL_ERROR "TINDO_TSAN and TINDO_SANITIZE need builds of their own")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
