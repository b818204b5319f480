# Writes OUT, the definition of ReelBayVersion() (app/Version.h), from VERSION and the commit
# SOURCE is checked out at. Run at every build; the file changes only when the text does, so
# only a new commit compiles and links it again.
execute_process(COMMAND git -C "${SOURCE}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_git ERROR_QUIET)
set(text "${VERSION}")
if(NOT no_git AND commit)
    execute_process(COMMAND git -C "${SOURCE}" status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(text "${VERSION} (commit ${commit}")
    if(changes)
        string(APPEND text ", modified")
    endif()
    string(APPEND text ")")
endif()
set(content "// Written by app/WriteVersion.cmake at build time.
#include \"app/Version.h\"

std::string_view reelbay::ReelBayVersion() {
    return \"${text}\";
}
")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL content)
    file(WRITE "${OUT}" "${content}")
endif()
