# outputs tests
orvessa_add_test(tst_csvexport SOURCES tst_csvexport.cpp historyrows.h LIBS orvessa_ui)
orvessa_add_test(tst_report SOURCES tst_report.cpp historyrows.h LIBS orvessa_ui)
# The delivered layout is read from the source tree and copied into each
# test's own folder.
target_compile_definitions(tst_report PRIVATE ORVESSA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
orvessa_add_test(tst_keyfilter SOURCES tst_keyfilter.cpp LIBS orvessa_ui)
