#pragma once
#include <QLineEdit>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/report.hpp"
#include "core/interview.hpp"

namespace kardo::ui {

class LineListBox;

// The white-card table: the criteria class by class, a gap line between
// two classes that takes the number of white cards placed there. It opens
// with the focus in the list, on the first gap line; Enter on a line is
// "Intervalle" for it.
class WhiteCardTableScreen : public KardoForm {
    Q_OBJECT
public:
    explicit WhiteCardTableScreen(Context& ctx);

    // Empties the list; no gap line and no recorded line remain.
    void clearTable();
    // A table the core has just filled for the current ranking: header from
    // the store, its lines and gap lines; shown unless the core says not.
    void showFilledTable(const WhiteCardTable& table);
    // Puts `lines` in the list; `gapLines` are the indices of its gap lines,
    // the only lines that take a count. `showTable` also shows the form.
    void setTable(const std::vector<std::string>& lines, const std::vector<int>& gapLines);
    void showTable(const std::vector<std::string>& lines, const std::vector<int>& gapLines);
    void setHeader(const QString& actor, int iteration, int variant);
    void setVariant(int variant);

    LineListBox* table() const { return list_; }
    const std::vector<int>& gapLines() const { return gapLines_; }
    // The line selected at the last press of "Intervalle" in this table,
    // -1 when none.
    int recordedLine() const { return recordedLine_; }
    // Whether the variant the cursor points at is still the one this table
    // was shown for (the browser may have taken another one since).
    bool showsCurrentVariant() const;
    // The sum of the white cards computed by the last "Continuer".
    std::int64_t whiteTotal() const { return whiteTotal_; }
    // Replaces a line of the list (a gap line once its count is entered).
    void replaceLine(int index, Cp1252View line);

    // "Intervalle".
    void onEnterGap();
    // The count dialog has stored the count of gap line `line`. Opened by
    // Enter on that line, the table goes on to the next gap line (after
    // the last, the focus goes to "Continuer"); opened by "Intervalle",
    // nothing moves.
    void countStored(int line);
    // "Continuer".
    void onContinue();
    // "Aide".
    void onHelp();
    // "Fermer".
    void onClose();

    // What the user did here.
    // "Intervalle" on a gap line: its count is asked.
    Report<> countAsked;
    // "Continuer" on a whole table: its total is to be confirmed.
    Report<> whiteCardsCounted;
    // "Continuer" on a variant that is not the last one (the screen is
    // closed): the notice that new ones only follow the last.
    Report<> lastNumberNeeded;
    // "Aide".
    Report<> helpAsked;
    // "Fermer" (the screen is closed).
    Report<> closedForBrowser;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // "Intervalle" for the selected line; `byEnter` when asked by Enter on
    // the list.
    void openCountDialog(bool byEnter);
    // A list without a current line gets one on its first gap line.
    void cursorOnFirstGap();

    QLineEdit* actor_;
    QLineEdit* iteration_;
    QLineEdit* variant_;
    LineListBox* list_;
    QPushButton* continue_;
    // The count dialog was last opened by Enter on the list.
    bool countByEnter_ = false;
    std::vector<int> gapLines_;
    SessionCursor shownFor_;
    int recordedLine_ = -1;
    std::int64_t whiteTotal_ = 0;
};

}  // namespace kardo::ui
