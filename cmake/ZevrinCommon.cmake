# One interface target carries the warnings and defines every target of the
# project builds with.
add_library(zevrin_options INTERFACE)
target_compile_options(zevrin_options INTERFACE -Wall -Wextra)
target_compile_definitions(zevrin_options INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DEPRECATED_WARNINGS
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

if(ZEVRIN_SANITIZE)
    # The program reads device reports and files it must not trust; CI runs
    # every test under these.
    set(_zevrin_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(zevrin_options INTERFACE ${_zevrin_san})
    target_link_options(zevrin_options INTERFACE ${_zevrin_san})
    # An index past the end of a std::array or std::vector (a report read
    # beyond its 64 bytes) stops the test even where it stays inside an
    # object the address sanitizer sees as one.
    target_compile_definitions(zevrin_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
