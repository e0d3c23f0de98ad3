# Installs the build into a scratch prefix and checks that the plug-in lands
# in the VST folder.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
if(NOT EXISTS "${PREFIX}/lib/vst/KVTLumivar.so")
  message(FATAL_ERROR "KVTLumivar.so is not in ${PREFIX}/lib/vst")
endif()
