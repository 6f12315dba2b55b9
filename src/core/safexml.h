// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QXmlStreamReader;

// What every reader of XML from outside keeps to: Qt's reader never fetches
// an external entity, and a document type that declares any entity is
// refused before anything could use one, so that no file leads anywhere else
// or grows as it is read. Each reader says the refusal in its own words.
namespace SafeXml {

// No file the program reads needs an entity; this bounds what one expands to
// should one get past the refusal.
constexpr int EntityExpansionLimit = 4096;

// Sets the reader's bounds before it is given anything.
void prepare(QXmlStreamReader &xml);

// An entity a document type declares: its name ("" where it cannot be made
// out), whether it points outside the file, and where its declaration
// starts in the text searched (-1 for one the reader listed).
struct Entity
{
    QString name;
    bool external = false;
    qsizetype at = -1;
};

// The first entity declared in the text of a document type or its internal
// subset, a parameter entity ("<!ENTITY % name ...>") too.
std::optional<Entity> entityIn(QStringView text);

// At the reader's DTD token: the first entity it declares, also one the
// reader does not list (a parameter entity).
std::optional<Entity> declaredEntity(const QXmlStreamReader &xml);

} // namespace SafeXml
