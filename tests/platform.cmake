# Checks of the source tree and of what the program needs from the system.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_FOUND)
    # The device access rule in udev/ must list every supported device.
    add_test(NAME udev_rules_match_support_list
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/gen_udev_rules.py --check)
    # Layers stay layers: no src/ folder includes one that includes it back.
    add_test(NAME src_folders_without_cycles
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_folder_cycles.py)
    # The package's copyright file names files of this tree, so that its
    # last matching stanza gives each the right licence.
    add_test(NAME copyright_names_source_files
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_copyright.py)
    # The dependency script installs as root, through sudo, or says what to
    # run as root where there is no sudo.
    add_test(NAME install_deps_without_sudo
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_install_deps.py)
endif()

# The shell screenshot tool runs to its end, shoots every view of its quick
# run and cleans up after itself.
add_test(NAME shellshots_run_to_the_end
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:zevrin_shellshots>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/shellshots_run
        -DEXPECTED=${PROJECT_SOURCE_DIR}/tools/shellshots/quick-views.txt
        -P ${PROJECT_SOURCE_DIR}/tools/shellshots/check_run.cmake)
set_tests_properties(shellshots_run_to_the_end PROPERTIES
    ENVIRONMENT "ZEVRIN_RESOURCES=${ZEVRIN_RESOURCES_DIR}" TIMEOUT 600)
