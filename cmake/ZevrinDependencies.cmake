# Every dependency comes from Debian 12's packages; a missing one stops the
# configure step with the name of the package that provides it.
find_package(PkgConfig)
if(NOT PKG_CONFIG_FOUND)
    message(FATAL_ERROR "pkg-config not found: install the Debian package 'pkg-config'")
endif()

find_package(Qt5 5.15 COMPONENTS Core Gui Widgets Network DBus Test QUIET)
if(NOT Qt5_FOUND)
    message(FATAL_ERROR "Qt 5.15 (Core, Gui, Widgets, Network, DBus, Test) not found: install the Debian package 'qtbase5-dev'")
endif()

# On X11 the pop-ups and dialogs are see-through only while a compositing
# manager runs, which Qt X11 Extras reports.
if(UNIX AND NOT APPLE)
    find_package(Qt5X11Extras 5.15 QUIET)
    if(NOT Qt5X11Extras_FOUND)
        message(FATAL_ERROR "Qt 5 X11 Extras not found: install the Debian package 'libqt5x11extras5-dev'")
    endif()
endif()

find_package(Qt5LinguistTools QUIET)
if(NOT Qt5LinguistTools_FOUND)
    message(FATAL_ERROR "Qt 5 lrelease not found: install the Debian packages 'qttools5-dev-tools' and 'qttools5-dev'")
endif()

function(zevrin_require_pkg target module package)
    pkg_check_modules(${target} QUIET IMPORTED_TARGET ${module})
    if(NOT ${target}_FOUND)
        message(FATAL_ERROR "${module} not found: install the Debian package '${package}'")
    endif()
endfunction()

zevrin_require_pkg(HIDAPI hidapi-hidraw libhidapi-dev)
zevrin_require_pkg(TINYXML tinyxml libtinyxml-dev)
# Found for the key layouts, which read JSON; nothing links it until then.
zevrin_require_pkg(CJSON libcjson libcjson-dev)

if(ZEVRIN_BUILD_BENCH)
    find_package(benchmark QUIET)
    if(NOT benchmark_FOUND)
        message(FATAL_ERROR "Google Benchmark not found: install the Debian package 'libbenchmark-dev'")
    endif()
endif()
