# quavface.h and quavface.tlb, made from core/quavface.idl for the target's pointer size.
# A client of the header links quavface_typelib and includes <quavface.h>.
find_program(WIDL NAMES widl widl-stable REQUIRED)
find_path(WIDL_INCLUDE_DIR oaidl.idl PATHS /usr/include/wine/wine/windows /usr/include/wine/windows
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB wine_library_folders /usr/lib/*/wine/*-windows /usr/lib/wine/*-windows)
find_path(WIDL_LIBRARY_DIR stdole2.tlb PATHS ${wine_library_folders}
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(QUAVFACE_IDL ${PROJECT_SOURCE_DIR}/core/quavface.idl)
set(QUAVFACE_HEADER ${PROJECT_BINARY_DIR}/typelib/quavface.h)
set(QUAVFACE_TLB ${PROJECT_BINARY_DIR}/typelib/quavface.tlb)

math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
set(widl ${WIDL} --win${pointer_bits} -I ${WIDL_INCLUDE_DIR} -L ${WIDL_LIBRARY_DIR})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/typelib)
add_custom_command(OUTPUT ${QUAVFACE_HEADER} ${QUAVFACE_TLB}
    COMMAND ${widl} -h -o ${QUAVFACE_HEADER} ${QUAVFACE_IDL}
    COMMAND ${widl} -t -o ${QUAVFACE_TLB} ${QUAVFACE_IDL}
    DEPENDS ${QUAVFACE_IDL}
    COMMENT "Compiling quavface.idl")
add_custom_target(quavface_idl DEPENDS ${QUAVFACE_HEADER} ${QUAVFACE_TLB})

add_library(quavface_typelib INTERFACE)
target_include_directories(quavface_typelib SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/typelib)
target_link_libraries(quavface_typelib INTERFACE ole32 oleaut32 uuid)
add_dependencies(quavface_typelib quavface_idl)
