# grid and chart tests
orvessa_add_test(tst_grids SOURCES tst_grids.cpp LIBS orvessa_ui)
orvessa_add_test(tst_charts SOURCES tst_charts.cpp LIBS orvessa_ui)
orvessa_add_test(tst_views_window SOURCES tst_views_window.cpp LIBS orvessa_ui)
orvessa_add_test(tst_views_refresh SOURCES tst_views_refresh.cpp LIBS orvessa_ui)
