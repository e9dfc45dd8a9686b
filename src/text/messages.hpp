#pragma once
// The texts of the core's messages: one table for the desktop program and
// pondo-calc. Every text goes through QCoreApplication::translate (contexts
// "kardo::text" and "kardo::Messages"), French being the source language.
// Qt-free to include: pondo-calc's code uses the name "emit", which Qt's
// headers define as a macro.
#include <string>

#include "core/messages.hpp"

class QString;

namespace kardo::text {

QString messageText(const Message& m);
// The same in UTF-8, for pondo-calc's output.
std::string messageUtf8(const Message& m);

// How a message names a character: "une tabulation", "un retour à la
// ligne", "un retour chariot", "un caractère de contrôle (U+001B)" for the
// other control characters, "« ő » (U+0151)" for the others.
QString characterName(char32_t cp);
std::string characterNameUtf8(char32_t cp);

}  // namespace kardo::text
