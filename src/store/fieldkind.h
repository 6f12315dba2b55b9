// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The five kinds of value a column is used as. A cell holds, as a QVariant:
// Integer qint64, Decimal qint64 ten-thousandths (see Decimal), Date QDate,
// DateTime QDateTime, Text QString; a column without value holds a null QVariant.
enum class FieldKind {
    Integer,
    Decimal,
    Date,
    DateTime,
    Text,
};
