# One object library for each line of src/layers.txt, linked to all that stand above it. They are object libraries
# because components register themselves, and an archive would drop those that only a template names.
add_library(layer_base INTERFACE)
target_include_directories(layer_base INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
target_compile_definitions(layer_base INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(layer_base INTERFACE Threads::Threads)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/layers.txt)
file(STRINGS src/layers.txt lines REGEX "^[a-z]")
set(QUORVI_LAYERS "")
set(below layer_base)
foreach(line IN LISTS lines)
    separate_arguments(libraries UNIX_COMMAND "${line}")
    list(POP_FRONT libraries folder)
    list(APPEND QUORVI_LAYERS ${folder})
    string(REPLACE "/" "_" target ${folder})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/app/programs/")
    # layer_<name> is the layer with all that it stands on.
    add_library(layer_${target} INTERFACE)
    target_link_libraries(layer_${target} INTERFACE ${below} ${libraries})
    if(sources)
        add_library(${target} OBJECT ${sources})
        target_link_libraries(${target} PRIVATE ${below} ${libraries})
        target_link_libraries(layer_${target} INTERFACE $<TARGET_OBJECTS:${target}>)
    endif()
    set(below layer_${target})
endforeach()

# A program is a thin main() over all the layers.
function(quorvi_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE layer_app)
endfunction()

# The game itself leaves out the content compiler and the editors, with the libraries that they bring: a player's
# process then loads, links and keeps in memory only what the game uses.
function(quorvi_game name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE layer_flow $<TARGET_OBJECTS:app> CLI11::CLI11)
endfunction()
