#pragma once
// The card table: the deck of one ranking on screen, one card per
// criterion in stacks from the least to the most important, the white
// cards between neighbouring stacks and Z, with the weights of the deck as
// it lies on every card and in a bar chart beside it. Cards move with the
// mouse (the table's own press, move and release handling) and with the
// keys; "Valider" stores the deck as the classic screens would.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <string>
#include <optional>
#include <vector>

#include "kit/form.hpp"
#include "kit/report.hpp"
#include "core/card_deck.hpp"

namespace kardo::ui {

class CardTableView;
class CardTableScreen;

// One card: number and code on its first line, the title wrapped on up to
// three lines (elided beyond, the whole title as tooltip), the two weights
// on its last line.
class CardWidget : public QWidget {
    Q_OBJECT
public:
    CardWidget(CardTableView* view, int criterion, const QString& number, const QString& code,
               const QString& title);
    int criterion() const { return criterion_; }
    // The title as shown, line by line, and whether it had to be elided.
    const QStringList& titleLines() const { return titleLines_; }
    bool titleElided() const { return elided_; }
    QString headText() const;
    // The weights as shown, on two lines; both in one text.
    const QString& weight() const { return weight_; }
    const QString& normalized() const { return normalized_; }
    QString weightText() const;
    // The widths the head and weight lines need and have.
    int headWidthNeeded() const;
    int weightWidthNeeded() const;
    int textWidth() const;
    void setWeights(const QString& weight, const QString& normalized, const QString& announcement);
    void setStackColour(const QColor& c);

    static int cardWidth();
    static int cardHeight();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void layOutTitle();

    CardTableView* view_;
    int criterion_;
    QString number_;
    QString code_;
    QString title_;
    QStringList titleLines_;
    bool elided_ = false;
    QString weight_;
    QString normalized_;
    QColor colour_;
};

// A count of white cards between two neighbouring stacks: Up/Down and "+"
// / "-" step it (never a typed sign), Ctrl+Z takes the table's last change
// back.
class WhiteCountBox : public QSpinBox {
    Q_OBJECT
public:
    WhiteCountBox(CardTableView* view, QWidget* parent);
    int gap = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    CardTableView* view_;
};

// The table itself, inside a scroll area: stacks laid left to right.
class CardTableView : public QWidget {
    Q_OBJECT
public:
    CardTableView(CardTableScreen* form, QWidget* parent);

    // Builds the cards of a new deck.
    void setDeck(const ProjectStore& store, const CardDeck& deck);
    // Lays the deck out again and writes the weights (or nothing) on the
    // cards.
    void refresh(const CardDeck& deck, const CardDeck::Evaluation& e, char decimalSeparator);

    CardWidget* card(int criterion) const;
    QWidget* stackFrame(int k) const;
    WhiteCountBox* countBox(int gap) const;
    int stackCount() const { return stacks_; }
    // The card being dragged, if any.
    CardWidget* dragged() const { return dragged_; }

    // Called by the cards.
    void cardPressed(CardWidget* c, const QPoint& globalPos);
    void cardMoved(CardWidget* c, const QPoint& globalPos);
    void cardReleased(CardWidget* c, const QPoint& globalPos);
    bool cardKey(CardWidget* c, QKeyEvent* e);
    void countChanged(WhiteCountBox* b);
    bool undoKey(QKeyEvent* e);

    // Where a pointer at `pos` (the view's coordinates) would drop a card:
    // onto stack `stack`, or as a new stack at `place`.
    struct Drop {
        int stack = -1;
        int place = -1;
    };
    Drop dropAt(const QPoint& pos) const;

private:
    // Shows where the card being dragged would go.
    void showTarget();

    CardTableScreen* form_;
    QWidget* placeBar_ = nullptr;
    std::vector<CardWidget*> cards_;  // by criterion - 1
    std::vector<QWidget*> frames_;
    std::vector<WhiteCountBox*> counts_;
    std::vector<int> stackX_;  // left of each stack's column
    int stacks_ = 0;
    int columnHeight_ = 0;
    CardWidget* pressed_ = nullptr;
    CardWidget* dragged_ = nullptr;
    QPoint pressPos_;
    QPoint grabOffset_;
    Drop target_;
    bool refreshing_ = false;
};

class CardTableScreen : public KardoForm {
    Q_OBJECT
public:
    explicit CardTableScreen(Context& ctx);

    // Opens the table for a ranking: from the rank screen and "Editer"
    // (DeckClasses::Working, the ranking in hand) or from the browser
    // (DeckClasses::Archive). A ranking that cannot be laid out is said,
    // and the table stays closed.
    void openFor(const DeckSource& source, DeckClasses classes);
    // The ranking in hand of the current actor, as the rank screen holds it.
    void openInHand();
    // Whether the table can be opened on the ranking in hand.
    static bool rankingInHand(const ProjectStore& store);

    // The Z the table starts with for a ranking (the Z recorded with the
    // white-card set it opens on, else the Z screen's one value, else the Z
    // in hand). Replace it to take Z from elsewhere.
    using ZSource = std::function<QString(const Context&, const DeckSource&)>;
    void setZSource(ZSource source) { zSource_ = std::move(source); }
    // The one value of the Z screen when that mode is checked, else empty:
    // the second choice of the Z the table starts with (given by the shell).
    void setZScreenValue(std::function<std::string()> single) { zScreenSingle_ = std::move(single); }

    const std::optional<CardDeck>& deck() const { return deck_; }
    const CardDeck::Evaluation& evaluation() const { return evaluation_; }
    CardTableView* view() const { return view_; }
    QLineEdit* zField() const { return z_; }
    QLabel* reasonLabel() const { return reason_; }
    // The bar chart as last drawn.
    const QImage& chartImage() const { return chart_; }

    // A change of the deck made by the table: redrawn, weights recomputed.
    void deckChanged();
    // A move of the deck; returns whether it changed anything.
    bool apply(const std::function<bool(CardDeck&)>& move);
    bool undo();
    // The weights again (the Format may have changed).
    void refreshWeights();

    void onValidate();   // "Valider"

    // What the user did here.
    // "Valider" stored the deck as the classic screens would, with the Z
    // typed (its text for the Z screen, one value): the screens that show
    // the ranking follow, before the table closes.
    Report<const std::string&> deckValidated;
    // Then, the table closed: the question of a further white-card set,
    // whose "Oui" lays the deck out again.
    Report<> furtherVariantAsked;
    void onClose();      // "Fermer"
    void onSaveImage();  // "Enregistrer l'image…"
    // The table as an image: PNG, or SVG.
    void saveImage(const QString& path, bool svg);
    QImage tableImage();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showHeader();
    QString reasonText() const;
    QString svgImage();

    std::optional<CardDeck> deck_;
    CardDeck::Evaluation evaluation_;
    ZSource zSource_;
    std::function<std::string()> zScreenSingle_;
    QImage chart_;
    QLabel* actor_;
    QLabel* iteration_;
    QLabel* variant_;
    QLabel* format_;
    QLabel* lockNote_;
    QLineEdit* z_;
    QLabel* reason_;
    QLabel* chartView_;
    QScrollArea* scroll_;
    CardTableView* view_;
    QPushButton* validate_;
    bool settingZ_ = false;
};

}  // namespace kardo::ui
