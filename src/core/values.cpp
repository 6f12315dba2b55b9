// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/values.h"

#include "core/apperror.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace {

// Blanks are what a user or a pasted text puts around a number: spaces and tabs.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only ASCII digits: QChar::isDigit would also take digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipBlanks(const QString &text, qsizetype pos)
{
    while (pos < text.size() && isBlank(text.at(pos)))
        ++pos;
    return pos;
}

// Reads a run of digits at pos; returns how many there were.
qsizetype scanDigits(const QString &text, qsizetype pos)
{
    qsizetype end = pos;
    while (end < text.size() && isDigit(text.at(end)))
        ++end;
    return end - pos;
}

// The whole number written by digits (ASCII only, no sign), or -1 when it
// exceeds limit.
qint64 digitsValue(QStringView digits, qint64 limit)
{
    qint64 value = 0;
    for (QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return -1;
    }
    return value;
}

// Text forms never depend on the machine's locale: digits, "-" and "." only.
QString unitsText(qint64 units, qint64 scale, int minimumDecimals, int maximumDecimals, bool grouped)
{
    // scale is ten to the power maximumDecimals. The text is written from its
    // end into a buffer on the stack: a history's export makes hundreds of
    // thousands of them.
    const bool negative = units < 0;
    // Through unsigned so that the smallest qint64 has a magnitude too.
    const quint64 magnitude = negative ? 0 - quint64(units) : quint64(units);
    quint64 whole = magnitude / quint64(scale);
    quint64 fraction = magnitude % quint64(scale);
    int decimals = maximumDecimals;
    while (decimals > minimumDecimals && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    char16_t buffer[48]; // 20 digits, 6 commas, a sign, a point and the decimals
    char16_t *const end = buffer + std::size(buffer);
    char16_t *first = end;
    for (int i = 0; i < decimals; ++i) {
        *--first = char16_t(u'0' + fraction % 10);
        fraction /= 10;
    }
    if (decimals > 0)
        *--first = u'.';
    int digits = 0;
    do {
        if (grouped && digits > 0 && digits % 3 == 0)
            *--first = u',';
        *--first = char16_t(u'0' + whole % 10);
        whole /= 10;
        ++digits;
    } while (whole > 0);
    if (negative)
        *--first = u'-';
    return QString(reinterpret_cast<const QChar *>(first), end - first);
}

// Two digits of value into text, from its first.
void putTwoDigits(char16_t *text, int value)
{
    text[0] = char16_t(u'0' + value / 10);
    text[1] = char16_t(u'0' + value % 10);
}

// The weekdays as they are stored, Monday first as QDate counts them. The
// comment tells them apart from 月 and 日 as month and day.
struct WeekdaySource
{
    const char *text;
    const char *comment;
};
constexpr WeekdaySource WeekdaySources[7] { QT_TRANSLATE_NOOP3("Values", "月", "weekday"),
    QT_TRANSLATE_NOOP3("Values", "火", "weekday"), QT_TRANSLATE_NOOP3("Values", "水", "weekday"),
    QT_TRANSLATE_NOOP3("Values", "木", "weekday"), QT_TRANSLATE_NOOP3("Values", "金", "weekday"),
    QT_TRANSLATE_NOOP3("Values", "土", "weekday"), QT_TRANSLATE_NOOP3("Values", "日", "weekday") };

const std::array<QString, 7> &storedWeekdays()
{
    static const std::array<QString, 7> names = [] {
        std::array<QString, 7> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = QString::fromUtf8(WeekdaySources[i].text);
        return texts;
    }();
    return names;
}

} // namespace

namespace Values {

int toInteger(const QString &text)
{
    qsizetype pos = skipBlanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        negative = text.at(pos) == u'-';
        ++pos;
    }
    const qsizetype count = scanDigits(text, pos);
    if (count == 0 || pos + count != text.size())
        throw AppError(integerError(text));
    const qint64 limit
        = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    const qint64 value = digitsValue(QStringView(text).mid(pos, count), limit);
    if (value < 0)
        throw AppError(integerError(text));
    return int(negative ? -value : value);
}

// Like the usual text-to-float conversion: blanks, sign, mantissa, exponent and
// trailing blanks. The value is never taken through binary floating point; the
// digits are shifted and rounded as digits, so 170.12345 stays an exact half.
Decimal toDecimal(const QString &text)
{
    const auto fail = [&text]() { return AppError(decimalError(text)); };
    constexpr int Decimals = 4;

    qsizetype pos = skipBlanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        negative = text.at(pos) == u'-';
        ++pos;
    }
    const qsizetype wholeCount = scanDigits(text, pos);
    QString digits = text.mid(pos, wholeCount);
    pos += wholeCount;
    qsizetype fractionCount = 0;
    if (pos < text.size() && text.at(pos) == u'.') {
        ++pos;
        fractionCount = scanDigits(text, pos);
        digits += text.mid(pos, fractionCount);
        pos += fractionCount;
    }
    if (digits.isEmpty())
        throw fail();

    // The exponent is kept within a bound far beyond any value that fits; a
    // longer one only decides between "too large" and zero.
    constexpr qint64 ExponentBound = 100000;
    qint64 exponent = 0;
    if (pos < text.size() && (text.at(pos) == u'e' || text.at(pos) == u'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
            negativeExponent = text.at(pos) == u'-';
            ++pos;
        }
        const qsizetype count = scanDigits(text, pos);
        if (count == 0)
            throw fail();
        exponent = digitsValue(QStringView(text).mid(pos, count), ExponentBound);
        if (exponent < 0)
            exponent = ExponentBound;
        if (negativeExponent)
            exponent = -exponent;
        pos += count;
    }
    if (skipBlanks(text, pos) != text.size())
        throw fail();

    // The value is digits × 10^(shift − 4): shift counts ten-thousandths.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits == u'0')
        return Decimal();
    const qint64 shift = exponent - fractionCount + Decimals;
    constexpr qsizetype MaxUnitDigits = 19; // the most digits a qint64 holds
    const qint64 keptCount = digits.size() + shift;
    if (keptCount > MaxUnitDigits)
        throw fail();
    if (keptCount < 0)
        return Decimal(); // below half a ten-thousandth
    const QStringView kept = QStringView(digits).left(keptCount);
    __int128 units = 0;
    for (QChar c : kept)
        units = units * 10 + (c.unicode() - u'0');
    for (qint64 i = digits.size(); i < keptCount; ++i)
        units *= 10;
    if (keptCount < digits.size()) {
        const QStringView dropped = QStringView(digits).mid(keptCount);
        const QChar first = dropped.front();
        const bool beyondHalf
            = std::any_of(dropped.begin() + 1, dropped.end(), [](QChar c) { return c != u'0'; });
        if (first > u'5' || (first == u'5' && (beyondHalf || units % 2 != 0)))
            ++units;
    }
    if (negative)
        units = -units;
    if (units < std::numeric_limits<qint64>::min() || units > std::numeric_limits<qint64>::max())
        throw fail();
    return Decimal::fromUnits(qint64(units));
}

Decimal toDecimalWithin(
    const QString &text, Decimal minimum, Decimal maximum, const QString &what, const QString &unit)
{
    const Decimal value = toDecimal(text);
    if (value < minimum || value > maximum)
        throw AppError(rangeError(text, what, minimum, maximum, unit));
    return value;
}

QDate toDate(const QString &text)
{
    // Year, month and day, each after optional blanks; the year has four
    // digits (no two-digit century guessing), month and day one or two.
    // Nothing may follow the day.
    static constexpr std::array<std::pair<int, int>, 3> Widths { { { 4, 4 }, { 1, 2 }, { 1, 2 } } };
    std::array<int, 3> numbers {};
    qsizetype pos = 0;
    for (std::size_t i = 0; i < Widths.size(); ++i) {
        if (i > 0) {
            if (pos >= text.size() || text.at(pos) != u'/')
                throw AppError(dateError(text));
            ++pos;
        }
        pos = skipBlanks(text, pos);
        const qsizetype count = scanDigits(text, pos);
        if (count < Widths[i].first || count > Widths[i].second)
            throw AppError(dateError(text));
        numbers[i] = int(digitsValue(QStringView(text).mid(pos, count), 9999));
        pos += count;
    }
    const QDate date(numbers[0], numbers[1], numbers[2]);
    if (pos != text.size() || !date.isValid())
        throw AppError(dateError(text));
    return date;
}

QDateTime toDateTime(const QString &text)
{
    const qsizetype blank = text.indexOf(u' ');
    try {
        const QDate date = toDate(blank < 0 ? text : text.left(blank));
        if (blank < 0)
            return QDateTime(date, QTime(0, 0));
        // Hours of one or two digits, minutes and seconds of two.
        const QString clock = text.mid(blank + 1);
        const QStringList parts = clock.split(u':');
        const bool shaped = parts.size() == 3 && parts[0].size() >= 1 && parts[0].size() <= 2
            && parts[1].size() == 2 && parts[2].size() == 2
            && std::all_of(clock.begin(), clock.end(), [](QChar c) { return isDigit(c) || c == u':'; });
        const QTime time = shaped ? QTime(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QTime();
        if (!time.isValid())
            throw AppError(dateTimeError(text));
        return QDateTime(date, time);
    } catch (const AppError &) {
        throw AppError(dateTimeError(text));
    }
}

QString integerText(qint64 value)
{
    return QString::number(value);
}

QString decimalText(Decimal value)
{
    return unitsText(value.units(), Decimal::Scale, 0, 4, false);
}

QString percentText(Decimal value)
{
    return unitsText(value.roundedHundredths(), 100, 2, 2, true);
}

QString tenthsText(Decimal value)
{
    return unitsText(qint64(divideRoundHalfEven(value.units(), Decimal::Scale / 10)), 10, 1, 1, false);
}

QString groupedText(Decimal value, int decimals)
{
    decimals = std::clamp(decimals, 0, 4);
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const qint64 units = qint64(divideRoundHalfEven(value.units(), Decimal::Scale / scale));
    return unitsText(units, scale, decimals, decimals, true);
}

QString dateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999)
        return QString::asprintf("%04d/%02d/%02d", year, month, day);
    char16_t text[10] = { 0, 0, 0, 0, u'/', 0, 0, u'/', 0, 0 };
    putTwoDigits(text, year / 100);
    putTwoDigits(text + 2, year % 100);
    putTwoDigits(text + 5, month);
    putTwoDigits(text + 8, day);
    return QString(reinterpret_cast<const QChar *>(text), std::size(text));
}

QString weekdayText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return storedWeekdays()[std::size_t(date.dayOfWeek() - 1)];
}

QString weekdayShown(const QString &stored)
{
    const std::array<QString, 7> &names = storedWeekdays();
    const auto found = std::find(names.cbegin(), names.cend(), stored);
    if (found == names.cend())
        return stored;
    const WeekdaySource &source = WeekdaySources[std::size_t(found - names.cbegin())];
    return QCoreApplication::translate("Values", source.text, source.comment);
}

QString dateTimeText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTimeText(dateTime.date(), dateTime.time());
}

QString dateTimeText(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return QString();
    if (time == QTime(0, 0))
        return dateText(date);
    // " H:mm:ss", the hour without a leading zero.
    char16_t clock[9] = { u' ', 0, 0, u':', 0, 0, u':', 0, 0 };
    putTwoDigits(clock + 1, time.hour());
    putTwoDigits(clock + 4, time.minute());
    putTwoDigits(clock + 7, time.second());
    const int skip = time.hour() < 10 ? 1 : 0;
    if (skip)
        clock[1] = u' ';
    return dateText(date) + QStringView(clock + skip, std::size(clock) - skip);
}

QString integerError(const QString &text)
{
    return QCoreApplication::translate("Values", "'%1' は整数ではありません").arg(text);
}

QString decimalError(const QString &text)
{
    return QCoreApplication::translate("Values", "'%1' は浮動小数点数ではありません").arg(text);
}

QString dateError(const QString &text)
{
    return QCoreApplication::translate("Values", "'%1' は日付ではありません").arg(text);
}

QString dateTimeError(const QString &text)
{
    return QCoreApplication::translate("Values", "'%1' は日付時刻ではありません").arg(text);
}

QString rangeError(
    const QString &text, const QString &what, Decimal minimum, Decimal maximum, const QString &unit)
{
    return QCoreApplication::translate("Values", "'%1' は範囲外です (%2は %3 から %4 %5 まで)")
        .arg(text, what, decimalText(minimum), decimalText(maximum), unit);
}

QString divisionByZeroError()
{
    return QCoreApplication::translate("Values", "0 による浮動小数点数除算");
}

QString invalidOperationError()
{
    return QCoreApplication::translate("Values", "不正な浮動小数点数演算命令");
}

QString overflowError()
{
    return QCoreApplication::translate("Values", "計算結果が数値の範囲を超えています");
}

} // namespace Values
