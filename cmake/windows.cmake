# What the Windows build does differently, above the hosts: GoogleTest is
# compiled from Debian's sources with this compiler (there is no mingw
# package of it), the programs that draw the pictures are built for and run
# on the build machine, and the test programs are asked for their cases when
# ctest runs them under Wine rather than while they are built, so a build
# needs no Wine.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
find_path(TINDO_GOOGLETEST_SOURCES CMakeLists.txt PATHS /usr/src/googletest NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(TINDO_TESTS AND TINDO_GOOGLETEST_SOURCES)
    add_subdirectory(${TINDO_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set(GTest_FOUND TRUE)
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
elseif(TINDO_TESTS)
    message(STATUS "GoogleTest sources not found: the headless test suites are left out (install googletest)")
endif()
# The benchmarks measure the Linux program, beside its peers on an X server.
set(TINDO_BENCH OFF)

# The build machine's own build of the generators, from the same sources,
# configured and built by a native CMake inside this build.
include(ExternalProject)
set(TINDO_HOST_PROGRAMS make_artwork)
set(host_dir ${CMAKE_BINARY_DIR}/host)
set(host_byproducts "")
foreach(program ${TINDO_HOST_PROGRAMS})
    list(APPEND host_byproducts ${host_dir}/src/resources/${program})
endforeach()
# Under make, the host build takes its share of the jobs of this one.
if(CMAKE_GENERATOR MATCHES "Make")
    set(host_build "$(MAKE)" ${TINDO_HOST_PROGRAMS})
else()
    set(host_build ${CMAKE_COMMAND} --build ${host_dir} --target ${TINDO_HOST_PROGRAMS})
endif()
ExternalProject_Add(host_programs
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_dir}
    CMAKE_ARGS -DTINDO_TESTS=OFF -DTINDO_BENCH=OFF
               -DCMAKE_C_COMPILER=cc -DCMAKE_CXX_COMPILER=c++
    BUILD_COMMAND ${host_build}
    BUILD_BYPRODUCTS ${host_byproducts}
    INSTALL_COMMAND ""
    BUILD_ALWAYS TRUE)

# tindo_host_program(NAME): NAME stands for the build machine's program of
# that name, for add_custom_command's COMMAND and DEPENDS.
function(tindo_host_program name)
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${host_dir}/src/resources/${name})
    add_dependencies(${name} host_programs)
endfunction()
