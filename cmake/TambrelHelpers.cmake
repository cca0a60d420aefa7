# One-line registration of a test executable built from one source file.
# The label is the suite (unit, gui); widget suites run on the offscreen platform. Qt's own
# dialogs keep their state in the user's configuration, so each suite gets a folder of its own.
# A suite that skipped any of its functions and failed none reads Skipped, not Passed.
function(tambrel_add_test source label)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE tambrel_gui tambrel_testsupport Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen" "TAMBREL_APP_DIR=${TAMBREL_APP_DIR}"
            "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name}")
    # A test that needs what only a POSIX system has (another user's rights, mount namespaces, a
    # preloaded library, /dev/full) skips those cases elsewhere and says so.
    if(WIN32)
        target_compile_definitions(${name} PRIVATE TAMBREL_POSIX=false)
        # Each suite keeps its settings in a registry key of its own. Wine hands no variable
        # that starts with QT_ to a Windows program; WINEQT_... arrives as QT_..., and QtTest's
        # log goes to standard error only when asked, as the program has no console.
        list(APPEND env "TAMBREL_SETTINGS=HKEY_CURRENT_USER\\Software\\Quorvane Tests\\${name}"
             "WINEQT_QPA_PLATFORM=offscreen" "WINEQT_FORCE_STDERR_LOGGING=1"
             # The offscreen platform reads fonts from one folder on Windows: the same
             # Liberation fonts that stand in for Arial on Linux.
             "WINEQT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation2")
    else()
        target_compile_definitions(${name} PRIVATE TAMBREL_POSIX=true)
    endif()
    set_tests_properties(${name} PROPERTIES LABELS ${label} ENVIRONMENT "${env}" TIMEOUT 300
        SKIP_REGULAR_EXPRESSION "Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped")
endfunction()
