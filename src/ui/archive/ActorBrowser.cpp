/*
 * A small window that stays on top and lists the archive's actors, the iterations of the chosen
 * actor and the variants of the chosen iteration, from which a ranking, a white-card set, the
 * results or the card table of the selection is taken back. The lists are filled from the store;
 * on each archiveChanged, followArchive compares a Shape of counts against the one kept from the
 * last time and selects the line just added where the store's cursor points. A refilling_ flag,
 * set for a scope by the Refilling guard, keeps the list signals the program itself causes from
 * being taken for clicks. Handlers run through guarded so their failures end in a message box.
 */
#include "archive/ActorBrowser.hpp"

#include <QFrame>
#include <algorithm>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/browser.hpp"
#include "core/interview.hpp"

namespace kardo::ui {

namespace {
// Every list has rows 16 pixels high and takes its accessible name from the label above it.
LineListBox* makeList(QWidget* parent, const char* name, QLabel* label, int x, int y, int w, int h)
{
    auto* l = new LineListBox(parent, name, 16);
    l->setAccessibleName(label->text());
    l->setGeometry(x, y, w, h);
    return l;
}
}  // namespace

ActorBrowser::ActorBrowser(Context& ctx)
    : KardoForm(ctx, "TPondoActeurForm",
                tr("Liste des acteurs, iterations et variantes dans les archives"), 116, 384, true)
{
    QLabel* la = makeLabel(this, "Label1", tr("Liste  Acteurs"), 6, 4);
    makeLabel(this, "Label2", tr("(max 50)"), 6, 18);
    actors_ = makeList(this, "ListActeursActeur", la, 6, 34, 104, 100);
    // As wide as a name of ten wide letters needs beside the scroll bar of
    // a long list; the window widens with it, the buttons along its right
    // edge.
    actors_->resize(std::max(actors_->width(), listWidthToShow(actors_, QString::fromLatin1(kWideActorName))),
                    actors_->height());
    // The window is the actor list's right edge plus a margin of 6: a list at x 6 and 104 wide
    // ends at 109, giving a window 116 wide.
    setFixedSize(actors_->geometry().right() + 1 + 6, height());
    // Buttons hang 56 pixels in from the right edge (60 for a window 116 wide); the iteration and
    // variant lists end 4 pixels before them.
    const int buttonX = width() - 56;
    QLabel* li = makeLabel(this, "Label3", tr("Liste   Itérations"), 6, 140);
    makeLabel(this, "Label4", tr("(max 20)"), 6, 154);
    iterations_ = makeList(this, "ListIterationsActeur", li, 6, 170, buttonX - 10, 70);
    auto* rang = makeButton(this, "Button3", tr("Rang"), buttonX, 190, 50, 25);
    QLabel* lv = makeLabel(this, "Label5", tr("Liste   Variantes"), 6, 246);
    makeLabel(this, "Label6", tr("(max 10)"), 6, 260);
    variants_ = makeList(this, "ListVarianteActeur", lv, 6, 276, buttonX - 10, 60);
    auto* interv = makeButton(this, "Button5", tr("Interv."), buttonX, 280, 50, 25);
    auto* result = makeButton(this, "Button6", tr("Résult."), buttonX, 310, 50, 25);
    onClick(rang, &ActorBrowser::onTakeRanking);
    auto* table = makeButton(this, "BoutonTableCartesActeur", tr("Table"), buttonX, 217, 50, 22);
    onClick(table, &ActorBrowser::onCardTable);
    onClick(interv, &ActorBrowser::onTakeWhiteCards);
    onClick(result, &ActorBrowser::onTakeResults);

    auto* bottom = makePanel(this, "PanneauBasActeur", 0, 344, width(), 40);
    // The Fermer button is centred in the bottom panel: a window 116 wide puts it at x 20.
    auto* fermer = makeButton(bottom, "Button1", tr("Fermer"), (width() - 76) / 2, 8, 76, 25);
    onClick(fermer, &ActorBrowser::onClose);

    // Only the actor and iteration lists react to a click: every click, also
    // on the line already selected, and a selection moved with the keys.
    connect(actors_, &QListWidget::itemClicked, this,
            [this] { listClicked(&ActorBrowser::onActorChosen); });
    // Selection changes are followed as well as clicks, so a click that moves the selection runs
    // the handler twice; the handlers only refill the lists below, so the second run gives the
    // same result.
    connect(actors_, &QListWidget::itemSelectionChanged, this,
            [this] { listClicked(&ActorBrowser::onActorChosen); });
    connect(iterations_, &QListWidget::itemClicked, this,
            [this] { listClicked(&ActorBrowser::onIterationChosen); });
    connect(iterations_, &QListWidget::itemSelectionChanged, this,
            [this] { listClicked(&ActorBrowser::onIterationChosen); });
    // The archive followed wherever it changes.
    shape_ = shapeOf(store());
    connect(ctx.events.get(), &ProjectEvents::archiveChanged, this, [this] { guarded([this] { followArchive(); }); });
    // Near the right edge of the main window.
    move(660, 40);
}

void ActorBrowser::listClicked(void (ActorBrowser::*handler)())
{
    // Signals from lists the program is refilling are dropped here, which keeps a refill from
    // cascading into further refills.
    if (refilling_)
        return;
    guarded([this, handler] { (this->*handler)(); });
}

namespace {
// While the lists are refilled by the program, their signals are no clicks.
class Refilling {
public:
    // The previous value is kept and put back, so guards nested within one another leave the flag
    // as the outer guard set it.
    explicit Refilling(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Refilling() { flag_ = was_; }
    Refilling(const Refilling&) = delete;
    Refilling& operator=(const Refilling&) = delete;

private:
    bool& flag_;
    bool was_;
};
}  // namespace

void ActorBrowser::clearLists()
{
    const Refilling r(refilling_);
    variants_->clearLines();
    iterations_->clearLines();
    actors_->clearLines();
    // Marks the next followArchive as the one that follows a new or loaded project, which must
    // select nothing.
    listsEmptied_ = true;
}

// Counts every slot of the store, from 1 to kMaxActors and 1 to kMaxIterations, into zero-based
// arrays, so that a growth anywhere in the archive shows up as a larger count.
ActorBrowser::Shape ActorBrowser::shapeOf(const ProjectStore& store)
{
    Shape s;
    s.actors = store.actorCount;
    for (int a = 1; a <= kMaxActors; ++a) {
        const ActorRecord& actor = store.actors[a];
        s.iterations[static_cast<std::size_t>(a - 1)] = actor.iterationCount;
        for (int i = 1; i <= kMaxIterations; ++i)
            s.variants[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(i - 1)] =
                actor.iterations[i].variantCount;
    }
    return s;
}

void ActorBrowser::followArchive()
{
    const ProjectStore& st = store();
    const Shape now = shapeOf(st);
    const Shape before = shape_;
    // The new Shape is kept before the early return, so the comparison after a new or loaded
    // project starts from that project.
    shape_ = now;
    const Refilling r(refilling_);
    if (listsEmptied_) {
        // A new or loaded project: its actors listed, nothing chosen yet.
        listsEmptied_ = false;
        return;
    }
    int a = selectedActor();
    int i = selectedIteration();
    int v = selectedVariant();
    // Whatever is added to the archive is added where the cursor points:
    // its line is selected, as a click on it would.
    const SessionCursor& c = st.cursor;
    const auto index = [](int k) { return static_cast<std::size_t>(k - 1); };
    const bool actorIn = c.currentActor >= 1 && c.currentActor <= kMaxActors;
    const bool iterationIn = actorIn && c.currentIteration >= 1 && c.currentIteration <= kMaxIterations;
    // Only one growth is followed, tried in the order actor, iteration, variant; when no count
    // grew, the lines chosen before are kept and the lists are only refilled.
    if (now.actors > before.actors) {
        a = c.currentActor;
        i = 0;
        v = 0;
    } else if (actorIn && now.iterations[index(c.currentActor)] > before.iterations[index(c.currentActor)]) {
        a = c.currentActor;
        i = c.currentIteration;
        v = 0;
    } else if (iterationIn && now.variants[index(c.currentActor)][index(c.currentIteration)] >
                                  before.variants[index(c.currentActor)][index(c.currentIteration)]) {
        a = c.currentActor;
        i = c.currentIteration;
        v = c.currentVariant;
    }
    // A choice that no longer fits the lists falls to 0: an actor 3 with two lines listed clears
    // the actor selection and empties the iteration and variant lists.
    if (a < 1 || a > actors_->lineCount() || a > st.actorCount)
        a = 0;
    actors_->selectIndex(a - 1);
    // The lower lists are refilled every time, so a change to their contents shows even when the
    // selection stays the same.
    iterations_->setLines(a > 0 ? iterationListLines(st, a) : std::vector<std::string>{});
    if (i < 1 || i > iterations_->lineCount())
        i = 0;
    iterations_->selectIndex(i - 1);
    variants_->setLines(i > 0 ? variantListLines(st, a, i) : std::vector<std::string>{});
    if (v < 1 || v > variants_->lineCount())
        v = 0;
    variants_->selectIndex(v - 1);
}

void ActorBrowser::addActorLine(Cp1252View name) { actors_->addLine(name); }

// These three give 1-based numbers, with 0 when nothing is chosen in that list.
int ActorBrowser::selectedActor() const { return actors_->selectedIndex() + 1; }
int ActorBrowser::selectedIteration() const { return iterations_->selectedIndex() + 1; }
int ActorBrowser::selectedVariant() const { return variants_->selectedIndex() + 1; }

void ActorBrowser::onActorChosen()
{
    const Refilling r(refilling_);
    variants_->clearLines();
    iterations_->clearLines();
    // Choosing an actor lists its iterations and empties the variants, since no iteration is
    // chosen yet.
    if (const int a = selectedActor(); a > 0)
        iterations_->setLines(iterationListLines(store(), a));
}

void ActorBrowser::onIterationChosen()
{
    const Refilling r(refilling_);
    variants_->clearLines();
    // With no iteration chosen the variant list stays empty.
    if (const int i = selectedIteration(); i > 0)
        variants_->setLines(variantListLines(store(), selectedActor(), i));
}

void ActorBrowser::showRanking(int actor, int iteration)
{
    // Actor numbers past the listed lines are refused; the iteration number is used as given.
    if (actor < 1 || actor > actors_->lineCount())
        return;
    const Refilling r(refilling_);
    actors_->selectIndex(actor - 1);
    variants_->clearLines();
    iterations_->setLines(iterationListLines(store(), actor));
    iterations_->selectIndex(iteration - 1);
    variants_->setLines(variantListLines(store(), actor, iteration));
}

void ActorBrowser::onTakeRanking()
{
    const int a = selectedActor();
    const int i = selectedIteration();
    // Without both an actor and an iteration chosen, the button does nothing.
    if (a < 1 || i < 1)
        return;
    ProjectStore& st = store();
    takeRankingBack(st, a, i);
    // The store is changed first, then rankingTakenBack is called with the iteration number.
    rankingTakenBack(i);
}

bool ActorBrowser::takeSelectedVariantBack()
{
    const int a = selectedActor();
    const int i = selectedIteration();
    const int v = selectedVariant();
    // A white-card set or results need a variant chosen too; false tells the caller that nothing
    // was taken back.
    if (a < 1 || i < 1 || v < 1)
        return false;
    // A ranking whose ranks disagree with its white cards: said, nothing
    // taken back.
    if (const Message refusal = variantTakeBackRefusal(store(), a, i); !refusal.empty()) {
        message(refusal);
        return false;
    }
    takeVariantBack(store(), a, i, v);
    return true;
}

void ActorBrowser::onTakeWhiteCards()
{
    if (takeSelectedVariantBack())
        whiteCardsTakenBack();
}

void ActorBrowser::onCardTable()
{
    const int a = selectedActor();
    const int i = selectedIteration();
    if (a < 1 || i < 1)
        return;
    // The variant is passed as chosen and can be 0 when none is selected.
    cardTableAsked(a, i, selectedVariant());
}

void ActorBrowser::onTakeResults()
{
    if (takeSelectedVariantBack())
        resultsTakenBack();
}

}  // namespace kardo::ui
