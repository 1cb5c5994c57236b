# Fails if an #include points the wrong way, as the modules of CMakeLists.txt are layered. Run from the project's root.

function(forbid pattern)
    file(GLOB_RECURSE files ${ARGN})
    foreach(file ${files})
        file(STRINGS ${file} lines REGEX "^#include ${pattern}")
        if(lines)
            message(SEND_ERROR "${file} may not have ${lines}")
        endif()
    endforeach()
endfunction()

set(game "Engine|UI|Avatars|SpaceRig|IO|Testing|App")
set(libraries "<(SDL|GLES|EGL|bt|Bullet|LinearMath|AL/|ft2build|freetype|yaml-cpp)")
string(REGEX REPLACE "([A-Za-z]+)\\|?" "src/\\1/*;" gameFiles ${game})

forbid("\"(${game}|Utils|Platform|SavedGames)/" src/Common/* src/Math/*)
forbid("\"(${game}|Utils|Platform|Math)/" src/SavedGames/*)
forbid("\"(${game}|SavedGames)/" src/Platform/*)
forbid("\"(${game}|SavedGames)/" src/Utils/*)
forbid("\"(Engine|UI|Avatars|IO|Testing|App|SavedGames)/" src/SpaceRig/*)
forbid("\"(UI|Testing|App)/" src/Engine/*.h)
forbid("\"App/" src/Engine/* src/Testing/* src/UI/*)
forbid(${libraries} ${gameFiles} src/Utils/* src/Common/* src/Math/* src/SavedGames/*)
