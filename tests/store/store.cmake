# store tests
orvessa_add_test(tst_statements SOURCES tst_statements.cpp storefixture.h LIBS orvessa_store Qt6::Sql)
orvessa_add_test(tst_dataset SOURCES tst_dataset.cpp LIBS orvessa_store)
orvessa_add_test(tst_table SOURCES tst_table.cpp storefixture.h LIBS orvessa_store Qt6::Sql)
orvessa_add_test(tst_store SOURCES tst_store.cpp storefixture.h LIBS orvessa_store Qt6::Sql)
