# Checks of what the program needs from the system beside its own code.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_FOUND)
    # The device access rule in udev/ must list every supported device.
    add_test(NAME udev_rules_match_support_list
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/gen_udev_rules.py --check)
endif()
