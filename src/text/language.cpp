/*
 * Picks the interface language from the POSIX locale variables and installs its translators. The
 * locale in force is LC_ALL, then LC_MESSAGES, then LANG. LANGUAGE overrides it unless the locale
 * is C, and only a choice starting with "en" gives English.
 */
#include "text/language.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

namespace kardo::text {

namespace {

std::string_view variable(const char* name)
{
    const char* v = std::getenv(name);
    return v != nullptr ? std::string_view(v) : std::string_view();
}

bool isCLocale(std::string_view locale)
{
    // An unset locale counts as C, as does "C.UTF-8".
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

}  // namespace

std::optional<Language> languageNamed(std::string_view name)
{
    if (name == "fr")
        return Language::French;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

Language languageFromSettings(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                              std::string_view lang)
{
    const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    std::string_view chosen = locale;
    if (!isCLocale(locale) && !language.empty())
        chosen = language.substr(0, language.find(':'));
    return chosen.substr(0, 2) == "en" ? Language::English : Language::French;
}

Language languageFromEnvironment()
{
    return languageFromSettings(variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

bool installTranslations(QCoreApplication& app, Language language, bool withQt)
{
    if (language == Language::English) {
        // Parented to the application, so it lives as long as the application does. It is deleted
        // by hand only when loading fails, because it is then never installed.
        auto* own = new QTranslator(&app);
        if (!own->load(QStringLiteral(":/i18n/kardo_en.qm"))) {
            delete own;
            return false;
        }
        QCoreApplication::installTranslator(own);
        return true;
    }
    // French is the source language of Kardo's own texts; Qt's own are
    // English unless their French translation is loaded.
    if (withQt) {
        auto* qt = new QTranslator(&app);
        // A missing French Qt file is not a failure: Qt's own texts then stay in English.
        if (qt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return true;
}

}  // namespace kardo::text
