// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The small pieces every reader of a file from outside takes alike: the
// UTF-8 byte-order mark, a column's name as compared, and a latitude or
// longitude written as text.
namespace FileText {

// Whether the bytes start with UTF-8's byte-order mark.
bool hasBom(const QByteArray &bytes);
// The bytes without UTF-8's byte-order mark at their start, if they have one.
QByteArray withoutBom(const QByteArray &bytes);

// Whether a dotted prefix ("com.samsung.health.weight.") stays in a name's key.
enum class Prefix { Kept, Dropped };

// A column's name as compared: lower case, without a unit in brackets (round
// or square, half or full width, also one left open at the end), only
// letters and digits, so that "Step count (steps)" and "step_count" are both
// "stepcount".
QString headerKey(const QString &name, Prefix prefix = Prefix::Kept);

// A latitude or longitude as text: a number from -limit to limit, blanks
// around it allowed. The caller says what was wrong in its own words.
struct Degrees
{
    enum class Fault { None, NotANumber, OutOfRange };
    double value = 0;
    Fault fault = Fault::None;

    explicit operator bool() const { return fault == Fault::None; }
};
Degrees degrees(QStringView text, double limit);

} // namespace FileText
