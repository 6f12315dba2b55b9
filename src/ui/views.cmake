# The grids and the charts, bound to the store's datasets.
target_sources(orvessa_ui PRIVATE
    categorylabels.cpp
    categorylabels.h
    chartmouse.cpp
    chartmouse.h
    chartparts.cpp
    chartparts.h
    datagrid.cpp
    datagrid.h
    datasetmodel.cpp
    datasetmodel.h
    gridcolumns.cpp
    gridcolumns.h
    linechart.cpp
    linechart.h
    routestrip.cpp
    routestrip.h
)
