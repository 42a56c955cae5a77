# SPDX-License-Identifier: GPL-3.0-or-later
# sorvane_install_gzipped(SOURCE DESTINATION [RENAME name]): installs SOURCE compressed as Debian
# wants manual pages and change logs (gzip -9n: best compression, no name or time stamp inside, so
# that the package builds reproducibly).
find_program(SORVANE_GZIP gzip REQUIRED)

function(sorvane_install_gzipped source destination)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "RENAME" "")
    get_filename_component(name ${source} NAME)
    if(arg_RENAME)
        set(name ${arg_RENAME})
    endif()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gzipped
        COMMAND ${SORVANE_GZIP} -9n -c ${source} > ${output}
        DEPENDS ${source}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzipped_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${output})
    install(FILES ${output} DESTINATION ${destination})
endfunction()
