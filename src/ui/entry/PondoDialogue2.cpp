/*
 * Handles the two answers to the further-rankings question. "Oui" asks the store for a further
 * iteration, and "Non" starts the white-card step. When the store answers with the
 * iteration/variant notice, that notice is shown and this question stays open.
 */
#include "entry/PondoDialogue2.hpp"

#include "core/interview.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/LastNumberNotice.hpp"
#include "entry/RankTableScreen.hpp"

namespace kardo::ui {

void TPondoDialogue2Boite::onYes()
{
    // Notice shows the notice and leaves the question open; CloseOnly only closes it; Proceed goes
    // on to the rank screen for the new iteration.
    switch (addFurtherIteration(store())) {
    case QuestionStep::Notice:
        screens().iterVarNotice->showForm();
        return;
    case QuestionStep::CloseOnly:
        closeForm();
        return;
    case QuestionStep::Proceed:
        break;
    }
    screens().ranks->setIteration(store().cursor.currentIteration);
    screens().ranks->showForm();
    closeForm();
}

void TPondoDialogue2Boite::onNo()
{
    const WhiteCardsStep next = startWhiteCards(store());
    if (next.step == QuestionStep::Notice) {
        screens().iterVarNotice->showForm();
        return;
    }
    // The white-card table opens already filled with what startWhiteCards returned.
    screens().whiteCards->showFilledTable(next.table);
    closeForm();
}

}  // namespace kardo::ui
