// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clock.h"

// A clock that tells the time a test chose.
class FixedClock : public Clock
{
public:
    explicit FixedClock(QDateTime now)
        : m_now(std::move(now))
    {
    }

    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }

private:
    QDateTime m_now;
};
