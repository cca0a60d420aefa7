# Every unit and widget suite ends in seconds, so one that runs on has hung under a fault: it
# fails at its own limit, in seconds, not after minutes. TAMBREL_TEST_TIMEOUT is a suite's limit
# in the plain build, a few times the slowest ordinary suite (about 2 s); a suite that takes
# longer names its own in TAMBREL_TEST_LIMIT_<suite>. TAMBREL_TEST_TIME_SCALE widens every
# limit, and the watchdogs inside the suites, where everything runs slower: the sanitizer build
# (its longer suites took 5 to 7 times the plain one's times, on a busy machine) and the Windows
# build under Wine, where every program started costs more.
if(TAMBREL_SANITIZE)
    set(tambrel_time_scale 5)
elseif(WIN32)
    set(tambrel_time_scale 6)
else()
    set(tambrel_time_scale 1)
endif()
set(TAMBREL_TEST_TIME_SCALE ${tambrel_time_scale} CACHE STRING
    "How many times longer than the plain build the tests may take (a whole number)")
set(TAMBREL_TEST_TIMEOUT 20 CACHE STRING "Seconds a unit or widget suite may take, plain build")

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
    set(limit ${TAMBREL_TEST_TIMEOUT})
    if(DEFINED TAMBREL_TEST_LIMIT_${name})
        set(limit ${TAMBREL_TEST_LIMIT_${name}})
    endif()
    math(EXPR limit "${limit} * ${TAMBREL_TEST_TIME_SCALE}")
    # QtTest's own watchdog ends a test function that runs past two thirds of the suite's limit
    # with "Test function timed out" and a stack trace, before ctest stops the suite unheard.
    math(EXPR function_limit_ms "${limit} * 2000 / 3")
    list(APPEND env "QTEST_FUNCTION_TIMEOUT=${function_limit_ms}")
    set_tests_properties(${name} PROPERTIES LABELS ${label} ENVIRONMENT "${env}" TIMEOUT ${limit}
        SKIP_REGULAR_EXPRESSION "Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped")
endfunction()
