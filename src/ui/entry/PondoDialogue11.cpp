#include "entry/PondoDialogue11.hpp"

#include "core/interview.hpp"
#include "entry/WhiteCardTableScreen.hpp"
#include "entry/LastNumberNotice.hpp"
#include "help/FormatNotice.hpp"

namespace kardo::ui {

void TPondoDialogue11Boite::onYes()
{
    switch (addFurtherVariant(store())) {
    case QuestionStep::Notice:
        screens().iterVarNotice->showForm();
        return;
    case QuestionStep::CloseOnly:
        closeForm();
        return;
    case QuestionStep::Proceed:
        break;
    }
    // The table still shows the counts just confirmed, now those of the
    // new variant.
    screens().whiteCards->setVariant(store().cursor.currentVariant);
    screens().whiteCards->showForm();
    closeForm();
}

void TPondoDialogue11Boite::onNo()
{
    screens().whiteCards->closeForm();
    screens().formatInformation->showForm();
    closeForm();
}

}  // namespace kardo::ui
