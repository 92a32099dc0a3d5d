# Shared build helpers.

# Adds every direct sub-folder of <dir> (recursively into src/media) that has a CMakeLists.txt.
function(jq_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child})
    if(IS_DIRECTORY ${path})
      if(EXISTS ${path}/CMakeLists.txt)
        add_subdirectory(${path} ${CMAKE_CURRENT_BINARY_DIR}/${dir}/${child})
      else()
        jq_add_subdirectories(${dir}/${child})
      endif()
    endif()
  endforeach()
endfunction()

set(JQ_NETNS_RUN ${CMAKE_SOURCE_DIR}/tests/netns/netns-run CACHE INTERNAL "")

if(NOT TARGET tsan_tests)
  add_custom_target(tsan_tests)
endif()

# jq_add_gtest(<name> SOURCES ... [LIBS ...] [NETNS] [TSAN] [TIMEOUT s] [LABELS ...] [ARGS ...])
#   NETNS: the test runs in a fresh user and network namespace with a veth pair
#          (tests/netns/netns-run); it is the only way a test may send beyond 127.0.0.1.
#   TSAN:  the test also belongs to the thread-sanitizer run (label "tsan").
#   Every test runs with the program's debug lines off; VANTREL_TEST_VERBOSE=1 keeps them.
function(jq_add_gtest name)
  cmake_parse_arguments(T "NETNS;TSAN" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
  if(T_NETNS)
    list(APPEND T_SOURCES $<TARGET_OBJECTS:jq_netns_guard_env>)
  endif()
  # Debug lines off unless VANTREL_TEST_VERBOSE=1 (tests/support/quietlogenv.cpp).
  list(APPEND T_SOURCES $<TARGET_OBJECTS:jq_quiet_log_env>)
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:jq_sanitizer_suppressions>)
  target_link_libraries(${name} PRIVATE ${T_LIBS} jq_test_support GTest::gtest GTest::gtest_main Threads::Threads)
  if(T_NETNS)
    add_test(NAME ${name} COMMAND ${JQ_NETNS_RUN} $<TARGET_FILE:${name}> ${T_ARGS})
    list(APPEND T_LABELS netns)
  else()
    add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
  endif()
  if(T_TSAN)
    list(APPEND T_LABELS tsan)
    add_dependencies(tsan_tests ${name})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
  jq_scale_test_timeouts()
endfunction()

# jq_add_fuzz(<name> SOURCES ... [LIBS ...] CORPUS <dir>)
#   Always builds <name>_corpus, which runs every file of the seed corpus once (a ctest).
#   With JQ_FUZZ it also builds <name>, the libFuzzer program.
function(jq_add_fuzz name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_corpus ${F_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/corpus_main.cpp
                 $<TARGET_OBJECTS:jq_sanitizer_suppressions>)
  target_link_libraries(${name}_corpus PRIVATE ${F_LIBS})
  add_test(NAME ${name}_corpus COMMAND ${name}_corpus ${F_CORPUS})
  set_tests_properties(${name}_corpus PROPERTIES TIMEOUT 300 LABELS fuzz)
  jq_scale_test_timeouts()
  if(JQ_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
  endif()
endfunction()

# jq_apply_werror(<dir>...): adds -Werror to every compiled target defined in each folder
# (relative to the top source folder) and in the folders below it. Called once at the end
# of the top CMakeLists.txt, after every folder is known.
function(jq_apply_werror)
  foreach(dir ${ARGN})
    get_filename_component(path ${dir} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
    if(NOT IS_DIRECTORY ${path})
      continue()
    endif()
    set(pending ${path})
    while(pending)
      list(POP_FRONT pending current)
      if(EXISTS ${current}/CMakeLists.txt)
        get_property(targets DIRECTORY ${current} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(t ${targets})
          get_target_property(type ${t} TYPE)
          if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            target_compile_options(${t} PRIVATE -Werror)
          endif()
        endforeach()
        get_property(subdirs DIRECTORY ${current} PROPERTY SUBDIRECTORIES)
        list(APPEND pending ${subdirs})
      else()
        # A folder without CMakeLists.txt of its own (src/media): look at its sub-folders.
        file(GLOB children LIST_DIRECTORIES true ${current}/*)
        foreach(child ${children})
          if(IS_DIRECTORY ${child})
            list(APPEND pending ${child})
          endif()
        endforeach()
      endif()
    endwhile()
  endforeach()
endfunction()

# Every test's TIMEOUT is a guard against a hang, given for a plain build on a quiet machine.
# Sanitizer builds run several times slower, and on a machine loaded four times over its cores
# a test takes up to ten times as long again: at the end of each folder that adds tests, the
# TIMEOUT of each of its tests is multiplied by JQ_TEST_TIMEOUT_FACTOR. jq_add_gtest and
# jq_add_fuzz see to it; a folder that calls add_test itself calls jq_scale_test_timeouts() once.
if(JQ_SANITIZER STREQUAL "")
  set(JQ_TEST_TIMEOUT_FACTOR 3 CACHE STRING "Factor on every test's TIMEOUT")
else()
  set(JQ_TEST_TIMEOUT_FACTOR 10 CACHE STRING "Factor on every test's TIMEOUT")
endif()

function(jq_scale_test_timeouts)
  get_property(scheduled DIRECTORY PROPERTY JQ_TIMEOUTS_SCALED)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY JQ_TIMEOUTS_SCALED TRUE)
    cmake_language(DEFER CALL jq_scale_test_timeouts_now)
  endif()
endfunction()

function(jq_scale_test_timeouts_now)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t ${tests})
    get_test_property(${t} TIMEOUT limit)
    if(limit)
      math(EXPR limit "${limit} * ${JQ_TEST_TIMEOUT_FACTOR}")
      set_tests_properties(${t} PROPERTIES TIMEOUT ${limit})
    endif()
  endforeach()
endfunction()
