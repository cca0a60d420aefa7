# One-line registration of a test executable built from one source file.
# The label is the suite (unit, gui); widget suites run on the offscreen platform.
function(tambrel_add_test source label)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE tambrel_gui tambrel_testsupport Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen" "TAMBREL_APP_DIR=${TAMBREL_APP_DIR}")
    set_tests_properties(${name} PROPERTIES LABELS ${label} ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
