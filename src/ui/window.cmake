# The main window, its widgets and the error display.
target_sources(orvessa_ui PRIVATE
    tform1.ui tform1.h tform1.cpp tform1_startup.cpp
    tform1_entrystate.cpp tform1_profile.cpp tform1_dayentry.cpp
    tform1_progress.cpp tform1_views.cpp tform1_outputs.cpp
    dbedit.h dbedit.cpp
    updown.h updown.cpp
    displayonlypanel.h displayonlypanel.cpp
    messagebox.h messagebox.cpp
)
