# Language level, warnings and sanitizers of every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

if(QUAVFACE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(QUAVFACE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(WIN32)
    # Nothing but Windows' own DLLs may be needed at run time.
    add_link_options(-static)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        # The arithmetic of x64: the x87 unit keeps extra digits, and rounds as the client has set it.
        # Windows aligns the stack to four bytes only.
        add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
        # An exception thrown in a function's part that is moved out as rarely run is not caught on x86,
        # whose unwinding follows DWARF tables: the program ends instead.
        add_compile_options(-fno-reorder-blocks-and-partition)
    endif()
endif()

# What our own targets share; third-party code is built without it.
add_library(quavface_options INTERFACE)
target_include_directories(quavface_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(quavface_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wconversion;-Wno-sign-conversion;-Werror>"
    "$<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>")
if(WIN32)
    target_compile_definitions(quavface_options INTERFACE UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
endif()
