# rules tests
orvessa_add_test(tst_entrystate SOURCES tst_entrystate.cpp LIBS orvessa_walklog)
orvessa_add_test(tst_profile SOURCES tst_profile.cpp LIBS orvessa_walklog)
orvessa_add_test(tst_dayentry SOURCES tst_dayentry.cpp LIBS orvessa_walklog)
orvessa_add_test(tst_progress SOURCES tst_progress.cpp LIBS orvessa_walklog)
