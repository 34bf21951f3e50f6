# Target helpers: every library and test binary collects its sources by
# directory, so adding a file needs no edit of a CMakeLists.txt.

# oska_collect_sources(<out-var> DIRS <dir>...)
# All .cpp/.c files below the given directories, without test/ and bench/.
function(oska_collect_sources out)
  cmake_parse_arguments(A "" "" "DIRS" ${ARGN})
  set(result)
  foreach(d IN LISTS A_DIRS)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.c")
    list(FILTER s EXCLUDE REGEX "/(test|bench)/")
    list(APPEND result ${s})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# oska_existing_targets(<out-var> <lib>...)
# Drops project libraries that do not exist yet (a folder without sources).
function(oska_existing_targets out)
  set(result)
  foreach(l IN LISTS ARGN)
    if(TARGET ${l} OR NOT l MATCHES "^(oska|sorvik)")
      list(APPEND result ${l})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# oska_library(<name> STATIC|SHARED DIRS <dir>... [LINK <lib>...])
# Creates the library only once it has sources, so empty folders build.
function(oska_library name kind)
  cmake_parse_arguments(A "" "" "DIRS;LINK" ${ARGN})
  oska_collect_sources(srcs DIRS ${A_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_library(${name} ${kind} ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  oska_existing_targets(libs ${A_LINK})
  if(libs)
    target_link_libraries(${name} PUBLIC ${libs})
  endif()
endfunction()

# oska_tests(<name> DIRS <test-dir>... [LINK <lib>...])
# One GoogleTest binary from all .cpp files of the given test folders; none without BUILD_TESTING.
function(oska_tests name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(A "" "" "DIRS;LINK" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB s CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp")
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  oska_existing_targets(libs ${A_LINK})
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    OSKA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" OSKA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${libs} GTest::gmock GTest::gtest_main)
  if(OSKA_FUZZ)
    # The fuzz build compiles the tests for clang's checks only (a status code dropped through a
    # virtual call) and runs none of them: unoptimised and without debug information they
    # compile in less than half the time.
    target_compile_options(${name} PRIVATE -O0 -g0)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
