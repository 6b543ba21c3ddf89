# Fails when a test name lists raw memory: a parameterised case without a printer shows its
# bytes (pointers included), so the names CTest knows would change from build to build.
file(GLOB binaries "${BIN_DIR}/*_tests")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${binary} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${binary} --gtest_list_tests failed (${rc})")
  endif()
  string(REGEX MATCH "[^\n]*-byte object <[^\n]*" raw "${listing}")
  if(raw)
    message(FATAL_ERROR "${binary}: a case prints as raw bytes; give its struct a PrintTo:\n${raw}")
  endif()
endforeach()
