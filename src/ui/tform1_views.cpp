// The grids and charts, each on its dataset.
#include "tform1.h"
#include "ui_tform1.h"

void TForm1::bindViews()
{
}
