# Helpers for the project's own targets. The compiler settings they all share (warnings,
# position-independent code, sanitizers) are set once in the top-level CMakeLists.txt.

# Adds every subfolder of the current folder that has its own CMakeLists.txt.
function(kvt_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kvt_add_gtest(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2])
# Tests labelled thread also join the target kvt_thread_tests when it exists.
# Tests see XDG_CONFIG_HOME in the build tree, never the user's own.
function(kvt_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  # Whatever a test stores in the user's preferences stays in the build tree.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if("thread" IN_LIST ARG_LABELS AND TARGET kvt_thread_tests)
    add_dependencies(kvt_thread_tests ${name})
  endif()
endfunction()
