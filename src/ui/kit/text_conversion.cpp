/*
 * Converts text between the core's Windows-1252 and UTF-8 strings and the widgets' QString,
 * passing through UTF-8 both ways, and forwards the text module's decimal separator.
 */
#include "kit/text_conversion.hpp"

#include <QByteArray>
#include <string>

#include "text/decimal_separator.hpp"

namespace kardo::ui {

char decimalSeparator() { return text::decimalSeparator(); }

QString toQ(Cp1252View text)
{
    const std::string u = cp1252ToUtf8(text);
    return QString::fromUtf8(u.data(), static_cast<qsizetype>(u.size()));
}

Cp1252Text fromQ(const QString& text)
{
    const QByteArray u = text.toUtf8();
    return utf8ToCp1252(std::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace kardo::ui
