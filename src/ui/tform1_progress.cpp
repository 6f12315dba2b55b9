// The progress of the current challenge and the start of the next one.
#include "tform1.h"
#include "ui_tform1.h"

void TForm1::runProgress([[maybe_unused]] bool exactGoalAdjustment)
{
}

void TForm1::btnNextChallengeClick()
{
}
