// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The few facts a delivered route's file may give a point, as "key=value"
// pairs separated by ";": a post town's figures of the survey of 1843, a
// station's opening day, a temple's sect and principal image, a stage's ends,
// its height gained and the towns it passes. The keys are a fixed set, so
// that each is shown under a label of the program's own; the values stay as
// the file writes them.
namespace PointFacts {

struct Fact
{
    QString key;
    QString value;

    bool operator==(const Fact &) const = default;
};
using List = QList<Fact>;

// Every key a file may use, in the order a card shows them.
const QStringList &keys();

// The key's label in the language of the moment ("人口"); the key itself for
// one outside the set.
QString label(const QString &key);

// The facts of a file's column: "" is none. Throws an AppError naming the
// pair that is not "key=value" with a known key and a value, or a key given
// twice. The facts come back in the order of keys().
List parse(const QString &text);
// The facts as the column writes them, in keys()' order.
QString text(const List &facts);

// "人口: 1,000" lines, one a fact, in keys()' order; towns joined by "、".
QStringList lines(const List &facts);

} // namespace PointFacts
