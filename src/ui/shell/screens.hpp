#pragma once
// The screens as the shell holds them, made from the one list of screens
// (screen_list.hpp): one slot per role, built the first time it is needed.
#include <functional>
#include <vector>

#include "kit/context.hpp"
#include "shell/screen_list.hpp"

class QWidget;

namespace kardo::ui {

class KardoForm;
class MenuState;

#define KARDO_DECLARE_SCREEN_CLASS(role, Class, arguments, owner, closing) class Class;
KARDO_SCREENS(KARDO_DECLARE_SCREEN_CLASS)
#undef KARDO_DECLARE_SCREEN_CLASS

// Every screen by role, in the build order.
enum class ScreenRole {
#define KARDO_SCREEN_ROLE(role, Class, arguments, owner, closing) role,
    KARDO_SCREENS(KARDO_SCREEN_ROLE)
#undef KARDO_SCREEN_ROLE
};

// The roles' names, in the order of the list.
inline constexpr const char* kScreenRoleNames[] = {
#define KARDO_SCREEN_ROLE_NAME(role, Class, arguments, owner, closing) #role,
    KARDO_SCREENS(KARDO_SCREEN_ROLE_NAME)
#undef KARDO_SCREEN_ROLE_NAME
};

// One screen, built the first time it is needed: any use of it (a call
// through ->, the screen taken as a pointer) builds it, ifBuilt() looks
// without building. A screen is built hidden, in the state it has before it
// is first used; one never built has nothing to close.
template <typename T>
class ScreenSlot {
public:
    T* get() const
    {
        if (screen_ == nullptr)
            build_();
        return screen_;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }  // NOLINT(google-explicit-constructor): stands for the screen
    T* ifBuilt() const { return screen_; }

private:
    friend class KardoApplication;
    mutable T* screen_ = nullptr;
    std::function<void()> build_;
};

// The owner of a screen that stays above no other.
struct NoScreen {
    static QWidget* get() { return nullptr; }
};

// The screens as the program holds them: the presentation page is built at
// start, every other one when first needed (shown, filled or reset).
struct ScreenTable {
#define KARDO_SCREEN_SLOT(role, Class, arguments, owner, closing) ScreenSlot<Class> role;
    KARDO_SCREENS(KARDO_SCREEN_SLOT)
#undef KARDO_SCREEN_SLOT
    // The owner of the screens that have none (the list's `none`).
    NoScreen none;
};

// What the shell works with: the context every screen shares, the screens,
// the main menu's state and the screens closed together.
struct Shell {
    Context& ctx;
    ScreenTable screens;
    // The main menu's state, set by the main menu window when it is built;
    // mainMenuState() builds that window first when needed.
    MenuState* builtMenuState = nullptr;
    // The screens closed together, in their closing order: each gives its
    // screen if it has been built, null otherwise.
    std::vector<std::function<KardoForm*()>> closedTogether{};
    // While the further-variants question is open after "Valider" of the
    // card table: what its "Oui" does instead of making the variant on the
    // white-card table (the table lays the deck out again).
    std::function<void()> furtherVariantOnCardTable{};
};

// The main menu's state (the enabling of its items, the Format's check
// mark). The main menu window that holds it is built when it is first
// needed, here or when it is shown.
MenuState& mainMenuState(Shell& shell);

}  // namespace kardo::ui
