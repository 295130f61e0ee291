# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a seed writer into a fresh folder and checks that it succeeds and that the seeds kept in
# the source tree are the ones it writes now.
#   cmake -DWRITER=map_fuzz_seeds -DSEEDS=fuzz/seeds/fuzz_map_reader -DWORK=DIR -P CheckSeeds.cmake
if(NOT WRITER OR NOT SEEDS OR NOT WORK)
    message(FATAL_ERROR "usage: cmake -DWRITER=PROGRAM -DSEEDS=DIR -DWORK=DIR -P CheckSeeds.cmake")
endif()

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${WRITER}" "${WORK}" RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${WRITER} ${WORK} failed: ${result}")
endif()
file(GLOB written RELATIVE "${WORK}" "${WORK}/*")
if(NOT written)
    message(FATAL_ERROR "${WRITER} wrote no seeds")
endif()
foreach(name IN LISTS written)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${name}" "${SEEDS}/${name}"
                    RESULT_VARIABLE different OUTPUT_QUIET ERROR_QUIET)
    if(different)
        message(SEND_ERROR "${SEEDS}/${name} is missing or out of date: run ${WRITER} ${SEEDS}")
    endif()
endforeach()
