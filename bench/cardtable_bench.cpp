// The card table at 49 criteria, offscreen: from the event of a move to the
// table repainted with the weights recomputed, for the four kinds of move.
//
//   drop   a card dragged onto another stack (press, moves, release)
//   key    Ctrl+Right and Ctrl+Left on a focused card
//   white  "+" and "-" on a white-card count
//   z      a digit typed into the Z field and taken out again
//
// Each kind runs `runs` times (argument, default 400) after a warm-up; the
// program prints one line per kind: "KIND p50_ms P50 p95_ms P95 max_ms MAX".
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/application.hpp"
#include "cardtable/CardTableScreen.hpp"
#include "core/interview.hpp"
#include "core/layout.hpp"
#include "core/numbers.hpp"
#include "driver/driver.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double p50 = 0;
    double p95 = 0;
    double max = 0;
};

Figures measure(int runs, kardo::ui::CardTableScreen* table, const std::function<void(int)>& event)
{
    for (int i = 0; i < 20; ++i) {
        event(i);
        table->repaint();
    }
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        event(i);
        // The whole window painted again, cards, counts and chart.
        table->repaint();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        QApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))]; };
    return {at(0.5), at(0.95), ms.back()};
}

void key(QWidget* w, int k, Qt::KeyboardModifiers m, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, m, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, m, text);
    QApplication::sendEvent(w, &release);
}

void mouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(20, std::atoi(argv[1])) : 400;
    QApplication qapp(argc, argv);
    kardo::driver::RecordingSink sink;
    auto app = std::make_unique<kardo::ui::KardoApplication>(&sink);
    kardo::ProjectStore& store = app->context().store;
    store.resetForNewProject();
    for (int t = 1; t <= 49; ++t) {
        const std::string title = "Crit\xE8re num\xE9ro " + kardo::decimal(t) + " de la table des cartes";
        const std::string code = "K" + kardo::decimal(t);
        const std::string number = kardo::decimal(t);
        kardo::enterCriterion(store, kardo::CriteriaButton::Continue,
                              {kardo::Cp1252View(title), kardo::Cp1252View(code), kardo::Cp1252View(number)});
    }
    kardo::identifyActor(store, kardo::Cp1252View("Banc"));
    // Seven stacks of seven cards.
    for (int t = 1; t <= 49; ++t)
        store.working.enteredClass[t] = (t - 1) % 7 + 1;

    kardo::ui::CardTableScreen* table = app->shell().screens.cardTable;
    table->openInHand();
    table->zField()->setText(QStringLiteral("20"));
    QApplication::processEvents();
    if (!table->evaluation().ok()) {
        std::fputs("cardtable_bench: the deck cannot be calculated\n", stderr);
        return 1;
    }
    kardo::ui::CardTableView* view = table->view();

    const Figures keyFig = measure(runs, table, [&](int i) {
        kardo::ui::CardWidget* c = view->card(1);
        key(c, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
    });
    const Figures dropFig = measure(runs, table, [&](int i) {
        kardo::ui::CardWidget* c = view->card(2);
        const int to = i % 2 == 0 ? 3 : 1;
        const QPoint target = view->stackFrame(to)->geometry().center();
        const QPoint start(20, 20);
        mouse(c, QEvent::MouseButtonPress, start, Qt::LeftButton);
        const QPoint from = c->mapTo(view, start);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (target - from) * step / 4;
            mouse(c, QEvent::MouseMove, c->mapFrom(view, at), Qt::LeftButton);
        }
        mouse(c, QEvent::MouseButtonRelease, c->mapFrom(view, target), Qt::NoButton);
    });
    kardo::ui::WhiteCountBox* count = view->countBox(2);
    const Figures whiteFig = measure(runs, table, [&](int i) {
        if (i % 2 == 0)
            key(count, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
        else
            key(count, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    });
    QLineEdit* z = table->zField();
    z->setCursorPosition(z->text().size());
    const Figures zFig = measure(runs, table, [&](int i) {
        if (i % 2 == 0)
            key(z, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        else
            key(z, Qt::Key_Backspace, Qt::NoModifier);
    });
    if (!sink.all.isEmpty() || !table->evaluation().ok()) {
        std::fputs("cardtable_bench: a message was shown or the weights were lost\n", stderr);
        return 1;
    }
    for (const auto& [name, f] : {std::pair{"drop", dropFig}, std::pair{"key", keyFig}, std::pair{"white", whiteFig},
                                  std::pair{"z", zFig}})
        std::printf("%s p50_ms %.2f p95_ms %.2f max_ms %.2f\n", name, f.p50, f.p95, f.max);
    return 0;
}
