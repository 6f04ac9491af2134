# A row of radios: the row and its log in the core, the command line's write --repeat,
# read --repeat and compare --port against a row of simulated radios.
zq_add_test(radio_row_tests radio/QtTestMain.cpp radio/RadioRowTest.cpp radio/CliRowTest.cpp LIBS zq410radiotestsupport)
add_dependencies(radio_row_tests zq410-radiosim zq410-cli)
target_compile_definitions(radio_row_tests PRIVATE ZQ_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
