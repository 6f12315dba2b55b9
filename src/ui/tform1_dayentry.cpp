// The day entry: checking and storing a day's values.
#include "tform1.h"
#include "ui_tform1.h"

void TForm1::btnWalkRecordClick()
{
}
