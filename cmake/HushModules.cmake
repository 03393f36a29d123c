# Helpers that keep every folder's build file to a line or two.

# Warnings are errors in our presets and in CI (HUSH_WERROR=ON there); a build someone makes with
# their own flags or compiler only reports them, so a new compiler's new warning never stops it.
option(HUSH_WERROR "Treat compiler warnings as errors" OFF)
set(HUSH_WARNINGS -Wall -Wextra)
if(HUSH_WERROR)
  list(APPEND HUSH_WARNINGS -Werror)
endif()
# g++ 12 at -O3 (a plain Release build) reports overlapping copies inside libstdc++'s
# "text" + std::string that cannot happen, a known fault of that compiler; every such
# concatenation in the game would otherwise need rewriting to keep the Release build clean.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND HUSH_WARNINGS -Wno-restrict)
endif()
# With the sanitizers and optimisation (the asan preset's -O1), g++ 12 reports uninitialised uses
# inside libstdc++ (std::regex's automaton) that cannot happen; the default build keeps the check.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  list(APPEND HUSH_WARNINGS -Wno-maybe-uninitialized)
endif()
# A unity build (our presets: CMAKE_UNITY_BUILD) compiles a few sources as one, each included like
# a header, and g++ then reports a class built on a type of a source's own anonymous namespace (a
# test's fixture, a coroutine's frame) as if a header had done it. In a source that is normal.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND HUSH_WARNINGS -Wno-subobject-linkage)
endif()

# HUSH_ASSERT (engine/core/Assert.h) is on in every build but a plain Release one, whatever the
# build type's own flags say about NDEBUG.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  set(hush_asserts_default OFF)
else()
  set(hush_asserts_default ON)
endif()
option(HUSH_ASSERTS "Check the engine's invariants with HUSH_ASSERT" ${hush_asserts_default})
if(HUSH_ASSERTS)
  add_compile_definitions(HUSH_ASSERTS=1)
else()
  add_compile_definitions(HUSH_ASSERTS=0)
endif()

# Sanitizer builds run code several times slower (end-to-end runs of the game most of all), so
# their tests get five times the time limit. Tests use HUSH_TEST_TIMEOUT where they would say 120.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=(address|thread)")
  set(HUSH_TEST_TIME_SCALE 5)
else()
  set(HUSH_TEST_TIME_SCALE 1)
endif()
math(EXPR HUSH_TEST_TIMEOUT "120 * ${HUSH_TEST_TIME_SCALE}")

# hush_module(<name> [DEPS lib...] [PUBLIC_DEPS lib...])
# Builds every .cpp in the calling folder into the static library <name>.
# Include paths are rooted at the repository, so code includes "engine/core/GameObject.h".
function(hush_module name)
  cmake_parse_arguments(M "" "" "DEPS;PUBLIC_DEPS" ${ARGN})
  if(M_DEPS)
    list(REMOVE_ITEM M_DEPS ${name})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${HUSH_WARNINGS})
    target_link_libraries(${name} PUBLIC ${M_PUBLIC_DEPS} ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_PUBLIC_DEPS} ${M_DEPS})
  endif()
endfunction()

# hush_game_floor(<floor>)
# The library game_<floor> of the calling folder, linking the engine and the game floors below
# <floor> in HUSH_GAME_FLOORS (lowest first), never one above.
function(hush_game_floor floor)
  list(FIND HUSH_GAME_FLOORS ${floor} index)
  if(index LESS 0)
    message(FATAL_ERROR "game/${floor} is not in HUSH_GAME_FLOORS")
  endif()
  set(below "")
  if(index GREATER 0)
    list(SUBLIST HUSH_GAME_LIBS 0 ${index} below)
  endif()
  hush_module(game_${floor} DEPS ${below} ${HUSH_ENGINE_LIBS})
endfunction()

# Adds every sub-folder of <dir> that has a CMakeLists.txt.
function(hush_add_module_dirs dir)
  file(GLOB children LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Extra compile options for the tests' own sources. The asan preset gives -O0: there the test
# sources compile twice as fast as at the preset's -O1, and what they drive, the game's libraries,
# keeps -O1 (that is where their run time goes).
set(HUSH_TEST_COMPILE_OPTIONS "" CACHE STRING "Compile options added to the test sources only")

# hush_test(<name> LIBS lib... [SOURCES ...])
# One test executable per source folder under tests/, every .cpp in it, run through CTest.
function(hush_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${HUSH_WARNINGS} ${HUSH_TEST_COMPILE_OPTIONS})
  target_compile_definitions(${name} PRIVATE
    HUSH_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    HUSH_BINARY_DIR="${PROJECT_BINARY_DIR}"
    HUSH_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  target_link_libraries(${name} PRIVATE ${T_LIBS} engine_testing GTest::gtest GTest::gtest_main)
  # One variable only: test discovery splits a list of them into separate properties (and lost
  # the timeout with them). TestHarness sets the sound driver too.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" TIMEOUT ${HUSH_TEST_TIMEOUT})
endfunction()

# hush_bench(<name> LIBS lib...)
function(hush_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${HUSH_WARNINGS})
  target_compile_definitions(${name} PRIVATE HUSH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${B_LIBS})
endfunction()
