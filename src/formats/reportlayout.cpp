// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/reportlayout.h"

#include "core/apperror.h"

#include <QDir>
#include <QRegularExpression>
#include <QSizeF>

#include <cmath>

namespace {

enum class Section { None, Page, Table, Text, Column, Totals, Chart };

class Parser
{
public:
    Parser(const QString &fileName)
        : m_fileName(fileName)
    {
    }

    ReportLayout read(const QString &text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (m_line = 1; m_line <= lines.size(); ++m_line)
            readLine(lines.at(m_line - 1).trimmed());
        m_line = 0;
        finishEntry();
        if (m_layout.columns.isEmpty())
            fail(QStringLiteral("the layout has no [column]"));
        if (m_layout.totals) {
            const auto isColumn = [this](const QString &field) {
                return std::any_of(m_layout.columns.cbegin(), m_layout.columns.cend(),
                    [&field](const ReportLayout::Column &column) { return column.field == field; });
            };
            QStringList fields = m_layout.totals->sumFields;
            if (!m_layout.totals->labelField.isEmpty())
                fields.append(m_layout.totals->labelField);
            for (const QString &field : std::as_const(fields)) {
                if (!isColumn(field))
                    fail(QStringLiteral("[totals] names \"%1\", which is no [column]").arg(field));
            }
        }
        return m_layout;
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        const QString where = m_line > 0 ? QStringLiteral(", line %1").arg(m_line) : QString();
        throw AppError(QStringLiteral("Error in reporting project \"%1\"%2: %3")
                           .arg(QDir::toNativeSeparators(m_fileName), where, what));
    }

    void readLine(const QString &line)
    {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            return;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            startSection(line.mid(1, line.size() - 2).trimmed().toLower());
            return;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            fail(QStringLiteral("\"%1\" is not of the form key = value").arg(line));
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        switch (m_section) {
        case Section::None:
            fail(QStringLiteral("\"%1\" stands before any [section]").arg(key));
        case Section::Page:
            setPage(key, value);
            break;
        case Section::Table:
            setTable(key, value);
            break;
        case Section::Text:
            setText(key, value);
            break;
        case Section::Column:
            setColumn(key, value);
            break;
        case Section::Totals:
            setTotals(key, value);
            break;
        case Section::Chart:
            setChart(key, value);
            break;
        }
    }

    void startSection(const QString &name)
    {
        finishEntry();
        if (name == u"page") {
            m_section = Section::Page;
        } else if (name == u"table") {
            m_section = Section::Table;
        } else if (name == u"text") {
            m_section = Section::Text;
            m_layout.texts.append(ReportLayout::Text());
        } else if (name == u"column") {
            m_section = Section::Column;
            m_layout.columns.append(ReportLayout::Column());
            m_entryLine = m_line;
        } else if (name == u"totals") {
            m_section = Section::Totals;
            m_layout.totals.emplace();
        } else if (name == u"chart") {
            m_section = Section::Chart;
            m_layout.charts.append(ReportLayout::Chart());
            m_entryLine = m_line;
        } else {
            fail(QStringLiteral("unknown section [%1]").arg(name));
        }
    }

    void finishEntry()
    {
        if (m_section == Section::Column && m_layout.columns.constLast().field.isEmpty()) {
            m_line = m_entryLine;
            fail(QStringLiteral("the [column] has no field"));
        }
        if (m_section == Section::Chart && m_layout.charts.constLast().name.isEmpty()) {
            m_line = m_entryLine;
            fail(QStringLiteral("the [chart] has no chart"));
        }
    }

    void setPage(const QString &key, const QString &value)
    {
        if (key == u"size") {
            m_layout.pageSize = pageSize(value);
        } else if (key == u"orientation") {
            m_layout.orientation = choice<QPageLayout::Orientation>(key, value,
                { { u"portrait", QPageLayout::Portrait }, { u"landscape", QPageLayout::Landscape } });
        } else if (key == u"margins") {
            const QList<double> sizes = lengths(key, value);
            if (sizes.size() != 4)
                badValue(key, value);
            m_layout.margins = QMarginsF(sizes.at(0), sizes.at(1), sizes.at(2), sizes.at(3));
        } else {
            unknownKey(key);
        }
    }

    void setTable(const QString &key, const QString &value)
    {
        if (key == u"font") {
            m_layout.fontFamilies.clear();
            for (const QString &family : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                m_layout.fontFamilies.append(family.trimmed());
        } else if (key == u"font.size") {
            m_layout.pointSize = positive(key, value);
        } else if (key == u"row.height") {
            m_layout.rowHeight = positive(key, value);
        } else {
            unknownKey(key);
        }
    }

    void setText(const QString &key, const QString &value)
    {
        ReportLayout::Text &text = m_layout.texts.last();
        if (key == u"band") {
            using Band = ReportLayout::Text::Band;
            text.band
                = choice<Band>(key, value, { { u"header", Band::Header }, { u"footer", Band::Footer } });
        } else if (key == u"text") {
            text.text = value;
        } else if (key == u"empty") {
            text.empty = value;
            text.hasEmpty = true;
        } else if (key == u"align") {
            text.alignment = alignment(key, value);
        } else if (key == u"font.size") {
            text.pointSize = positive(key, value);
        } else if (key == u"bold") {
            text.bold = yesNo(key, value);
        } else {
            unknownKey(key);
        }
    }

    void setColumn(const QString &key, const QString &value)
    {
        ReportLayout::Column &column = m_layout.columns.last();
        if (key == u"field") {
            column.field = value;
        } else if (key == u"title") {
            column.title = value;
        } else if (key == u"width") {
            column.width = value == u"*" ? 0 : positive(key, value);
        } else if (key == u"align") {
            column.alignment = alignment(key, value);
        } else {
            unknownKey(key);
        }
    }

    void setTotals(const QString &key, const QString &value)
    {
        ReportLayout::Totals &totals = *m_layout.totals;
        if (key == u"label") {
            totals.label = value;
        } else if (key == u"label.field") {
            totals.labelField = value;
        } else if (key == u"sum") {
            totals.sumFields = value.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        } else {
            unknownKey(key);
        }
    }

    void setChart(const QString &key, const QString &value)
    {
        ReportLayout::Chart &chart = m_layout.charts.last();
        if (key == u"chart") {
            chart.name = value;
        } else if (key == u"height") {
            chart.height = positive(key, value);
        } else {
            unknownKey(key);
        }
    }

    [[noreturn]] void unknownKey(const QString &key) const
    {
        fail(QStringLiteral("unknown setting \"%1\"").arg(key));
    }
    [[noreturn]] void badValue(const QString &key, const QString &value) const
    {
        fail(QStringLiteral("\"%1\" is no value for \"%2\"").arg(value, key));
    }

    double positive(const QString &key, const QString &value) const
    {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !(number > 0) || !std::isfinite(number))
            badValue(key, value);
        return number;
    }

    QList<double> lengths(const QString &key, const QString &value) const
    {
        QList<double> result;
        for (const QString &part : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            const double number = part.toDouble(&ok);
            if (!ok || number < 0 || !std::isfinite(number))
                badValue(key, value);
            result.append(number);
        }
        return result;
    }

    template <typename T> using Choices = std::initializer_list<std::pair<QStringView, T>>;

    // One of the named choices, whatever the case of its letters.
    template <typename T> static std::optional<T> lookUp(const QString &value, Choices<T> choices)
    {
        for (const auto &[name, meaning] : choices) {
            if (value.compare(name, Qt::CaseInsensitive) == 0)
                return meaning;
        }
        return std::nullopt;
    }

    template <typename T> T choice(const QString &key, const QString &value, Choices<T> choices) const
    {
        const std::optional<T> meaning = lookUp(value, choices);
        if (!meaning)
            badValue(key, value);
        return *meaning;
    }

    Qt::Alignment alignment(const QString &key, const QString &value) const
    {
        return choice<Qt::Alignment>(key, value,
            { { u"left", Qt::AlignLeft }, { u"center", Qt::AlignHCenter }, { u"right", Qt::AlignRight } });
    }

    bool yesNo(const QString &key, const QString &value) const
    {
        return choice<bool>(key, value, { { u"yes", true }, { u"no", false } });
    }

    QPageSize pageSize(const QString &value) const
    {
        // B sizes as Japanese paper is cut.
        if (const auto named = lookUp<QPageSize::PageSizeId>(value,
                { { u"A3", QPageSize::A3 }, { u"A4", QPageSize::A4 }, { u"A5", QPageSize::A5 },
                    { u"B4", QPageSize::JisB4 }, { u"B5", QPageSize::JisB5 },
                    { u"Letter", QPageSize::Letter }, { u"Legal", QPageSize::Legal } }))
            return QPageSize(*named);
        const QStringList sides = value.split(QLatin1Char('x'), Qt::SkipEmptyParts);
        if (sides.size() == 2) {
            const double width = positive(QStringLiteral("size"), sides.at(0).trimmed());
            const double height = positive(QStringLiteral("size"), sides.at(1).trimmed());
            return QPageSize(QSizeF(width, height), QPageSize::Millimeter);
        }
        badValue(QStringLiteral("size"), value);
    }

    QString m_fileName;
    ReportLayout m_layout;
    Section m_section = Section::None;
    qsizetype m_line = 0;
    qsizetype m_entryLine = 0; // where the [column] or [chart] being read began
};

} // namespace

ReportLayout ReportLayout::parse(const QString &text, const QString &fileName)
{
    return Parser(fileName).read(text);
}
