# The CSV export, the printed report with its preview, the key filters and
# the seams for the file dialog and the browser.
target_sources(orvessa_ui PRIVATE
    savefile.h savefile.cpp
    csvexport.h csvexport.cpp
    filedialog.h filedialog.cpp
    browser.h browser.cpp
    homepage.h
    keyfilter.h keyfilter.cpp
    reportlayout.h reportlayout.cpp
    reportpages.h reportpages.cpp
    reportpainter.h reportpainter.cpp
    reportproject.h reportproject.cpp
    reportsystem.h reportsystem.cpp
    reportpreview.h reportpreview.cpp
    outputoptions.h outputoptions.cpp
)
