/*
 * Any separator other than a point maps to a comma, so the result is always one of two bytes.
 */
#include "text/decimal_separator.hpp"

#include <QLocale>

namespace kardo::text {

char decimalSeparatorOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    if (point == QLatin1String("."))
        return '.';
    return ',';
}

char decimalSeparator() { return decimalSeparatorOf(QLocale()); }

}  // namespace kardo::text
