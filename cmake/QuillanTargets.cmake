# quillan_layer(<target> DIRS <folders...> [DEPS <targets...>])
# One static library per layer, made of every .cpp under its folders. A layer with no sources yet
# is an interface target, so the layers above can already name it.
function(quillan_layer target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Classes register themselves by name for scene data, and nothing else may reference them, so an
# executable links every layer whole.
function(quillan_link_layers target)
  target_link_libraries(${target} PRIVATE quillan_game)
  set(whole "")
  foreach(layer quillan_engine quillan_framework quillan_data quillan_services quillan_game)
    get_target_property(kind ${layer} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      list(APPEND whole ${layer})
    endif()
  endforeach()
  if(whole)
    list(JOIN whole "," joined)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${joined}")
  endif()
endfunction()

# quillan_test_binary(<folder>): one GoogleTest binary for tests/<folder>/.
function(quillan_test_binary folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  quillan_link_layers(${target})
  target_link_libraries(${target} PRIVATE quillan_testsupport GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${folder})
endfunction()
