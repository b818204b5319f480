# Draws the metainfo's screenshots with the game: GAME the program, DATA its data folder, OUT the
# folder for map.png, play.png and win.png. Headless, through SDL's offscreen driver, from a
# fresh save each time, so the same build always draws the same pictures.
function(play name)
    file(REMOVE_RECURSE "${OUT}/save")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "REELBAY_DATA=${DATA}"
                "${GAME}" --headless --quiet --data-dir "${OUT}/save" ${ARGN}
        RESULT_VARIABLE failed ERROR_VARIABLE output OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "screenshots: ${name}: the game failed: ${output}")
    endif()
endfunction()

file(MAKE_DIRECTORY "${OUT}")
message(STATUS "Drawing the screenshots into ${OUT}")
play(map --frames 180 --screenshot "180:${OUT}/map.png")
# The expert bot lands a fish at frame 1300 of level 3 and has won it by frame 2400.
play(level --level 3 --autoplay --frames 2400 --screenshot "1300:${OUT}/play.png"
     --screenshot "2400:${OUT}/win.png")
file(REMOVE_RECURSE "${OUT}/save")
