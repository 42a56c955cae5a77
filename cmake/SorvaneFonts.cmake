# SPDX-License-Identifier: GPL-3.0-or-later
# The window's two faces, put beside the program on every system.

# The masking face, made by our own generator.
find_program(SORVANE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SORVANE_PYTHON)
    find_program(SORVANE_PYTHON python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
endif()
set(SORVANE_PASS_FONT ${PROJECT_BINARY_DIR}/pass.ttf CACHE INTERNAL "")
add_custom_command(OUTPUT ${SORVANE_PASS_FONT}
    COMMAND ${SORVANE_PYTHON} ${PROJECT_SOURCE_DIR}/tools/make_pass_font.py ${SORVANE_PASS_FONT}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_pass_font.py
    COMMENT "Making the masking font pass.ttf")
add_custom_target(sorvane_pass_font ALL DEPENDS ${SORVANE_PASS_FONT})

# The plain face: Wine's free Tahoma (Debian's fonts-wine), metric-compatible with the window's
# design. Without it the window maps "Tahoma" to an installed sans face (Linux) or to the system's.
find_file(SORVANE_TAHOMA_FONT tahoma.ttf PATHS /usr/share/wine/fonts NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "The tahoma.ttf put beside the program")
if(NOT SORVANE_TAHOMA_FONT)
    message(STATUS "No tahoma.ttf (Debian: fonts-wine): the window will use another sans face")
endif()

# Copies both faces beside the target's program whenever their sources change.
function(sorvane_fonts_beside target)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
        set(folder ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(copies ${folder}/pass.ttf)
    add_custom_command(OUTPUT ${folder}/pass.ttf
        COMMAND ${CMAKE_COMMAND} -E copy ${SORVANE_PASS_FONT} ${folder}/pass.ttf
        DEPENDS ${SORVANE_PASS_FONT})
    if(SORVANE_TAHOMA_FONT)
        list(APPEND copies ${folder}/tahoma.ttf)
        add_custom_command(OUTPUT ${folder}/tahoma.ttf
            COMMAND ${CMAKE_COMMAND} -E copy ${SORVANE_TAHOMA_FONT} ${folder}/tahoma.ttf
            DEPENDS ${SORVANE_TAHOMA_FONT})
    endif()
    add_custom_target(${target}_fonts ALL DEPENDS ${copies})
    add_dependencies(${target}_fonts sorvane_pass_font)
    add_dependencies(${target} ${target}_fonts)
endfunction()
