# Fails if an #include points the wrong way, as the modules of CMakeLists.txt are layered. Run from the project's root.

# Sources that still include the interface while their calls into it are being turned into ports: the list only shrinks.
# Only the rules of the interface's includes pass them over.
set(stillOnTheInterface
    src/Engine/Core/EngineKVO.Views.cpp)

function(forbid pattern)
    file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    if(exempt)
        list(REMOVE_ITEM files ${exempt})
    endif()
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
forbid("\"(Engine|UI|SpaceRig|IO|Testing|App|SavedGames)/" src/Avatars/*)
forbid("\"(Engine|UI|SpaceRig|Avatars|Testing|App|SavedGames|Utils)/" src/IO/*)
set(exempt ${stillOnTheInterface})
forbid("\"(UI|Testing|App)/" src/Engine/*)
forbid("\"(UI|App)/" src/Testing/*)
unset(exempt)
forbid("\"App/" src/UI/*)
forbid(${libraries} ${gameFiles} src/Utils/* src/Common/* src/Math/* src/SavedGames/*)
