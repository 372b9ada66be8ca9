# Installs the build into a fresh prefix and runs the layout check beside the
# installed program, from the build's program folder (which has an asset
# folder of its own that must not count).
#   cmake -DBUILD=<build tree> -DPREFIX=<fresh prefix> -DCHECK=<check program> -P installed_layout.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} failed: ${installed}")
endif()

file(COPY ${CHECK} DESTINATION ${PREFIX}/bin)
get_filename_component(check_name ${CHECK} NAME)
set(ENV{KVR_INSTALL_PREFIX} ${PREFIX})
execute_process(COMMAND ${PREFIX}/bin/${check_name} WORKING_DIRECTORY ${BUILD}/bin RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
    message(FATAL_ERROR "the installed layout check failed: ${checked}")
endif()
