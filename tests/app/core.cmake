zq_add_test(app_core_test
  app/UtilitiesTest.cpp
  app/RecentFilesTest.cpp
  app/StartupTest.cpp
  app/SafeFileWriteTest.cpp
)
# The command-line test starts the real program without a display.
add_dependencies(app_core_test zq410)
target_compile_definitions(app_core_test PRIVATE ZQ_PROGRAM_PATH="$<TARGET_FILE:zq410>"
                                                 ZQ_TEST_VERSION="${PROJECT_VERSION}")
