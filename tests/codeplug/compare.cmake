find_package(Qt6 REQUIRED COMPONENTS Test)

# The compare window, opened from the main window's File menu.
zq_add_test(compare_window_test codeplug/TfCompareTest.cpp LIBS zq410guitestapp zq410gui Qt6::Test)
target_compile_definitions(compare_window_test PRIVATE ZQ_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
