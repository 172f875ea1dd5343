# vantrel_library(NAME FOLDER... [LINK deps...])
# Every .cpp under each src/FOLDER belongs to the library, and its headers are included as
# "FOLDER/…". A library exposes only its own folders: see vantrel_expose_folders.
function(vantrel_library name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    set(folders ${ARG_UNPARSED_ARGUMENTS})
    set(sources)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
        list(APPEND sources ${folder_sources})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC vantrel_flags ${ARG_LINK})
        vantrel_expose_folders(${name} PUBLIC ${folders})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE vantrel_flags ${ARG_LINK})
        vantrel_expose_folders(${name} INTERFACE ${folders})
    endif()
endfunction()

# vantrel_expose_folders(TARGET PUBLIC|INTERFACE FOLDER...)
# Gives the target an include folder of its own in the build tree, holding a link to each of its
# source folders, and passes it on to whatever links the target. So a library sees its own
# folders and those of the libraries below it, and an include that points down the layer table
# fails to compile. A link may point at a folder that does not exist yet.
function(vantrel_expose_folders target scope)
    set(include_dir "${PROJECT_BINARY_DIR}/include/${target}")
    file(MAKE_DIRECTORY "${include_dir}")
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${include_dir}/${folder}" SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} "${include_dir}")
endfunction()
