#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/form.hpp"
#include "kit/report.hpp"
#include "core/interview.hpp"

namespace kardo::ui {

class LineListBox;

// The rank screen: the table of the criteria and the class typed for each.
// It opens with the focus in the table; Enter on a line is "Rang" for it.
class RankTableScreen : public KardoForm {
    Q_OBJECT
public:
    explicit RankTableScreen(Context& ctx);

    void clearTable();
    void setTableLines(const std::vector<std::string>& lines);
    // Blanks the rank column of lines 1..n.
    void clearRankColumns(int n);
    void setHeader(const QString& actor, int iteration);
    void setIteration(int iteration);
    LineListBox* table() const { return table_; }
    // Goes up by one each time the table's lines are replaced, emptied or
    // have their ranks blanked: a row recorded under an older generation
    // no longer stands for the same criterion.
    std::uint64_t tableGeneration() const { return generation_; }

    // "Rang": the rank dialog for the selected row.
    void onEnterRank();
    // The rank dialog has stored the class of `row`. Opened by Enter on
    // that line of the table, the table goes on to the next line (after
    // the last, the focus goes to "Continuer"); opened by "Rang", nothing
    // moves.
    void classStored(int row);
    // "Information": the information dialog for the selected row.
    void onShowInformation();
    // "Aide".
    void onHelp();
    // "Continuer": the ranking check, then the further-rankings question.
    void onContinue();
    // "Table des cartes": the ranking in hand on the card table.
    void onCardTable();
    // "Fermer": the ranking check, then the browser.
    void onClose();

    // The question asked before ranks whose number of classes changed are
    // stored as a new ranking, for a ranking with `variants` variants.
    static QString newRankingQuestion(int variants);

    // What the user did here.
    // "Rang" for `row` of the table in its generation `generation`.
    Report<int, std::uint64_t> rankAsked;
    // "Information" for `row`.
    Report<int> informationAsked;
    // "Aide".
    Report<> helpAsked;
    // Ranks that the check sends to the worked example.
    Report<> exampleNeeded;
    // "Continuer": the ranking is stored (the screen is closed).
    Report<> rankingStored;
    // "Table des cartes": the ranking in hand on the card table.
    Report<> cardTableAsked;
    // "Fermer": the ranking is stored, as a new ranking when
    // `storedAsNewRanking`; the screen closes once this is told.
    Report<bool> closedForBrowser;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Derives the ranks, asks and shows what the check asks for; passed()
    // when the ranks were stored.
    RankScreenCheck checkRanking();
    // The rank dialog for the selected row; `byEnter` when asked by Enter
    // on the table.
    void openRankDialog(bool byEnter);
    // A table without a current line gets one on its first line.
    void cursorOnFirstLine();

    QLineEdit* actor_;
    QLineEdit* iteration_;
    LineListBox* table_;
    QPushButton* continue_;
    std::uint64_t generation_ = 0;
    // The rank dialog was last opened by Enter on the table.
    bool rankByEnter_ = false;
};

}  // namespace kardo::ui
