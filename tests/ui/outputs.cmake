# outputs tests
orvessa_add_test(tst_csvexport SOURCES tst_csvexport.cpp historyrows.h LIBS orvessa_ui)
orvessa_add_test(tst_report SOURCES tst_report.cpp historyrows.h LIBS orvessa_ui)
# The delivered layout is read from the source tree and copied into each
# test's own folder.
target_compile_definitions(tst_report PRIVATE ORVESSA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
orvessa_add_test(tst_keyfilter SOURCES tst_keyfilter.cpp LIBS orvessa_ui)
orvessa_add_test(tst_outputs_window SOURCES tst_outputs_window.cpp tst_window_fixture.h LIBS orvessa_ui Qt6::Sql)
target_compile_definitions(tst_outputs_window PRIVATE ORVESSA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
