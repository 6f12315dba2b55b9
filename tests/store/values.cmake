# values tests
orvessa_add_test(tst_values SOURCES tst_values.cpp LIBS orvessa_store)
