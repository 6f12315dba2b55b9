// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/safexml.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace SafeXml {

void prepare(QXmlStreamReader &xml)
{
    xml.setEntityExpansionLimit(EntityExpansionLimit);
}

std::optional<Entity> entityIn(QStringView text)
{
    static constexpr QStringView Declaration = u"<!ENTITY";
    const qsizetype at = text.indexOf(Declaration);
    if (at < 0)
        return std::nullopt;
    // Enough of the declaration for its name and whether it names a file.
    QString name = text.mid(at + Declaration.size(), 80).toString().simplified();
    if (name.startsWith(u"% "))
        name.remove(0, 2);
    const QString declaration = name.left(std::max<qsizetype>(0, name.indexOf(u'>')));
    name.truncate(std::max<qsizetype>(0, name.indexOf(u' ')));
    return Entity { name, declaration.contains(u" SYSTEM ") || declaration.contains(u" PUBLIC "), at };
}

std::optional<Entity> declaredEntity(const QXmlStreamReader &xml)
{
    const QXmlStreamEntityDeclarations declared = xml.entityDeclarations();
    if (!declared.isEmpty()) {
        const QXmlStreamEntityDeclaration &first = declared.constFirst();
        return Entity { first.name().toString(), !first.systemId().isEmpty() || !first.publicId().isEmpty() };
    }
    // The reader lists no parameter entity; its declaration is in the text.
    return entityIn(xml.text());
}

} // namespace SafeXml
