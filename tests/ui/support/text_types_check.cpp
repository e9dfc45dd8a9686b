// Compile-time checks of the desktop layer's text boundary: a widget's text
// reaches the store, the list boxes and the writers only as Windows-1252
// text, and comes back from them only through toQ. Handing UTF-8 (or raw
// bytes) where Windows-1252 is expected, or the other way round, does not
// compile; nothing here runs.
#include <QString>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kit/context.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {
namespace {

template <typename T>
concept ShowableByToQ = requires(T t) { toQ(t); };

template <typename T>
concept AddableToListBox = requires(LineListBox& box, T t) { box.addLine(t); };

template <typename T>
concept StorableAsName = requires(ProjectStore& s, T t) { s.working.actorName = t; };

// Bytes of unknown encoding are not shown as they are...
static_assert(!ShowableByToQ<std::string>);
static_assert(!ShowableByToQ<std::string_view>);
static_assert(!ShowableByToQ<const char*>);
static_assert(!ShowableByToQ<decltype(std::declval<const ProjectStore&>().working.actorName.bytes())>);
// ...while Windows-1252 text is.
static_assert(ShowableByToQ<Cp1252View>);
static_assert(ShowableByToQ<Cp1252Text>);
static_assert(ShowableByToQ<decltype(std::declval<const ProjectStore&>().working.actorName.text())>);

// A field's text comes back as Windows-1252 text, not as a plain string.
static_assert(std::is_same_v<decltype(fromQ(std::declval<QString>())), Cp1252Text>);
static_assert(!std::is_convertible_v<decltype(fromQ(std::declval<QString>())), std::string>);
static_assert(StorableAsName<decltype(fromQ(std::declval<QString>()))>);
static_assert(!StorableAsName<decltype(std::declval<QString>().toStdString())>);

// A list box line is Windows-1252 text both ways.
static_assert(!AddableToListBox<std::string>);
static_assert(!AddableToListBox<QString>);
static_assert(AddableToListBox<Cp1252Text>);
static_assert(std::is_same_v<decltype(std::declval<const LineListBox&>().line(0)), Cp1252Text>);

// UTF-8 from the core (messages, exports) has its own way to the screen.
static_assert(std::is_same_v<decltype(utf8(std::declval<std::string>())), QString>);
static_assert(!std::is_invocable_v<decltype([](auto&& t) -> decltype(utf8(t)) { return utf8(t); }), Cp1252Text>);

}  // namespace
}  // namespace kardo::ui
