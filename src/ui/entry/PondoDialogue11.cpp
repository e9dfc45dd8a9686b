#include "entry/PondoDialogue11.hpp"

#include "core/interview.hpp"
#include "entry/PondoIntervalle.hpp"
#include "entry/PondoIterVar.hpp"
#include "help/PondoDialogue13.hpp"

namespace kardo::ui {

void TPondoDialogue11Boite::onYes()
{
    if (reopen_) {
        const std::function<void()> reopen = reopen_;
        const IterationRecord& iteration = store().currentIterationRecord();
        closeForm();
        // Every variant made: nothing more to lay out.
        if (iteration.variantCount < kMaxVariants)
            reopen();
        return;
    }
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
