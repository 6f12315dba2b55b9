// CSV export, the printed report, the home-page link and the key filters.
#include "tform1.h"
#include "ui_tform1.h"

void TForm1::Button11Click()
{
}

void TForm1::Button12Click()
{
}

void TForm1::Label112Click()
{
}

void TForm1::installKeyFilters()
{
}
