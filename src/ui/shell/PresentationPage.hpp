#pragma once
#include <QPushButton>
#include <functional>

#include "kit/form.hpp"
#include "shell/screens.hpp"

namespace kardo::ui {

// The presentation page, the program's main window: closing it ends the
// program at once.
class PresentationPage : public KardoForm {
    Q_OBJECT
public:
    explicit PresentationPage(Shell& shell);

    void onOpenMenu();  // "Accès au Menu Principal"
    void onQuit();      // "Quitter"

    // What closing the page does; the program ends by default.
    void setOnClosed(std::function<void()> f) { onClosed_ = std::move(f); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Shell& shell_;
    std::function<void()> onClosed_;
};

}  // namespace kardo::ui
