# brightmoor_layer(<folder> [USES <folder>...] [LINKS <library>...])
#
# Makes the static library of every source under src/<folder>, named like the folder with "_" for "/". Its files
# may include only their own layer and those that USES reaches; anything else fails the build. A file named
# *_main.cpp is a program's entry point and stays out of the library.
function(brightmoor_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")

    set(allowed ${folder})
    set(used "")
    foreach(use ${arg_USES})
        string(REPLACE "/" "_" use ${use})
        get_property(reach GLOBAL PROPERTY reach_${use})
        list(APPEND allowed ${reach})
        list(APPEND used ${use})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_property(GLOBAL PROPERTY reach_${name} ${allowed})

    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${used})
        return()
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${used} PRIVATE ${arg_LINKS})

    list(JOIN allowed "|" allowed)
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    add_custom_command(TARGET ${name} POST_BUILD VERBATIM
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/src/${folder} "-DALLOWED=(${allowed})" -P ${script})
endfunction()
