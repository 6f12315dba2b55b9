// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Tab and Shift+Tab leave the control for the next one, as in every other
// box: a date or time box instead of stepping through its fields (the arrow
// keys still move between them), a page of text instead of stepping through
// its links (the help reaches its pages by a box of their own).
void letTabLeave(QWidget *control);
