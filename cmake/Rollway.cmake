# Shared build rules: every folder's library and test executable is declared through these, so a
# folder's CMakeLists.txt only names its dependencies.

set(ROLLWAY_ROOT ${CMAKE_SOURCE_DIR})
set(ROLLWAY_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

add_library(rollway_options INTERFACE)
target_include_directories(rollway_options INTERFACE ${ROLLWAY_ROOT} ${ROLLWAY_GENERATED_DIR})
target_compile_options(rollway_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(ROLLWAY_WERROR)
  target_compile_options(rollway_options INTERFACE -Werror)
endif()
if(ROLLWAY_SANITIZE)
  target_compile_options(rollway_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(rollway_options INTERFACE -fsanitize=address,undefined)
endif()

# rollway_library(<target> [DEPS <targets>...])
# A library made of every .cpp in the calling folder (not its subfolders).
function(rollway_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND sources ${ARG_SOURCES})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC rollway_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE rollway_options ${ARG_DEPS})
  endif()
endfunction()

# rollway_tests(<target> [DEPS <targets>...] [ENVIRONMENT <VAR=value>...])
# One GoogleTest executable of every *Test.cpp in the calling folder; each test case becomes a CTest
# test so that CTest runs them in parallel.
function(rollway_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES;ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND sources ${ARG_SOURCES})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE rollway_options ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  set(props)
  if(ARG_ENVIRONMENT)
    set(props PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${props})
endfunction()

# rollway_benchmark(<target> [DEPS <targets>...])
function(rollway_benchmark target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND sources ${ARG_SOURCES})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE rollway_options ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

include(GoogleTest)
