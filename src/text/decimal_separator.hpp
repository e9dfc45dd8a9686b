#pragma once
// The decimal separator of the regional settings, one rule for the desktop
// program and pondo-calc: Qt's default locale, which is the locale of the
// environment (LC_ALL, then LC_NUMERIC, then LANG) unless the program set
// another one. Every text for people (screens, the results log, printed
// pages, pondo-calc's report) writes its numbers with it; the machine
// formats of the exports keep their own.
class QLocale;

namespace kardo::text {

// The separator of Qt's default locale.
char decimalSeparator();

// The separator of `locale`: a point or a comma as the locale writes it;
// a comma for a locale whose separator is neither (the tables align on one
// byte, and the fields read only those two).
char decimalSeparatorOf(const QLocale& locale);

}  // namespace kardo::text
