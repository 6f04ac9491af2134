zq_add_test(channel_import_dialog_test
  channels/TfImportChannelsTest.cpp
  LIBS zq410guitestapp zq410gui Qt6::Test)
target_compile_definitions(channel_import_dialog_test PRIVATE ZQ_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
