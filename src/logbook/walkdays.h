// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "walklog/walk.h"

#include <QList>

class Dataset;

// A challenge's day rows (qryNowChaSort's, in date order) as its walk takes
// them: the one reading of them for the window and the journey alike.
QList<ChallengeWalk::Day> walkDays(const Dataset &days);
