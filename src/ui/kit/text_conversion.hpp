#pragma once
// Text between the core and the widgets.
#include <QString>
#include <string_view>

#include "core/text.hpp"

namespace kardo::ui {

// The decimal separator of the regional settings (text::decimalSeparator,
// the rule pondo-calc follows too).
char decimalSeparator();

// Windows-1252 text of the store and of laid-out lines, to and from the
// text of the widgets.
QString toQ(Cp1252View text);
Cp1252Text fromQ(const QString& text);
// UTF-8 text of the core (messages, exports) to a widget's text.
QString utf8(std::string_view text);

}  // namespace kardo::ui
