# store tests
orvessa_add_test(tst_statements SOURCES tst_statements.cpp storefixture.h LIBS orvessa_store Qt6::Sql)
