#include "weights/ResultsTableWindow.hpp"

#include <QFrame>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/chart.hpp"

namespace kardo::ui {

ResultsTableWindow::ResultsTableWindow(Context& ctx)
    : KardoForm(ctx, "TPondoResultatsForm",
                tr("Tableau des résultats : \"poids non normés\" et \"poids normés\""), 598, 384, true)
{
    QFrame* head = makeHeadPanel(this, "PanneauTeteResultats", 44);
    makePanelTitle(head, "LabelTitre_PanneauTeteResultats", tr("Tableau des Résultats"), 16, 8, 22);
    QPushButton* fermer = makeButton(head, "Button1", tr("Fermer"), 500, 9, 80, 26);
    onClick(fermer, &ResultsTableWindow::onClose);

    // Header of the calculation: grey fields without border, aqua bold text.
    static constexpr const char* kNames[5] = {"EditActRes", "EditItRes", "EditVarRes", "EditForRes", "EditValRes"};
    static constexpr const char* kLabelNames[5] = {"LabelActRes", "LabelItRes", "LabelVarRes", "LabelForRes",
                                                   "LabelValRes"};
    const QString labels[5] = {tr("Acteur = "), tr("Itération = "),
                               tr("Variante ="), tr("Format = "),
                               tr("Valeur Z =")};
    // The actor's and Z's fields as wide as the widest name and Z need, so
    // that the row holds in the window in either language.
    static constexpr int kWidths[5] = {90, 30, 30, 30, 90};
    static constexpr const char* kWidest[5] = {kWideActorName, nullptr, nullptr, nullptr, kWideZ};
    int x = 12;
    for (std::size_t i = 0; i < 5; ++i) {
        const HeaderField h =
            makeHeaderField(this, kLabelNames[i], labels[i], kNames[i], x, 52, kWidths[i], colors::buttonFace);
        if (kWidest[i] != nullptr)
            h.field->resize(widthToShow(h.field, QString::fromLatin1(kWidest[i])), h.field->height());
        setColour(h.field, QPalette::Text, colors::aqua);
        header_[i] = h.field;
        x = h.field->geometry().right() + 1 + 8;
    }
    makeLabel(this, "LabelTirets", QString(82, QLatin1Char('-')), 12, 74, courier(11, false));

    // Column titles, in yellow bold, over the columns of the table: the
    // word spacing brings "Rang", "Intervalle" and the two "Normés" above
    // the class numbers, the white cards and the two decimal commas.
    const auto yellowTitle = [this](const char* name, const QString& text, int x0, int y0) {
        QFont f = sansSerif(13, true);
        f.setWordSpacing(3);
        QLabel* l = makeLabel(this, name, text, x0, y0, f);
        setColour(l, QPalette::WindowText, colors::yellow);
        return l;
    };
    yellowTitle("LabelTitre1", tr("  Poids non        Poids"), 377, 86);
    QLabel* columns = yellowTitle(
        "LabelTitre2",
        tr("Numéro - (Code)  Intitulé                         Rang   Intervalle     Normés        Normés"),
        16, 103);

    table_ = new LineListBox(this, "ListResultatsResultats", 14);
    table_->setAccessibleName(columns->text());
    table_->setGeometry(12, 122, 574, 252);
    table_->setFont(courier(11));
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setTextElideMode(Qt::ElideNone);
    setColour(table_, QPalette::Base, colors::paleYellow);
    columns->setBuddy(table_);

    centerOnScreen();
}

void ResultsTableWindow::clearTable() { table_->clearLines(); }

void ResultsTableWindow::setTableLines(const std::vector<std::string>& lines) { table_->setLines(lines); }

std::vector<std::string> ResultsTableWindow::tableLines() const { return table_->lines(); }

void ResultsTableWindow::setHeader(const ResultsHeader& header)
{
    header_[0]->setText(toQ(header.actor));
    header_[1]->setText(toQ(header.iteration));
    header_[2]->setText(toQ(header.variant));
    header_[3]->setText(toQ(header.format));
    header_[4]->setText(toQ(header.z));
}

}  // namespace kardo::ui
