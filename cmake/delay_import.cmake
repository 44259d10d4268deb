# delay_import(NAME DLL FUNCTION BYTES...): an import library target NAME for the named functions of DLL, which
# loads DLL at the first call of one of them. A process that calls none of them never maps the DLL, nor runs its
# start-up. BYTES is the size of a function's arguments, which x86 writes into the names of stdcall functions.
find_program(DLLTOOL ${MINGW_PREFIX}-dlltool REQUIRED)

function(delay_import name dll)
    set(definitions "LIBRARY ${dll}\nEXPORTS\n")
    set(arguments ${ARGN})
    while(arguments)
        list(POP_FRONT arguments function bytes)
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
            string(APPEND definitions "${function}@${bytes}\n")
        else()
            string(APPEND definitions "${function}\n")
        endif()
    endwhile()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(GENERATE OUTPUT ${folder}/${name}.def CONTENT "${definitions}")
    # --kill-at imports a stdcall function by its plain name, as the DLL exports it.
    add_custom_command(OUTPUT ${folder}/lib${name}.a
        COMMAND ${DLLTOOL} --kill-at --input-def ${folder}/${name}.def --output-delaylib ${folder}/lib${name}.a
        DEPENDS ${folder}/${name}.def
        COMMENT "Making the delayed import library of ${dll}")
    add_custom_target(${name}_library DEPENDS ${folder}/lib${name}.a)
    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_library)
    target_link_libraries(${name} INTERFACE ${folder}/lib${name}.a)
endfunction()
