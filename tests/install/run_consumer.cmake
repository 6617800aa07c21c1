# Builds the name library as a project of its own, needing nothing of the game, installs it into
# a fresh prefix, then configures, builds and runs the consumer project against that prefix
# alone; and once more with the library's source folder added to the consumer's build.
file(REMOVE_RECURSE ${WORK})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "${what} failed:\n${out}")
  endif()
endfunction()

set(configure -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Debug)
run("configuring the library on its own"
    ${CMAKE_COMMAND} -S ${LIBRARY} -B ${WORK}/library ${configure} -DWORDLOOM_TESTS=OFF)
run("building the library on its own" ${CMAKE_COMMAND} --build ${WORK}/library)
run("installing the library" ${CMAKE_COMMAND} --install ${WORK}/library --prefix ${WORK}/prefix)

foreach(way installed source)
  if(way STREQUAL installed)
    set(where -DCMAKE_PREFIX_PATH=${WORK}/prefix)
  else()
    set(where -DWORDLOOM_SOURCE_DIR=${LIBRARY})
  endif()
  run("configuring the consumer against the ${way} library"
      ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/${way} ${configure} ${where})
  run("building the consumer against the ${way} library" ${CMAKE_COMMAND} --build ${WORK}/${way})
  execute_process(COMMAND ${WORK}/${way}/consumer RESULT_VARIABLE failed OUTPUT_VARIABLE name)
  if(failed)
    message(FATAL_ERROR "the consumer built against the ${way} library failed: ${failed}")
  endif()
  message(STATUS "consumer against the ${way} library named: ${name}")
endforeach()
