# Compiler flags, the compile cache, and precompiled headers that every work tree shares.

set(CMAKE_CXX_FLAGS_RELEASE "")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CompileFlags -std=c++20 -ffp-contract=off -D_GLIBCXX_ASSERTIONS -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED
    -Wall -Wextra -Werror -Wno-invalid-offsetof -Wno-range-loop-construct -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises the last three falsely inside the standard library.
    list(APPEND CompileFlags -fpch-preprocess -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds)
else()
    list(APPEND CompileFlags -Wno-mismatched-tags -Wno-pch-date-time)  # pcg has a seed made from __TIME__, which we do not use
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Release")
    list(APPEND CompileFlags -O2 -DVELTRANE_RELEASE)
elseif(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    set(Sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
    list(APPEND CompileFlags -O1 -gline-tables-only -fno-omit-frame-pointer ${Sanitizers})
    add_link_options(${Sanitizers})
else()
    list(APPEND CompileFlags -gline-tables-only -gdwarf-4)
endif()
add_compile_options(${CompileFlags})

find_program(Mold mold)
if(Mold)
    add_link_options(-fuse-ld=mold)
endif()

find_program(Ccache ccache)
if(Ccache)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${Ccache})
endif()

# Gives a target the third-party headers of Precompiled.h, and of any lists that follow its extra flags. They are compiled
# into the user's cache folder and not the build tree, so that a second work tree gets the first one's objects.
function(use_precompiled_header target flags)
    foreach(list cmake/Precompiled.h ${ARGN})
        file(READ ${CMAKE_SOURCE_DIR}/${list} includes)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
        string(APPEND text "${includes}")
    endforeach()
    string(SHA1 key "${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_VERSION} ${CompileFlags} ${flags} ${text}")

    if(DEFINED ENV{HOME})
        set(folder $ENV{HOME}/.cache/veltrane/precompiled/${key})
    else()
        set(folder ${CMAKE_BINARY_DIR}/precompiled/${key})
    endif()
    set(header ${folder}/Precompiled.h)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set(output ${header}.gch)
        set(use -include ${header})
    else()
        set(output ${header}.pch)
        set(make -fpch-instantiate-templates -Xclang -fno-pch-timestamp)
        set(use -include-pch ${output})
    endif()

    file(MAKE_DIRECTORY ${folder})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    file(CONFIGURE OUTPUT ${header} CONTENT "${text}")
    set(compile ${CMAKE_CXX_COMPILER} ${CompileFlags} ${flags})
    # A package upgrade makes the compiler refuse the old one.
    execute_process(COMMAND ${compile} ${use} -Winvalid-pch -fsyntax-only -x c++ /dev/null RESULT_VARIABLE refused ERROR_QUIET)
    if(refused OR NOT EXISTS ${output})
        execute_process(COMMAND ${compile} ${make} -x c++-header ${header} -o ${output} COMMAND_ERROR_IS_FATAL ANY)
        file(SHA1 ${output} checksum)
        file(WRITE ${output}.sum ${checksum})
    endif()
    target_compile_options(${target} PRIVATE ${flags} ${use})
endfunction()
