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
endif()
