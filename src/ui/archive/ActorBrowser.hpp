#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "kit/form.hpp"
#include "kit/report.hpp"

namespace kardo::ui {

class LineListBox;

// The browser of the archive: actors, iterations of the chosen actor and
// variants of the chosen iteration. "Rang" takes a stored ranking back to
// the rank screen, "Interv." a white-card variant back to the white-card
// table and "Résult." a variant back into the working ranking for the Z
// screen.
class ActorBrowser : public KardoForm {
    Q_OBJECT
public:
    explicit ActorBrowser(Context& ctx);

    // Empties the variant, iteration and actor lists.
    void clearLists();
    void addActorLine(Cp1252View name);

    LineListBox* actors() const { return actors_; }
    LineListBox* iterations() const { return iterations_; }
    LineListBox* variants() const { return variants_; }

    // A click on the actor list: both lower lists emptied, the iterations
    // of the selected actor listed.
    void onActorChosen();
    // A click on the iteration list: the variants of the selected iteration
    // listed.
    void onIterationChosen();
    // The iterations of `actor` listed with `iteration` selected, and its
    // variants, as clicks on them would leave the lists: for a ranking just
    // added. Nothing when the actor list has no line for the actor.
    void showRanking(int actor, int iteration);
    // "Rang".
    void onTakeRanking();
    // "Interv.".
    void onTakeWhiteCards();
    // "Résult.".
    void onTakeResults();
    // "Table": the ranking chosen on the card table.
    void onCardTable();
    // "Fermer".
    void onClose() { closeForm(); }

    // After every change of the project, open or not: the iterations of the
    // selected actor and the variants of the selected iteration listed
    // anew, the selections kept. Where the archive grew (an actor, a
    // ranking or a white-card set added, always where the store's cursor
    // is), the line added is selected instead, as a click on it would. After
    // "Nouveau" or a load nothing is selected.
    void followArchive();

    // What the user did here.
    // "Rang": the ranking `iteration` of the chosen actor is back in work.
    Report<int> rankingTakenBack;
    // "Interv.": the chosen variant is back in work, for its white cards.
    Report<> whiteCardsTakenBack;
    // "Résult.": the chosen variant is back in work, for its results.
    Report<> resultsTakenBack;
    // "Table": the chosen actor, iteration and variant (0 for none) on the
    // card table.
    Report<int, int, int> cardTableAsked;

private:
    // The counts that the lists show: actors, iterations of each actor,
    // variants of each iteration.
    struct Shape {
        std::int32_t actors = 0;
        std::array<std::int32_t, kMaxActors> iterations{};
        std::array<std::array<std::int32_t, kMaxIterations>, kMaxActors> variants{};
    };
    static Shape shapeOf(const ProjectStore& store);

    // Runs a list handler for a user's click or change of selection; the
    // changes the handlers make themselves to the lists are not clicks.
    void listClicked(void (ActorBrowser::*handler)());
    // The three selections as numbers from 1 (0 for none).
    int selectedActor() const;
    int selectedIteration() const;
    int selectedVariant() const;
    // Loads the selected variant into the working ranking; false, changing
    // nothing, without an actor, iteration and variant selected.
    bool takeSelectedVariantBack();

    LineListBox* actors_;
    LineListBox* iterations_;
    LineListBox* variants_;
    bool refilling_ = false;
    // What the lists showed at the last change of the project, and whether
    // the actor list was emptied since (a new or loaded project).
    Shape shape_;
    bool listsEmptied_ = false;
};

}  // namespace kardo::ui
