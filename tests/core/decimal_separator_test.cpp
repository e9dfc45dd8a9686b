// The decimal separator of the regional settings, as both programs take it
// from a locale (the environment's precedence is checked on the programs
// themselves, tests/core/check_language_cli.cmake).
#include <gtest/gtest.h>

#include <QLocale>

#include "text/decimal_separator.hpp"

namespace {

TEST(DecimalSeparator, OfTheLocale)
{
    const struct {
        const char* locale;
        char separator;
    } cases[] = {
        {"fr_FR", ','}, {"fr_CA", ','}, {"de_DE", ','},
        {"en_US", '.'}, {"en_GB", '.'}, {"de_CH", '.'}, {"C", '.'},
        // A separator that is neither a point nor a comma: a comma.
        {"ar_EG", ','},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kardo::text::decimalSeparatorOf(QLocale(QString::fromLatin1(c.locale))), c.separator) << c.locale;
}

}  // namespace
