# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the replay runs every input it is given and fails on a bad one, using the stand-in
# entry point of ReplayCheckInput.cpp.
#   cmake -DREPLAY=replay_check -DWORK=DIR -P ReplayCheck.cmake
if(NOT REPLAY OR NOT WORK)
    message(FATAL_ERROR "usage: cmake -DREPLAY=PROGRAM -DWORK=DIR -P ReplayCheck.cmake")
endif()

file(REMOVE_RECURSE "${WORK}")
# Inputs: passing ones, failing ones and a hidden file that would fail if it were replayed.
file(WRITE "${WORK}/passing/a" "fine")
file(WRITE "${WORK}/passing/b-empty" "")
file(WRITE "${WORK}/passing/.gitkeep" "abort")
file(WRITE "${WORK}/single" "fine too")
file(WRITE "${WORK}/aborting/a" "fine")
file(WRITE "${WORK}/aborting/b" "abort")
file(WRITE "${WORK}/aborting/c" "fine")
file(WRITE "${WORK}/returning/a" "return 1")
file(MAKE_DIRECTORY "${WORK}/empty")

# check(NAME PASS|FAIL REGEX PATH...): the replay of PATH... passes or fails and its output
# matches REGEX.
function(check name outcome regex)
    execute_process(COMMAND "${REPLAY}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(outcome STREQUAL "PASS")
        if(result STREQUAL "0")
            set(ok TRUE)
        else()
            set(ok FALSE)
        endif()
    else()
        if(result STREQUAL "0")
            set(ok FALSE)
        else()
            set(ok TRUE)
        endif()
    endif()
    if(NOT ok OR NOT out MATCHES "${regex}")
        message(SEND_ERROR "${name}: expected ${outcome} with output matching '${regex}', "
                           "got result '${result}' and output:\n${out}")
    endif()
endfunction()

check("every file of a folder and a single file, hidden files left out" PASS
      "replaying [^\n]*/passing/a \\(4 bytes\\)\nreplaying [^\n]*/passing/b-empty \\(0 bytes\\)\nreplaying [^\n]*/single \\(8 bytes\\)\nreplayed 3 inputs"
      "${WORK}/passing" "${WORK}/single")
check("an input that aborts is the last one named" FAIL
      "replaying [^\n]*/aborting/b \\(5 bytes\\)\n*$" "${WORK}/aborting")
check("an entry point's other return value" FAIL "returning/a: the entry point returned 1"
      "${WORK}/returning")
check("an empty folder" FAIL "nothing to replay" "${WORK}/empty")
check("a missing folder" FAIL "missing: no such file or folder" "${WORK}/missing"
      "${WORK}/passing")
