# Fails if an #include points the wrong way. Run from the project's root.

function(forbid pattern)
    file(GLOB_RECURSE files ${ARGN})
    foreach(file ${files})
        file(STRINGS ${file} lines REGEX "^#include ${pattern}")
        if(lines)
            message(SEND_ERROR "${file} may not have ${lines}")
        endif()
    endforeach()
endfunction()

set(game "Engine|UI|Scenarios|Avatars|SpaceRig|IO|Testing")
set(libraries "<(SDL|GLES|EGL|bt|Bullet|LinearMath|AL/|ft2build|freetype|yaml-cpp)")
string(REGEX REPLACE "([A-Za-z]+)\\|?" "src/\\1/*;" gameFiles ${game})

forbid("\"(${game}|Utils|Platform|SavedGames)/" src/Common/* src/Math/*)
forbid("\"(${game}|Utils|Platform|Math)/" src/SavedGames/*)
forbid("\"(${game}|SavedGames)/" src/Platform/*)
forbid("\"UI/" src/Engine/*.h)
forbid(${libraries} ${gameFiles} src/Utils/* src/Common/* src/Math/* src/SavedGames/*)
