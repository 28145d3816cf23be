set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
add_link_options(LINKER:--as-needed)

if(TUNEVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# tunevale_library(<name> [MOC] SOURCES <file>... [PUBLIC <target>...] [PRIVATE <target>...])
function(tunevale_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MOC" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(${name} STATIC ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# tunevale_markup(<library> URI <module> FILES <qml>... [RESOURCES <file>...] [DEPENDENCIES <module>...])
# Compiles markup into a library. The files lie side by side in the module, whatever folders they come from.
function(tunevale_markup target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "FILES;RESOURCES;DEPENDENCIES")
    foreach(file IN LISTS arg_FILES)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml
        QML_FILES ${arg_FILES} RESOURCES ${arg_RESOURCES} DEPENDENCIES QtQuick ${arg_DEPENDENCIES})
    # The library imports its own plug-in, so whoever links the one needs the other.
    target_link_libraries(${target} INTERFACE ${target}plugin)
endfunction()
