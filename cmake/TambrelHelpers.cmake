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
    set_tests_properties(${name} PROPERTIES LABELS ${label} ENVIRONMENT "${env}" TIMEOUT 300
        SKIP_REGULAR_EXPRESSION "Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped")
endfunction()
