# walklog tests: the walking log's handlers driven through the real window
foreach(page dateselection profile dayentry progress nextchallenge)
    orvessa_add_test(tst_ui_${page} SOURCES tst_${page}.cpp walklogsteps.h tst_window_fixture.h LIBS orvessa_ui)
endforeach()
