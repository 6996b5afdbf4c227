# Shared build rules: every folder's library and test executable is declared through these, so a
# folder's CMakeLists.txt only names its dependencies.

set(ROLLWAY_ROOT ${CMAKE_SOURCE_DIR})
set(ROLLWAY_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

add_library(rollway_options INTERFACE)
target_include_directories(rollway_options INTERFACE ${ROLLWAY_ROOT} ${ROLLWAY_GENERATED_DIR})
target_compile_options(rollway_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# GCC 12's optimiser warns of overlapping copies inside std::string's own code when a literal is
# prepended to a string (GCC bug 105329), which is not a fault of the code that calls it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(rollway_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
# An optimised program keeps only the code it can reach, so that less of it is paged in as it starts.
target_compile_options(rollway_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-ffunction-sections;-fdata-sections>)
target_link_options(rollway_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wl,--gc-sections>)
# Relative relocations packed as bitmaps are a few kilobytes instead of some 390, which the loader reads in
# full before the program starts. Only where this machine's loader unpacks them (glibc 2.36 and later): the
# check runs a program whose pointers are right only then.
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS "-Wl,-z,pack-relative-relocs")
check_cxx_source_runs("
static int a, b;
static int* const table[] = {&a, &b};
int main() { return table[0] == &a && table[1] == &b ? 0 : 1; }" ROLLWAY_LOADER_UNPACKS_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(ROLLWAY_LOADER_UNPACKS_RELOCATIONS)
  target_link_options(rollway_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wl,-z,pack-relative-relocs>)
endif()
if(ROLLWAY_WERROR)
  target_compile_options(rollway_options INTERFACE -Werror)
endif()
if(ROLLWAY_SANITIZE)
  target_compile_options(rollway_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(rollway_options INTERFACE -fsanitize=address,undefined)
endif()

# The .cpp files of the calling folder (not its subfolders) plus any named ones.
macro(_rollway_folder_sources out)
  file(GLOB ${out} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND ${out} ${ARG_SOURCES})
endmacro()

# rollway_library(<target> [DEPS <targets>...])
# A library made of every .cpp in the calling folder (not its subfolders).
function(rollway_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  _rollway_folder_sources(sources)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC rollway_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE rollway_options ${ARG_DEPS})
  endif()
endfunction()

# rollway_tests(<target> [DEPS <targets>...] [ENVIRONMENT <VAR=value>...])
# One GoogleTest executable of every .cpp in the calling folder; each test case becomes a CTest test
# so that CTest runs them in parallel.
function(rollway_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES;ENVIRONMENT" ${ARGN})
  _rollway_folder_sources(sources)
  if(NOT sources)
    return()
  endif()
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
  _rollway_folder_sources(sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE rollway_options ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt, in name order.
function(rollway_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

include(GoogleTest)
