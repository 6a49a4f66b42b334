# Fails when a file under FOLDER includes a project header outside the layers that ALLOWED matches.
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"${ALLOWED}/")
    if(includes)
        message(SEND_ERROR "${file} reaches outside its layers: ${includes}")
    endif()
endforeach()
