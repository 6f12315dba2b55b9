# SPDX-License-Identifier: GPL-3.0-or-later
# One test executable per class or page. Every test runs headless, in a fixed
# locale and time zone, so nothing depends on the machine it runs on, and
# keeps the user's settings (the language, the dialogs' folders) in a folder
# of its own, never the user's.
function(orvessa_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;TZ=Asia/Tokyo;QT_LOGGING_RULES=qt.qpa.*=false;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-settings"
        TIMEOUT 300)
endfunction()
