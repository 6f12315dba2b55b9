// The profile panel: unlocking and saving the profile.
#include "tform1.h"
#include "ui_tform1.h"

void TForm1::btnPinfoUpdateClick()
{
}

void TForm1::btnPinfoRegiClick()
{
}
