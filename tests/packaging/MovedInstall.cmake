# The game installed somewhere it was not built: GAME copied to <prefix>/bin and the data to
# <prefix>/share/reelbay/data, run from another folder without REELBAY_DATA. It must play from
# the data beside it, save under XDG_DATA_HOME, and with REELBAY_DATA naming an empty folder
# stop with one line naming that folder. ROOT is a scratch folder, DATA the source's data.
file(REMOVE_RECURSE "${ROOT}")
set(prefix "${ROOT}/prefix")
file(MAKE_DIRECTORY "${prefix}/bin" "${prefix}/share/reelbay" "${ROOT}/elsewhere" "${ROOT}/empty")
file(COPY_FILE "${GAME}" "${prefix}/bin/reelbay")
file(COPY "${DATA}/" DESTINATION "${prefix}/share/reelbay/data")

function(run)
    cmake_parse_arguments(RUN "" "DATA_SETTING" "" ${ARGN})
    set(setting --unset=REELBAY_DATA)
    if(RUN_DATA_SETTING)
        set(setting "REELBAY_DATA=${RUN_DATA_SETTING}")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${setting} "XDG_DATA_HOME=${ROOT}/xdg" SDL_VIDEODRIVER=offscreen
                SDL_AUDIODRIVER=dummy "${prefix}/bin/reelbay" --headless --frames 60
        WORKING_DIRECTORY "${ROOT}/elsewhere"
        RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
    set(code "${code}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

run()
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the moved game did not run (exit ${code}): ${err}")
endif()
string(FIND "${err}" "data from ${prefix}/share/reelbay/data" found)
if(found EQUAL -1)
    message(FATAL_ERROR "the moved game did not read the data beside it: ${err}")
endif()
if(NOT EXISTS "${ROOT}/xdg/reelbay/store.json")
    message(FATAL_ERROR "the moved game saved nothing in XDG_DATA_HOME/reelbay")
endif()

run(DATA_SETTING "${ROOT}/empty")
if(NOT code EQUAL 2 OR NOT err MATCHES "^reelbay: [^\n]*${ROOT}/empty[^\n]*\n$")
    message(FATAL_ERROR "a setting without the data must stop with exit 2 and one line naming it, "
                        "got exit ${code}: ${err}")
endif()
file(REMOVE_RECURSE "${ROOT}")
