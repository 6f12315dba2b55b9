# date keys and formula tests
orvessa_add_test(tst_datekeys SOURCES tst_datekeys.cpp LIBS orvessa_walklog)
orvessa_add_test(tst_formulas SOURCES tst_formulas.cpp LIBS orvessa_walklog)
