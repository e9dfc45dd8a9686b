#pragma once
// The language of the interface: French, the language of reference, or
// English. Chosen at start from the command line or the user's regional
// settings, for the desktop program and pondo-calc alike. What Kardo writes
// to files is French whatever the choice.
#include <optional>
#include <string_view>

class QCoreApplication;

namespace kardo::text {

enum class Language { French, English };

// The value of --lang: "fr" or "en"; nothing for any other value.
std::optional<Language> languageNamed(std::string_view name);

// The language the regional settings ask for, as gettext reads them: the
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty; unless that locale is C or POSIX, the first entry of LANGUAGE comes
// before it. English when the chosen value starts with "en", French
// otherwise.
Language languageFromEnvironment();

// The same from given values (empty: not set), for the rule alone.
Language languageFromSettings(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                              std::string_view lang);

// Installs on the application the translations of `language`: Kardo's own
// for English; Qt's own texts (context menus, file dialogs, standard
// buttons) for French when `withQt`, found in Qt's translations folder.
// Returns false when Kardo's own translation could not be loaded.
bool installTranslations(QCoreApplication& app, Language language, bool withQt);

}  // namespace kardo::text
