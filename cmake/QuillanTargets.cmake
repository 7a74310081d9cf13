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
# executable links every layer whole (the content checker, which registers nothing, is linked as usual).
function(quillan_link_layers target)
  target_link_libraries(${target} PRIVATE quillan_check)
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

# quillan_test_binary(<folder> [THREADED <Suite or Suite.Test>...]): one GoogleTest binary for tests/<folder>/.
#
# Threaded tests: a test that runs code on more than one thread (a worker, a socket thread, the
# save writer) is named after THREADED, by its GoogleTest suite (every test in it) or by
# Suite.Test (that one test), as in
#   quillan_test_binary(engine THREADED CurlWebClientTest MainThreadQueue)
#   quillan_test_binary(framework THREADED JsonCache.TextOnAnotherThreadIsTheTextOfAWholeRefresh)
# Those tests carry the label `threaded` besides the folder's, and CI runs them again under
# ThreadSanitizer: `cmake --build <dir> --target threaded_tests && ctest --test-dir <dir> -L threaded`
# (threaded_tests builds just the binaries that have such tests). A name that matches no test
# shows up as a failing test <folder>_tests.no_such_test.<name>, so a misspelt one cannot slip by.
function(quillan_test_binary folder)
  cmake_parse_arguments(ARG "" "" "THREADED" ${ARGN})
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
    TEST_LIST ${target}_list
    PROPERTIES LABELS ${folder})
  if(ARG_THREADED)
    quillan_label_threaded(${target} ${folder} ${ARG_THREADED})
  endif()
endfunction()

# gtest_discover_tests gives every test of a binary the same properties, so the threaded tests
# are labelled afterwards, by a script ctest reads after the discovered list.
function(quillan_label_threaded target folder)
  if(NOT TARGET threaded_tests)
    add_custom_target(threaded_tests)
  endif()
  add_dependencies(threaded_tests ${target})
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_threaded.cmake")
  set(body "if(DEFINED ${target}_list)\n")
  foreach(name IN LISTS ARGN)
    string(REPLACE "." "\\." pattern "${name}")
    if(name MATCHES "\\.")
      set(pattern "^${pattern}$")
    else()
      set(pattern "^${pattern}\\.")
    endif()
    string(APPEND body
      "  set(found FALSE)\n"
      "  foreach(test IN LISTS ${target}_list)\n"
      "    if(test MATCHES [==[${pattern}]==])\n"
      "      set_tests_properties(\${test} PROPERTIES LABELS [==[${folder};threaded]==])\n"
      "      set(found TRUE)\n"
      "    endif()\n"
      "  endforeach()\n"
      "  if(NOT found)\n"
      "    add_test([==[${target}.no_such_test.${name}]==] [==[${CMAKE_COMMAND}]==] -E false)\n"
      "    set_tests_properties([==[${target}.no_such_test.${name}]==]\n"
      "      PROPERTIES LABELS [==[${folder};threaded]==])\n"
      "  endif()\n")
  endforeach()
  string(APPEND body "endif()\n")
  file(WRITE ${script} "${body}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# quillan_fuzz_target(<Name> [ARGS <libFuzzer flags...>]): the libFuzzer program fuzz_<name> made
# of tests/fuzz/<Name>Fuzz.cpp and the shared harness (tests/fuzz/FuzzHarness.h says how to write
# one), and two tests labelled `fuzz`: fuzz.<Name>.seeds writes the seed corpus and checks that
# every seed reaches the reader; fuzz.<Name> then fuzzes for QUILLAN_FUZZ_SECONDS and fails on any
# finding, which libFuzzer saves under <build>/tests/fuzz/findings/.
function(quillan_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "ARGS" ${ARGN})
  string(TOLOWER ${name} lower)
  set(target fuzz_${lower})
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${name}Fuzz.cpp)
  quillan_link_layers(${target})
  target_link_libraries(${target} PRIVATE quillan_fuzzharness)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
  set(findings ${CMAKE_CURRENT_BINARY_DIR}/findings)
  file(MAKE_DIRECTORY ${findings})
  set(environment "UBSAN_OPTIONS=print_stacktrace=1")
  add_test(NAME fuzz.${name}.seeds COMMAND ${target} --seeds ${corpus})
  set_tests_properties(fuzz.${name}.seeds PROPERTIES
    LABELS fuzz FIXTURES_SETUP fuzz.${name} ENVIRONMENT "${environment}")
  add_test(NAME fuzz.${name}
    COMMAND ${target} -max_total_time=${QUILLAN_FUZZ_SECONDS} -timeout=10 -print_final_stats=1
      -artifact_prefix=${findings}/${name}- ${ARG_ARGS} ${corpus})
  math(EXPR limit "${QUILLAN_FUZZ_SECONDS} + 120")
  set_tests_properties(fuzz.${name} PROPERTIES
    LABELS fuzz FIXTURES_REQUIRED fuzz.${name} TIMEOUT ${limit} ENVIRONMENT "${environment}"
    FAIL_REGULAR_EXPRESSION "inputs, 0 reached the reader")
endfunction()
