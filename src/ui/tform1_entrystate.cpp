// Date selection and the rules that open or lock the daily inputs.
#include "tform1.h"
#include "ui_tform1.h"

void TForm1::MonthCalendar1Click()
{
}

void TForm1::applyEntryState()
{
}
