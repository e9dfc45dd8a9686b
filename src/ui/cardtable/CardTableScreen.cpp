/*
 * Shows a deck of criterion cards laid out in stacks on a green table, lets the user rearrange
 * them by mouse drag or by keyboard, and shows the resulting weights on each card and in a chart
 * beside the table. CardWidget paints one card and passes its mouse and key events to
 * CardTableView, which lays out the stack columns, the white-card count boxes between neighbouring
 * stacks and a placement bar, and turns drops, keys and counts into deck operations. Each edit
 * goes through CardTableScreen::apply or undo, which calls deckChanged to re-evaluate the deck and
 * refresh the view, header, reason text and chart. The screen holds the deck as an optional,
 * cleared on close, on validation and on a non-spontaneous hide; the table can be exported as PNG
 * or SVG.
 */
#include "cardtable/CardTableScreen.hpp"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <limits>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/browser.hpp"
#include "core/chart.hpp"
#include "core/numbers.hpp"
#include "kit/save_chooser.hpp"
#include "text/messages.hpp"
#include "kit/chart_drawing.hpp"

namespace kardo::ui {

namespace {

// Pixel layout: padding inside a card, padding inside a stack column, height of a column's name
// band, vertical gap between cards, width of the gap between columns that holds a count box, and
// the margin at each end of the table.
constexpr int kCardPad = 5;
constexpr int kStackPad = 6;
constexpr int kStackHead = 20;
constexpr int kCardGap = 4;
constexpr int kGapWidth = 66;
constexpr int kEndMargin = 16;

// The same fonts serve the card painting, the card height and the SVG export, so the three stay in
// step.
QFont headFont() { return sansSerif(12, true); }
QFont titleFont() { return sansSerif(11); }
QFont weightFont() { return sansSerif(11, true); }

QColor stackColour(int k)
{
    // The bar colours, made pale: neighbouring stacks told apart.
    const Colour c = kBarPalette[static_cast<std::size_t>(k) % kBarPalette.size()];
    // Colour is read as 0xRRGGBB: red from bits 16 to 23, green from 8 to 15, blue from 0 to 7.
    const QColor base(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                      static_cast<int>(c & 0xFF));
    // Each channel is moved three quarters of the way to white: a channel of 0 becomes (0 + 765) /
    // 4 = 191, one of 255 stays 255.
    return QColor((base.red() + 3 * 255) / 4, (base.green() + 3 * 255) / 4, (base.blue() + 3 * 255) / 4);
}

// Used for both attribute values and text content in the SVG; toHtmlEscaped replaces &, <, > and
// double quotes.
QString xmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

// ---------------------------------------------------------------------------
// Cards

CardWidget::CardWidget(CardTableView* view, int criterion, const QString& number, const QString& code,
                       const QString& title)
    : QWidget(view), view_(view), criterion_(criterion), number_(number), code_(code), title_(title)
{
    setObjectName(QStringLiteral("Carte%1").arg(criterion));
    // Strong focus lets a card be reached both by Tab and by click, which the arrow-key moves in
    // cardKey depend on.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(CardTableView::tr("Carte %1 : %2 %3").arg(number, code, title));
    setToolTip(title);
    // Every card has the same fixed size, which refresh relies on when it places a card by its
    // index in the stack.
    setFixedSize(cardWidth(), cardHeight());
    // The title is wrapped once, at construction; the lines are kept in titleLines_ for painting
    // and for the SVG.
    layOutTitle();
}

int CardWidget::cardWidth() { return 126; }

int CardWidget::cardHeight()
{
    // Room for the head line, three title lines and two weight lines, plus 4 pixels of slack; it
    // depends only on the fonts, so all cards share it.
    return 2 * kCardPad + QFontMetrics(headFont()).height() + 3 * QFontMetrics(titleFont()).height() +
           2 * QFontMetrics(weightFont()).height() + 4;
}

int CardWidget::textWidth() const { return cardWidth() - 2 * kCardPad; }

QString CardWidget::headText() const { return number_ + QStringLiteral("  ") + code_; }

int CardWidget::headWidthNeeded() const { return QFontMetrics(headFont()).horizontalAdvance(headText()); }

int CardWidget::weightWidthNeeded() const
{
    const QFontMetrics fm(weightFont());
    // The weights are drawn on two separate lines, so the wider of the two is the width needed.
    return std::max(fm.horizontalAdvance(weight_), fm.horizontalAdvance(normalized_));
}

QString CardWidget::weightText() const
{
    // Both weights on one line, or empty while no evaluation has given weights.
    return weight_.isEmpty() ? QString() : weight_ + QStringLiteral("  |  ") + normalized_;
}

// Wraps the title into at most three lines of the text width: the first two break where
// QTextLayout breaks them, the third holds everything left, cut with an ellipsis when too long,
// and elided_ records whether that cut happened.
void CardWidget::layOutTitle()
{
    const QFont font = titleFont();
    const QFontMetrics fm(font);
    QTextLayout layout(title_, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    titleLines_.clear();
    elided_ = false;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(textWidth());
        if (titleLines_.size() == 2) {
            // The third line takes the rest, elided when it does not fit.
            const QString rest = title_.mid(line.textStart());
            const QString shown = fm.elidedText(rest, Qt::ElideRight, textWidth());
            elided_ = shown != rest;
            titleLines_.push_back(shown);
            break;
        }
        // Spaces left at a break are trimmed so they do not show at the start or end of a drawn
        // line.
        titleLines_.push_back(title_.mid(line.textStart(), line.textLength()).trimmed());
    }
    // endLayout pairs beginLayout on every path, including the break taken at the third line.
    layout.endLayout();
}

void CardWidget::setWeights(const QString& weight, const QString& normalized, const QString& announcement)
{
    // Repaint only when a shown text changes; the accessible description is set each time, since
    // it also names the stack, which can change while the weights stay the same.
    if (weight_ != weight || normalized_ != normalized) {
        weight_ = weight;
        normalized_ = normalized;
        update();
    }
    setAccessibleDescription(announcement);
}

void CardWidget::setStackColour(const QColor& c)
{
    if (colour_ != c) {
        colour_ = c;
        update();
    }
}

void CardWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The rectangle is shrunk by one pixel so the one-pixel pen draws inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, QColor(0xFF, 0xFF, 0xF4));
    // Focus shows as a 3-pixel navy border, drawn one pixel further in so its width stays inside
    // the card.
    p.setPen(hasFocus() ? QPen(colors::navy, 3) : QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawRect(hasFocus() ? r.adjusted(1, 1, -1, -1) : r);
    // A darker band of the stack's colour across the top tells which stack the card belongs to.
    p.fillRect(QRect(1, 1, width() - 2, 4), colour_.darker(115));
    p.setPen(Qt::black);
    int y = kCardPad;
    const QFontMetrics hm(headFont());
    p.setFont(headFont());
    p.drawText(QPoint(kCardPad, y + hm.ascent()), headText());
    y += hm.height();
    const QFontMetrics tm(titleFont());
    p.setFont(titleFont());
    for (const QString& line : titleLines_) {
        p.drawText(QPoint(kCardPad, y + tm.ascent()), line);
        y += tm.height();
    }
    const QFontMetrics wm(weightFont());
    p.setFont(weightFont());
    p.setPen(colors::navy);
    // The non-normalized weight, then the normalized one.
    p.drawText(QPoint(kCardPad, height() - kCardPad - wm.descent() - wm.height()), weight_);
    p.drawText(QPoint(kCardPad, height() - kCardPad - wm.descent()), normalized_);
}

void CardWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Focus is taken first, so the pressed card is also the card the keyboard acts on.
    setFocus(Qt::MouseFocusReason);
    // Global coordinates are passed because the card itself moves during a drag, so positions in
    // its own coordinates would shift under the cursor.
    view_->cardPressed(this, e->globalPosition().toPoint());
}

// Every move is passed on; the view ignores it unless this card is the one pressed.
void CardWidget::mouseMoveEvent(QMouseEvent* e) { view_->cardMoved(this, e->globalPosition().toPoint()); }

void CardWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        view_->cardReleased(this, e->globalPosition().toPoint());
}

void CardWidget::keyPressEvent(QKeyEvent* e)
{
    // Keys the view does not use go to QWidget, which lets them propagate to the parent.
    if (!view_->cardKey(this, e))
        QWidget::keyPressEvent(e);
}

void CardWidget::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
    // The view sits in the scroll area's viewport, whose parent is the QScrollArea; a card focused
    // from the keyboard is scrolled into sight with an 8-pixel margin.
    if (auto* area = qobject_cast<QScrollArea*>(view_->parentWidget() ? view_->parentWidget()->parentWidget() : nullptr))
        area->ensureWidgetVisible(this, 8, 8);
}

void CardWidget::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

// ---------------------------------------------------------------------------
// White-card counts

WhiteCountBox::WhiteCountBox(CardTableView* view, QWidget* parent) : QSpinBox(parent), view_(view)
{
    // Any count the white-card table takes.
    setRange(0, std::numeric_limits<int>::max());
    setAlignment(Qt::AlignRight);
    // The box is 54 pixels wide, leaving 6 pixels each side within the 66-pixel gap between
    // columns.
    setFixedSize(kGapWidth - 12, 26);
    // Every value change reaches the view, which ignores the changes made during its own refresh.
    connect(this, &QSpinBox::valueChanged, this, [this] { view_->countChanged(this); });
}

void WhiteCountBox::keyPressEvent(QKeyEvent* e)
{
    // "+" and "-" are steps, never signs typed into the count.
    if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus) {
        stepBy(e->key() == Qt::Key_Plus ? 1 : -1);
        return;
    }
    // Undo goes to the deck's history rather than to the spin box's own key handling.
    if (view_->undoKey(e))
        return;
    QSpinBox::keyPressEvent(e);
}

// ---------------------------------------------------------------------------
// The table

CardTableView::CardTableView(CardTableScreen* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("VueTableCartes"));
    setAccessibleName(tr("Table des cartes"));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(0x2E, 0x6B, 0x3F));
    placeBar_ = new QWidget(this);
    placeBar_->setObjectName(QStringLiteral("PlaceNouvelleClasse"));
    placeBar_->setAutoFillBackground(true);
    // The placement bar lets mouse events through, so it never takes clicks or drags meant for the
    // cards under it.
    placeBar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setColour(placeBar_, QPalette::Window, QColor(0xFF, 0xD7, 0x00));
    // Shown only while a drag points at a place between or beyond the stacks.
    placeBar_->hide();
}

CardWidget* CardTableView::card(int criterion) const
{
    // Criteria are numbered from 1; 0 or anything past the last card gives null.
    if (criterion < 1 || criterion > static_cast<int>(cards_.size()))
        return nullptr;
    return cards_[static_cast<std::size_t>(criterion - 1)];
}

QWidget* CardTableView::stackFrame(int k) const
{
    // frames_ may hold more frames than the deck has stacks; only those in use are returned.
    return k >= 0 && k < stacks_ ? frames_[static_cast<std::size_t>(k)] : nullptr;
}

WhiteCountBox* CardTableView::countBox(int gap) const
{
    // Gaps are numbered from 0: gap k lies between stacks k and k+1, so n stacks have n−1 count
    // boxes.
    return gap >= 0 && gap < stacks_ - 1 ? counts_[static_cast<std::size_t>(gap)] : nullptr;
}

void CardTableView::setDeck(const ProjectStore& store, const CardDeck& deck)
{
    // The cards are rebuilt for the new deck, cards_[t−1] holding criterion t; the press and drag
    // pointers are cleared since they would point at deleted widgets.
    for (CardWidget* c : cards_)
        delete c;
    cards_.clear();
    pressed_ = nullptr;
    dragged_ = nullptr;
    for (int t = 1; t <= deck.criteriaCount(); ++t) {
        const CriterionRecord& c = store.criteria[t];
        auto* w = new CardWidget(this, t, toQ(c.number.text()), toQ(c.code.text()), toQ(c.title.text()));
        // The card's position is left to refresh.
        w->show();
        cards_.push_back(w);
    }
}

// Lays the table out from the deck, from left to right, and writes the evaluation onto each card.
void CardTableView::refresh(const CardDeck& deck, const CardDeck::Evaluation& e, char sep)
{
    // refreshing_ stays raised for the whole call, so the setValue calls on the count boxes below
    // do not feed back into the deck through countChanged.
    const QScopedValueRollback<bool> own(refreshing_, true);
    stacks_ = deck.stackCount();
    // Enough frames and counts for the stacks, made once and kept.
    while (static_cast<int>(frames_.size()) < stacks_) {
        // The stack's column, its name at the top.
        auto* f = new QLabel(this);
        f->setObjectName(QStringLiteral("Classe%1").arg(frames_.size() + 1));
        f->setAutoFillBackground(true);
        f->setFont(headFont());
        f->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        f->setContentsMargins(0, 3, 0, 0);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        frames_.push_back(f);
        // Frames are lowered beneath the cards, which they surround.
        f->lower();
    }
    // n stacks need n−1 count boxes; std::max keeps the target at 0 for a deck with no stacks.
    while (static_cast<int>(counts_.size()) < std::max(0, stacks_ - 1)) {
        auto* b = new WhiteCountBox(this, this);
        // A box's gap index is fixed at creation and equals its position in counts_.
        b->gap = static_cast<int>(counts_.size());
        b->setObjectName(QStringLiteral("CartesBlanches%1").arg(counts_.size() + 1));
        counts_.push_back(b);
    }
    const int cardH = CardWidget::cardHeight();
    const int columnW = CardWidget::cardWidth() + 2 * kStackPad;
    int tallest = 0;
    for (int k = 0; k < stacks_; ++k)
        tallest = std::max(tallest, static_cast<int>(deck.stack(k).size()));
    // Every column is as tall as the tallest stack needs: a tallest stack of 3 cards of height H
    // gives 20 + 6 + 3(H + 4) + 6.
    columnHeight_ = kStackHead + kStackPad + tallest * (cardH + kCardGap) + kStackPad;
    stackX_.assign(static_cast<std::size_t>(stacks_), 0);
    int x = kEndMargin;
    for (int k = 0; k < stacks_; ++k) {
        stackX_[static_cast<std::size_t>(k)] = x;
        QWidget* f = frames_[static_cast<std::size_t>(k)];
        f->setGeometry(x, 8, columnW, columnHeight_);
        // The stack a dragged card would join shows it.
        setColour(f, QPalette::Window, target_.stack == k ? stackColour(k).darker(125) : stackColour(k));
        static_cast<QLabel*>(f)->setText(tr("Classe %1").arg(k + 1));
        f->setAccessibleName(tr("Classe %1").arg(k + 1));
        f->show();
        const auto& s = deck.stack(k);
        for (std::size_t i = 0; i < s.size(); ++i) {
            CardWidget* c = card(s[i]);
            if (c == nullptr)
                continue;
            // The dragged card stays under the cursor; each other card goes to its slot by index
            // in the stack.
            if (c != dragged_)
                c->move(x + kStackPad, 8 + kStackHead + kStackPad + static_cast<int>(i) * (cardH + kCardGap));
            c->setStackColour(stackColour(k));
            if (e.ok()) {
                const QString w = utf8(formatGeneral7(e.results.weight[s[i]], sep));
                const QString nw = utf8(formatGeneral7(e.results.normalizedWeight[s[i]], sep));
                c->setWeights(w, tr("%1 %").arg(nw), tr("Classe %1, poids %2, poids normé %3").arg(k + 1).arg(w, nw));
            } else {
                // Without a valid evaluation the weights are blanked and only the stack is
                // announced.
                c->setWeights({}, {}, tr("Classe %1").arg(k + 1));
            }
        }
        x += columnW;
        if (k + 1 < stacks_) {
            WhiteCountBox* b = counts_[static_cast<std::size_t>(k)];
            b->setAccessibleName(tr("Cartes blanches entre les classes %1 et %2").arg(k + 1).arg(k + 2));
            b->setToolTip(b->accessibleName());
            // Only a different value is written back, so a box whose own edit caused this refresh
            // is not rewritten.
            if (b->value() != deck.whiteCards(k))
                b->setValue(deck.whiteCards(k));
            // Centred vertically on the first card row of the stacks.
            b->move(x + 6, 8 + kStackHead + kStackPad + cardH / 2 - b->height() / 2);
            b->show();
            x += kGapWidth;
        }
    }
    // Frames and boxes beyond the deck's stacks are hidden, not deleted, and are used again when
    // the stacks grow back.
    for (std::size_t k = static_cast<std::size_t>(stacks_); k < frames_.size(); ++k)
        frames_[k]->hide();
    for (std::size_t g = static_cast<std::size_t>(std::max(0, stacks_ - 1)); g < counts_.size(); ++g) {
        // A focused box that is about to be hidden would leave the focus on an invisible widget,
        // so it moves to the first card.
        if (counts_[g]->hasFocus() && !cards_.empty())
            cards_.front()->setFocus(Qt::OtherFocusReason);
        counts_[g]->hide();
    }
    // The view takes a fixed size; with setWidgetResizable(false) the scroll area scrolls over it
    // instead of resizing it.
    setFixedSize(x + kEndMargin, columnHeight_ + 16);
    // Cards are raised above the frames and boxes, and the dragged card last of all so it passes
    // over the others.
    for (QWidget* c : cards_)
        c->raise();
    if (dragged_ != nullptr)
        dragged_->raise();

    // The keyboard walks the table stack by stack, the count after each.
    QWidget* previous = form_->zField();
    // Tab order starts right after the Z field.
    for (int k = 0; k < stacks_; ++k) {
        for (const int t : deck.stack(k)) {
            if (CardWidget* c = card(t)) {
                QWidget::setTabOrder(previous, c);
                previous = c;
            }
        }
        if (WhiteCountBox* b = countBox(k)) {
            QWidget::setTabOrder(previous, b);
            previous = b;
        }
    }
    update();
}

// Darkens the stack a drag points at and places the yellow bar where a new stack would go.
void CardTableView::showTarget()
{
    const int columnW = CardWidget::cardWidth() + 2 * kStackPad;
    for (int k = 0; k < stacks_; ++k)
        setColour(frames_[static_cast<std::size_t>(k)], QPalette::Window,
                  target_.stack == k ? stackColour(k).darker(125) : stackColour(k));
    // A new stack's place: a bar where it would go.
    if (dragged_ == nullptr || target_.place < 0) {
        placeBar_->hide();
        return;
    }
    int x = 0;
    // Place 0 is before the first stack, a place at or past the stack count is beyond the last,
    // and any other place sits halfway across the gap before that stack: place 2 with stackX_[2] =
    // 400 puts the bar at 400 − 33 = 367.
    if (target_.place == 0)
        x = kEndMargin / 2;
    else if (target_.place >= stacks_)
        x = stackX_.back() + columnW + kEndMargin / 2;
    else
        x = stackX_[static_cast<std::size_t>(target_.place)] - kGapWidth / 2;
    // A bar 5 pixels wide centred on x, as tall as the columns.
    placeBar_->setGeometry(x - 2, 8, 5, columnHeight_);
    placeBar_->show();
    placeBar_->raise();
    // The dragged card stays above the bar.
    dragged_->raise();
}

// Left of a column's left edge means a new stack at that place, so the gap before a column counts
// as a place; inside a column means that stack; past the last column means a new stack at the end.
// With columns 138 wide at 16 and 220, x = 170 gives place 1, x = 230 gives stack 1. With no
// stacks both fields keep their defaults.
CardTableView::Drop CardTableView::dropAt(const QPoint& pos) const
{
    Drop d;
    if (stacks_ == 0)
        return d;
    const int columnW = CardWidget::cardWidth() + 2 * kStackPad;
    for (int k = 0; k < stacks_; ++k) {
        const int left = stackX_[static_cast<std::size_t>(k)];
        if (pos.x() < left) {
            d.place = k;
            return d;
        }
        if (pos.x() < left + columnW) {
            d.stack = k;
            return d;
        }
    }
    d.place = stacks_;
    return d;
}

void CardTableView::cardPressed(CardWidget* c, const QPoint& globalPos)
{
    pressed_ = c;
    pressPos_ = globalPos;
    // The offset of the press within the card, kept so the same point of the card stays under the
    // cursor during the drag.
    grabOffset_ = c->mapFromGlobal(globalPos);
}

void CardTableView::cardMoved(CardWidget* c, const QPoint& globalPos)
{
    if (pressed_ != c)
        return;
    if (dragged_ == nullptr) {
        // A drag starts only past the platform's drag distance, so a plain click only focuses the
        // card.
        if ((globalPos - pressPos_).manhattanLength() < QApplication::startDragDistance())
            return;
        // Locked stacks: the cards stay where they are.
        if (form_->deck() && form_->deck()->locked())
            return;
        dragged_ = c;
        c->raise();
    }
    const QPoint pos = mapFromGlobal(globalPos);
    c->move(pos - grabOffset_);
    // The target is worked out again at every move, for the highlight and the bar.
    target_ = dropAt(pos);
    showTarget();
}

void CardTableView::cardReleased(CardWidget* c, const QPoint& globalPos)
{
    const bool wasDragging = dragged_ == c;
    // The drag state is cleared before the deck changes, so the refresh that follows moves this
    // card into its slot instead of leaving it where it was dropped.
    pressed_ = nullptr;
    dragged_ = nullptr;
    target_ = {};
    showTarget();
    // A press and release without a drag changes nothing.
    if (!wasDragging)
        return;
    const Drop d = dropAt(mapFromGlobal(globalPos));
    const int t = c->criterion();
    const bool moved = form_->apply([&](CardDeck& deck) {
        // A stack of 0 or more means onto that existing stack, otherwise a new stack at d.place.
        return d.stack >= 0 ? deck.dropOnStack(t, d.stack) : deck.dropAsNewStack(t, d.place);
    });
    // A drop that changes nothing puts the card back.
    if (!moved)
        form_->deckChanged();
    // The card keeps the focus at its new place.
    c->setFocus(Qt::MouseFocusReason);
}

bool CardTableView::undoKey(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Undo)) {
        form_->undo();
        return true;
    }
    return false;
}

// Returns true when the key was used, so the card does not pass it on.
bool CardTableView::cardKey(CardWidget* c, QKeyEvent* e)
{
    if (undoKey(e))
        return true;
    const std::optional<CardDeck>& deck = form_->deck();
    if (!deck)
        return false;
    const int t = c->criterion();
    const CardDeck::Place at = deck->placeOf(t);
    // A card not in any stack leaves the key to the widget.
    if (at.stack < 0)
        return false;
    // The keypad modifier is masked so the arrows of the number pad act like the plain arrows.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    // Ctrl+Left or Right calls moveToPreviousStack or moveToNextStack; with Shift added it calls
    // aloneBefore or aloneAfter.
    if (horizontal && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))) {
        const bool right = key == Qt::Key_Right;
        const bool alone = (mods & Qt::ShiftModifier) != 0;
        form_->apply([&](CardDeck& d) {
            if (alone)
                return right ? d.aloneAfter(t) : d.aloneBefore(t);
            return right ? d.moveToNextStack(t) : d.moveToPreviousStack(t);
        });
        c->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Other modified keys are left to the widget.
    if (mods != Qt::NoModifier)
        return false;
    int stack = at.stack;
    int index = at.index;
    switch (key) {
    case Qt::Key_Left:
        stack = std::max(0, stack - 1);
        break;
    case Qt::Key_Right:
        stack = std::min(deck->stackCount() - 1, stack + 1);
        break;
    case Qt::Key_Home:
        stack = 0;
        break;
    case Qt::Key_End:
        stack = deck->stackCount() - 1;
        break;
    case Qt::Key_Up:
        index = std::max(0, index - 1);
        break;
    case Qt::Key_Down:
        index = std::min(static_cast<int>(deck->stack(stack).size()) - 1, index + 1);
        break;
    default:
        return false;
    }
    const auto& s = deck->stack(stack);
    // The index is clamped to the target stack's length: Left from the fifth card of a stack lands
    // on the last card of a neighbouring stack of two.
    index = std::min(index, static_cast<int>(s.size()) - 1);
    if (CardWidget* next = card(s[static_cast<std::size_t>(index)]))
        next->setFocus(Qt::OtherFocusReason);
    return true;
}

void CardTableView::countChanged(WhiteCountBox* b)
{
    // Values set by refresh itself are not edits.
    if (refreshing_)
        return;
    const int gap = b->gap;
    const int value = b->value();
    // When setWhiteCards reports no change, apply skips the refresh.
    form_->apply([&](CardDeck& d) { return d.setWhiteCards(gap, value); });
}

// ---------------------------------------------------------------------------
// The screen

namespace {

QString zInHand(const Context& ctx, const DeckSource& source, const std::string& zScreenSingle)
{
    // The Z recorded with the white-card set the table opens on, else the
    // one value of the Z screen, else the Z last calculated with.
    if (source.variant > 0) {
        // The recorded Z text is shown with the current decimal separator.
        if (const RecordedZ* recorded = ctx.store.recordedZ(source.actor, source.iteration, source.variant))
            return toQ(Cp1252View(separatorForm(recorded->text.bytes(), decimalSeparator())));
    }
    if (!isBlank(zScreenSingle))
        return toQ(Cp1252View(zScreenSingle));
    const Extended z = ctx.store.working.zValue;
    // Only a Z of 1 or more is offered; otherwise the field starts empty.
    if (z >= 1)
        return utf8(formatGeneral7(z, decimalSeparator()));
    return {};
}

}  // namespace

CardTableScreen::CardTableScreen(Context& ctx)
    : KardoForm(ctx, "TTableCartesForm", tr("Table des cartes"), 1000, 640, true, Style::Window),
      zSource_([this](const Context& c, const DeckSource& source) {
          // Evaluated at each opening, so zScreenSingle_ may be set after construction; while
          // unset it counts as a blank Z screen.
          return zInHand(c, source, zScreenSingle_ ? zScreenSingle_() : std::string());
      })
{
    // As large as the screen allows, up to the size the table was made for.
    int w = 1000;
    int h = 640;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // An available width of 1366 gives 1326, clamped to 1180; one of 1024 gives 984.
        w = std::clamp(r.width() - 40, 760, 1180);
        h = std::clamp(r.height() - 80, 520, 760);
    }
    setFixedSize(w, h);

    QFrame* head = makeHeadPanel(this, "PanneauTeteTableCartes", 48);
    QLabel* title = makePanelTitle(head, "LabelTitre_PanneauTeteTableCartes", tr("Table des cartes"), 12, 10, 20);
    int x = title->geometry().right() + 24;
    // Places a bold caption and an empty value label after it, moving x on by 24 for the value and
    // 16 of space.
    const auto headerPair = [&](const char* labelName, const QString& label, const char* fieldName) {
        QLabel* l = makeLabel(head, labelName, label, x, 16, sansSerif(12, true));
        x = l->geometry().right() + 4;
        QLabel* f = makeLabel(head, fieldName, QString(), x, 16, sansSerif(12));
        f->setMinimumWidth(24);
        x += 24 + 16;
        return f;
    };
    actor_ = headerPair("LabelActeurTableCartes", tr("Acteur :"), "ActeurTableCartes");
    actor_->setMinimumWidth(QFontMetrics(actor_->font()).horizontalAdvance(QString::fromLatin1(kWideActorName)));
    // x is moved on by the actor field's wider minimum, beyond the 24 that headerPair allowed.
    x += actor_->minimumWidth() - 24;
    iteration_ = headerPair("LabelIterationTableCartes", tr("Itération :"), "IterationTableCartes");
    variant_ = headerPair("LabelVarianteTableCartes", tr("Variante :"), "VarianteTableCartes");
    format_ = makeLabel(head, "FormatTableCartes", QString(), x, 16, sansSerif(12));

    QLabel* zLabel = makeLabel(this, "LabelZTableCartes", tr("Valeur de Z :"), 12, 60, sansSerif(12, true));
    z_ = makeEdit(this, "EditerZTableCartes", zLabel->geometry().right() + 6, 56, 90, 24, 20, zLabel);
    z_->resize(std::max(90, widthToShow(z_, QString::fromLatin1(kWideZ))), z_->height());
    z_->setAccessibleName(tr("Valeur de Z"));
    connect(z_, &QLineEdit::textChanged, this, [this](const QString& text) {
        guarded([this, text] {
            // settingZ_ screens out the texts the screen writes itself; with no deck open there is
            // nothing to change.
            if (settingZ_ || !deck_)
                return;
            // The screen refreshes only when setZText reports that the deck changed.
            if (deck_->setZText(std::string(fromQ(text).bytes())))
                deckChanged();
        });
    });
    lockNote_ = makeLabel(this, "NoteClassesTableCartes", QString(), z_->geometry().right() + 20, 52);
    QLabel* legend = makeLabel(this, "LegendeTableCartes",
                               tr("Sur chaque carte : le poids non normé, puis le poids normé."),
                               z_->geometry().right() + 20, 70);
    // Both notes stretch to 12 pixels from the window's right edge.
    legend->setFixedWidth(w - legend->x() - 12);
    lockNote_->setFixedWidth(w - lockNote_->x() - 12);

    const int chartW = kChartWidth + 16;
    const int top = 90;
    const int bottomH = 56;
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("DefilementTableCartes"));
    // The table takes the left part; the chart column, 16 pixels wider than the chart, takes the
    // right.
    scroll_->setGeometry(8, top, w - chartW - 24, h - top - bottomH - 8);
    view_ = new CardTableView(this, scroll_);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(false);
    // The scroll area takes no focus, so Tab goes from the Z field straight to the cards.
    scroll_->setFocusPolicy(Qt::NoFocus);

    const int chartX = w - chartW - 8;
    QLabel* chartTitle = makeLabel(this, "LabelGraphiqueTableCartes", tr("Poids normés par critère"), chartX, top,
                                   sansSerif(12, true));
    chartView_ = new QLabel(this);
    nameControl(chartView_, "GraphiqueTableCartes", chartTitle->text());
    chartView_->setGeometry(chartX, top + 22, kChartWidth, kChartHeight);
    chart_ = newChartImage();
    reason_ = new QLabel(this);
    nameControl(reason_, "RaisonTableCartes", tr("Calcul"));
    reason_->setWordWrap(true);
    reason_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    reason_->setFont(sansSerif(12, true));
    reason_->setGeometry(chartX, top + 30 + kChartHeight, chartW, 120);

    QFrame* bottom = makeBottomPanel(this, "PanneauBasTableCartes", bottomH);
    QPushButton* fermer = makeButton(bottom, "BoutonFermerTableCartes", tr("Fermer"), 16, 14, 100, 28);
    QPushButton* image = makeButton(bottom, "BoutonImageTableCartes", tr("Enregistrer l'image…"), 132, 14, 170, 28);
    validate_ = makeButton(bottom, "BoutonValiderTableCartes", tr("Valider"), w - 116, 14, 100, 28);
    for (QPushButton* b : {fermer, image, validate_})
        b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    // Placed after widening, so the widest "Valider" still ends 16 pixels from the right edge.
    validate_->move(w - 16 - validate_->width(), 14);
    onClick(fermer, &CardTableScreen::onClose);
    onClick(image, &CardTableScreen::onSaveImage);
    onClick(validate_, &CardTableScreen::onValidate);
    setCancelButton(fermer);
    centerOnScreen();
}

bool CardTableScreen::rankingInHand(const ProjectStore& s)
{
    const SessionCursor& c = s.cursor;
    // True when the project has a criterion and the cursor points at an existing actor and
    // iteration, both within the array limits.
    return s.criteriaCount >= 1 && c.currentActor >= 1 && c.currentActor <= s.actorCount &&
           c.currentActor <= kMaxActors && c.currentIteration >= 1 &&
           c.currentIteration <= s.actors[c.currentActor].iterationCount && c.currentIteration <= kMaxIterations;
}

void CardTableScreen::openInHand()
{
    if (!rankingInHand(store()))
        return;
    const SessionCursor& c = store().cursor;
    // Opens on the working classes of the cursor's ranking and variant.
    openFor({c.currentActor, c.currentIteration, c.currentVariant}, DeckClasses::Working);
}

void CardTableScreen::openFor(const DeckSource& source, DeckClasses classes)
{
    const ProjectStore& st = store();
    if (source.actor < 1 || source.actor > st.actorCount || source.actor > kMaxActors || source.iteration < 1 ||
        source.iteration > st.actors[source.actor].iterationCount || source.iteration > kMaxIterations)
        return;
    // Unvalidated moves are worth a question only while the table is showing; a hidden table's
    // deck is replaced without asking.
    if (isVisible() && deck_ && deck_->modified() &&
        !ctx().messages.question(this, tr("Les cartes ont été déplacées sans être validées. Laisser ces "
                                          "changements et ouvrir la table sur un autre rangement ?")))
        return;
    // openDeck builds the deck with the Z from zSource_; a refusal text stops the opening and is
    // shown as a message.
    DeckOpening open = openDeck(st, source, classes, std::string(fromQ(zSource_(ctx(), source)).bytes()));
    if (!open.refusal.empty()) {
        message(open.refusal);
        return;
    }
    deck_ = std::move(open.deck);
    view_->setDeck(st, *deck_);
    {
        // settingZ_ keeps the textChanged handler from writing the deck's own Z back into it.
        const QScopedValueRollback<bool> own(settingZ_, true);
        z_->setText(toQ(Cp1252View(deck_->zText())));
    }
    showHeader();
    // The deck is evaluated and laid out before the form shows.
    deckChanged();
    showForm();
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
    // Focus goes to the first card of the first stack, or to criterion 1 when that stack is empty.
    if (CardWidget* first = view_->card(deck_->stack(0).empty() ? 1 : deck_->stack(0).front()))
        first->setFocus(Qt::OtherFocusReason);
}

void CardTableScreen::showHeader()
{
    const ProjectStore& st = store();
    const DeckSource& src = deck_->source();
    actor_->setText(toQ(st.actors[src.actor].name.text()));
    actor_->adjustSize();
    iteration_->setText(QString::number(src.iteration));
    iteration_->adjustSize();
    // The variant that "Valider" makes.
    const int variants = st.actors[src.actor].iterations[src.iteration].variantCount;
    // A locked ranking gets a further variant, the count plus one: 3 variants already give 4;
    // otherwise "Valider" makes variant 1.
    variant_->setText(QString::number(deck_->locked() ? variants + 1 : 1));
    variant_->adjustSize();
    lockNote_->setText(deck_->locked()
                           ? tr("Ce rangement a déjà des variantes : ses classes restent, « Valider » ajoute une "
                                "variante.")
                           : tr("Glisser une carte sur une classe, entre deux classes ou au-delà d'un bout."));
}

QString CardTableScreen::reasonText() const
{
    using Status = CardDeck::Evaluation::Status;
    switch (evaluation_.status) {
    case Status::Ok:
        // Empty, so nothing shows under the chart.
        return {};
    case Status::SingleStack:
        return tr("Toutes les cartes sont dans une seule classe : les poids ne peuvent pas être calculés. "
                  "Posez les cartes en deux classes au moins.");
    case Status::ZMissing:
        return tr("Donnez la valeur de Z pour voir les poids.");
    case Status::ZInvalid:
        return tr("La valeur de Z doit être un nombre de 1 ou plus (par exemple 2 ou 2,5).");
    case Status::Failed:
        return text::messageText(evaluation_.failure);
    }
    return {};
}

void CardTableScreen::refreshWeights()
{
    // Only an open and showing table is refreshed, picking up the current Format.
    if (!deck_ || !isVisible())
        return;
    deckChanged();
}

void CardTableScreen::hideEvent(QHideEvent* e)
{
    KardoForm::hideEvent(e);
    // Closed with the other screens ("Nouveau", "Ouvrir", "Quitter"): the
    // deck belonged to the project of then. A window minimized keeps it.
    if (!e->spontaneous())
        deck_.reset();
}

// The one refresh path: evaluates the deck with the store's DecimalScale and separator, brings the
// Z field in line, lays out the view and shows the Format, the reason and the chart.
void CardTableScreen::deckChanged()
{
    if (!deck_)
        return;
    const char sep = decimalSeparator();
    evaluation_ = deck_->evaluate(store().DecimalScale, sep);
    {
        const QScopedValueRollback<bool> own(settingZ_, true);
        const QString z = toQ(Cp1252View(deck_->zText()));
        // The field is rewritten only when it differs from the deck's Z text, as after an undo, so
        // a text being typed is left alone.
        if (z_->text() != z)
            z_->setText(z);
    }
    view_->refresh(*deck_, evaluation_, sep);
    const int digits = store().DecimalDigits;
    // The Format in force, as chosen in the menu.
    format_->setText(digits >= 2 ? tr("Format : %1 décimales").arg(digits) : tr("Format : %1 décimale").arg(digits));
    format_->adjustSize();
    reason_->setText(reasonText());
    // The store's chart is drawn only when the store and deck have the same number of criteria;
    // otherwise an empty by-criterion frame is shown.
    if (evaluation_.ok() && store().criteriaCount == deck_->criteriaCount()) {
        // The chart of the results window, for the deck as it lies.
        chart_ = newChartImage();
        paintChart(chart_, drawCriterionChart(store(), evaluation_.results, sep));
    } else {
        chart_ = newChartImage();
        paintChart(chart_, drawChartFrame(ChartKind::ByCriterion));
    }
    chartView_->setPixmap(QPixmap::fromImage(chart_));
}

// The entry point for each deck edit: move reports whether it changed the deck, and only then does
// the screen refresh; the same answer is returned.
bool CardTableScreen::apply(const std::function<bool(CardDeck&)>& move)
{
    if (!deck_)
        return false;
    if (!move(*deck_))
        return false;
    deckChanged();
    return true;
}

bool CardTableScreen::undo()
{
    // Nothing to undo leaves the screen as it is.
    if (!deck_ || !deck_->undo())
        return false;
    deckChanged();
    return true;
}

void CardTableScreen::onValidate()
{
    if (!deck_)
        return;
    ProjectStore& st = store();
    // validateDeck answers in order of precedence: a message, a refused Z, a ranking changed since
    // opening, else the validated result.
    const DeckValidation out = validateDeck(st, *deck_, decimalSeparator());
    if (!out.message.empty()) {
        message(out.message);
        return;
    }
    if (out.zRefused) {
        message(tr("La valeur de Z doit être un nombre de 1 ou plus (par exemple 2 ou 2,5)."));
        z_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (out.stale) {
        message(tr("Ce rangement a changé depuis que la table est ouverte : elle le montre de nouveau."));
        // The source is copied before the reset, since it belongs to the deck.
        const DeckSource src = deck_->source();
        // The deck is cleared first, so openFor does not ask about unvalidated moves.
        deck_.reset();
        openFor(src, DeckClasses::Archive);
        return;
    }
    // deckValidated receives the Z field from the validation.
    deckValidated(out.zField);
    deck_.reset();
    closeForm();
    furtherVariantAsked();
}

void CardTableScreen::onClose()
{
    if (deck_ && deck_->modified() &&
        !ctx().messages.question(this, tr("Les cartes ont été déplacées sans être validées. Fermer la table "
                                          "sans garder ces changements ?")))
        return;
    deck_.reset();
    closeForm();
}

void CardTableScreen::closeEvent(QCloseEvent* e)
{
    // The window's own close is refused and replaced by onClose, which may keep the table open
    // after its question and otherwise closes through closeForm.
    e->ignore();
    guarded([this] { onClose(); });
}

void CardTableScreen::changeEvent(QEvent* e)
{
    KardoForm::changeEvent(e);
    // Back from the main menu: the Format may have changed there.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([this] { refreshWeights(); });
}

QImage CardTableScreen::tableImage()
{
    const QSize tableSize = view_->size();
    const int gap = 16;
    // The table on the left, the chart 16 pixels to its right, the image as tall as the taller of
    // the two.
    QImage image(tableSize.width() + gap + chart_.width(), std::max(tableSize.height(), chart_.height()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    view_->render(&p);
    p.drawImage(tableSize.width() + gap, 0, chart_);
    // When there are no weights, the reason is wrapped under the chart.
    if (!evaluation_.ok()) {
        p.setFont(sansSerif(12, true));
        p.drawText(QRect(tableSize.width() + gap, chart_.height() + 8, chart_.width(),
                         image.height() - chart_.height() - 8),
                   Qt::TextWordWrap, reason_->text());
    }
    return image;
}

QString CardTableScreen::svgImage()
{
    // The table drawn as the screen shows it: the stacks, the cards with
    // their texts, the counts, and the chart beside it.
    const QSize tableSize = view_->size();
    const int chartX = tableSize.width() + 16;
    const int width = chartX + chart_.width();
    // 140 pixels are left under the chart for the reason text.
    const int height = std::max(tableSize.height(), chart_.height() + 140);
    QString svg;
    const auto font = [](const QFont& f) {
        return QStringLiteral("font-family=\"%1\" font-size=\"%2px\"%3")
            .arg(xmlEscaped(f.family()))
            .arg(f.pixelSize())
            .arg(f.bold() ? QStringLiteral(" font-weight=\"bold\"") : QString());
    };
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
               .arg(width)
               .arg(height);
    svg += QStringLiteral("<title>%1</title>\n").arg(xmlEscaped(windowTitle()));
    svg += QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#2e6b3f\"/>\n")
               .arg(tableSize.width())
               .arg(tableSize.height());
    const QFontMetrics hm(headFont());
    const QFontMetrics tm(titleFont());
    const QFontMetrics wm(weightFont());
    for (int k = 0; k < view_->stackCount(); ++k) {
        // Coordinates come from the view's widgets, so the drawing matches the screen.
        const QRect r = view_->stackFrame(k)->geometry();
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(stackColour(k).name());
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" %3>%4</text>\n")
                   .arg(r.center().x())
                   .arg(r.y() + 4 + hm.ascent())
                   .arg(font(headFont()), xmlEscaped(CardTableView::tr("Classe %1").arg(k + 1)));
        // The last stack has no count box after it.
        if (const WhiteCountBox* b = view_->countBox(k)) {
            const QRect g = b->geometry();
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"white\" stroke=\"black\"/>\n")
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height());
            // The count is drawn right-aligned 4 pixels from the box's right edge, its accessible
            // name as tooltip.
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\" %3><title>%4</title>%5</text>\n")
                       .arg(g.right() - 4)
                       .arg(g.y() + (g.height() + tm.ascent()) / 2 - 1)
                       .arg(font(titleFont()), xmlEscaped(b->accessibleName()))
                       .arg(b->value());
        }
    }
    // Cards are drawn at their current geometry, criterion 1 onward.
    for (int t = 1; t <= (deck_ ? deck_->criteriaCount() : 0); ++t) {
        const CardWidget* c = view_->card(t);
        const QRect r = c->geometry();
        svg += QStringLiteral("<g><title>%1</title>\n").arg(xmlEscaped(c->accessibleName()));
        // One pixel narrower and shorter, as paintEvent insets its border.
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#fffff4\" stroke=\"#606060\"/>\n")
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width() - 1)
                   .arg(r.height() - 1);
        int y = r.y() + kCardPad;
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" %3>%4</text>\n")
                   .arg(r.x() + kCardPad)
                   .arg(y + hm.ascent())
                   .arg(font(headFont()), xmlEscaped(c->headText()));
        y += hm.height();
        for (const QString& line : c->titleLines()) {
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" %3>%4</text>\n")
                       .arg(r.x() + kCardPad)
                       .arg(y + tm.ascent())
                       .arg(font(titleFont()), xmlEscaped(line));
            y += tm.height();
        }
        const QString weights[] = {c->weight(), c->normalized()};
        for (int line = 0; line < 2; ++line)
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"#000080\" %3>%4</text>\n")
                       .arg(r.x() + kCardPad)
                       .arg(r.bottom() - kCardPad - wm.descent() - (1 - line) * wm.height())
                       .arg(font(weightFont()), xmlEscaped(weights[line]));
        svg += QStringLiteral("</g>\n");
    }
    // The chart as the screen shows it, its pixels kept.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG bytes are embedded as a base64 data URI.
    chart_.save(&buffer, "png");
    svg += QStringLiteral("<image x=\"%1\" y=\"0\" width=\"%2\" height=\"%3\" href=\"data:image/png;base64,%4\"/>\n")
               .arg(chartX)
               .arg(chart_.width())
               .arg(chart_.height())
               .arg(QString::fromLatin1(png.toBase64()));
    // The reason is written only when there is one.
    if (!reason_->text().isEmpty())
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" %3>%4</text>\n")
                   .arg(chartX)
                   .arg(chart_.height() + 24)
                   .arg(font(sansSerif(12, true)), xmlEscaped(reason_->text()));
    svg += QStringLiteral("</svg>\n");
    return svg;
}

void CardTableScreen::saveImage(const QString& path, bool svg)
{
    // SVG is written as UTF-8 text.
    if (svg) {
        const QByteArray bytes = svgImage().toUtf8();
        writeWholeFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The PNG is encoded in memory first, so a failed encoding throws DesktopError before anything
    // is written to the file.
    if (!writer.write(tableImage()))
        throw DesktopError(tr("L'image de la table n'a pas pu être codée en PNG : %1").arg(writer.errorString()));
    writeWholeFile(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

void CardTableScreen::onSaveImage()
{
    if (!deck_)
        return;
    const std::vector<SaveKind> kinds = {{tr("Image PNG (*.png)"), QStringLiteral("png")},
                                         {tr("Image SVG (*.svg)"), QStringLiteral("svg")}};
    const DeckSource& src = deck_->source();
    // The actor's name in the suggested file name, kept to letters and
    // digits: the name may hold characters that a path gives a meaning to.
    QString actor = toQ(store().actors[src.actor].name.text());
    // An actor named "A/B" in iteration 2 gives "table-cartes-A_B-2".
    for (QChar& ch : actor)
        if (!ch.isLetterOrNumber())
            ch = QLatin1Char('_');
    const QString name = tr("table-cartes-%1-%2").arg(actor).arg(src.iteration);
    const SaveChoice choice = chooseSaveFile(this, ctx().messages, tr("Enregistrer l'image de la table"),
                                             name + QStringLiteral(".png"), kinds, 0);
    if (choice.cancelled())
        return;
    // Kind 1 is the SVG entry of the list above.
    saveImage(choice.path, choice.kind == 1);
}

}  // namespace kardo::ui
