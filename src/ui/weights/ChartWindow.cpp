/*
 * Places and builds the two chart windows and saves their images. placeCharts, a free function,
 * picks both charts' first frames from three candidate layouts around the Z screen; each window's
 * showEvent calls it once. The constructor builds the window from the ChartPage of its kind, which
 * holds every name and text that differ between the two charts. setHeader stores the ResultsHeader
 * shown in the five fields; imageName, imageCaption and saveImage read that stored header, and
 * resetChart empties it along with the chart.
 */
#include "weights/ChartWindow.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QBuffer>
#include <QImageWriter>
#include <QPixmap>
#include <algorithm>
#include <utility>

#include "kit/style.hpp"
#include "kit/widgets.hpp"
#include "core/chart_svg.hpp"
#include "kit/save_chooser.hpp"

namespace kardo::ui {

ChartPlaces placeCharts(const QRect& available, const QRect& z, const QSize& chart, int gap)
{
    const QRect& a = available;
    const int w = chart.width();
    const int h = chart.height();
    // Keeps a w-wide rectangle inside `a`: no further left than its left edge, no further right
    // than right()+1-w (QRect's right is inclusive). If w exceeds the width, the left edge wins.
    const auto clampX = [&](int x) { return std::max(a.left(), std::min(x, a.right() + 1 - w)); };
    const auto clampY = [&](int y) { return std::max(a.top(), std::min(y, a.bottom() + 1 - h)); };
    // Side by side, in the middle of the Z screen when the screen is wide
    // enough for both, otherwise at its two edges.
    const auto row = [&](int y) {
        const int pair = 2 * w + gap;
        int left = a.left();
        int right = a.right() + 1 - w;
        // When both charts and the gap fit the width, the pair is centred on the Z screen and kept
        // inside. With available x 0..1919, w 380, gap 8 and Z centre 960: pair 768, left 961-384
        // = 577, right 577+380+8 = 965. Otherwise the charts sit at the two edges and may overlap.
        if (pair <= a.width()) {
            left = std::max(a.left(), std::min(z.center().x() + 1 - pair / 2, a.right() + 1 - pair));
            right = left + w + gap;
        }
        return ChartPlaces{QRect(left, clampY(y), w, h), QRect(right, clampY(y), w, h)};
    };
    const int besideY = clampY(z.center().y() + 1 - h / 2);
    // Candidates in order: below the Z screen, above it, on its two sides. The strict comparison
    // below keeps the earlier one on a tie.
    const ChartPlaces candidates[] = {
        row(z.bottom() + 1 + gap),
        row(z.top() - gap - h),
        {QRect(clampX(z.left() - gap - w), besideY, w, h), QRect(clampX(z.right() + 1 + gap), besideY, w, h)},
    };
    const auto area = [](const QRect& r, const QRect& s) {
        const QRect i = r.intersected(s);
        return static_cast<qint64>(i.width()) * i.height();
    };
    const ChartPlaces* best = nullptr;
    std::pair<qint64, qint64> bestCost;
    for (const ChartPlaces& c : candidates) {
        // The pairs compare lexicographically: the area of the Z screen covered decides first, the
        // charts' overlap only between equals. A layout covering no Z but overlapping itself beats
        // one covering 10 pixels of Z.
        const std::pair<qint64, qint64> cost{area(c.byCriterion, z) + area(c.byRank, z), area(c.byCriterion, c.byRank)};
        if (best == nullptr || cost < bestCost) {
            best = &c;
            bestCost = cost;
        }
    }
    return *best;
}

namespace {
// What tells the two charts apart: the form name, the caption, the title
// over the chart, and the names of the five header fields (actor,
// iteration, variant, format, Z) with those and the texts of their labels.
struct ChartPage {
    const char* className;
    const char* caption;
    const char* title;
    std::array<const char*, 5> fields;
    std::array<const char*, 5> labelNames;
    std::array<const char*, 5> labels;
};

// The texts are only marked for translation under ChartWindow's context; tr translates them where
// they are used.
const ChartPage kByCriterion{
    "TGraphForm",
    QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Poids Normés par critère sous forme d'histogramme"),
    QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Histogramme des Poids Normés (par critère)"),
    {"EditerActeur", "EditerIteration", "EditerVariante", "EditerFormat", "EditerValeurZ"},
    {"LabelActeur", "LabelIteration", "LabelVariante", "LabelFormat", "LabelValeurZ"},
    {QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Acteur = "), QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Itération = "),
     QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Variante = "), QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Format = "),
     QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Valeur Z =")}};

const ChartPage kByRank{
    "TGraph2Form",
    QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Poids Normés par Rang sous forme d'histogramme"),
    QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Histogramme des Poids Normés (par rang)"),
    {"Act", "Iter", "Vart", "fort", "valZ"},
    {"LabelActeur", "LabelIteration", "LabelVariante", "LabelFormat", "LabelValeurZ"},
    {QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Acteur ="), QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Itération ="),
     QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Variante ="), QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Format ="),
     QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Valeur Z =")}};

// Any kind other than ByRank gets the page by criterion.
const ChartPage& pageOf(ChartKind kind) { return kind == ChartKind::ByRank ? kByRank : kByCriterion; }
}  // namespace

ChartWindow::ChartWindow(Context& ctx, ChartKind kind)
    : KardoForm(ctx, pageOf(kind).className, tr(pageOf(kind).caption), 380, 330, true),
      kind_(kind),
      title_(tr(pageOf(kind).title))
{
    const ChartPage& page = pageOf(kind);
    const QString& title = title_;
    setBackground(colors::white);

    QLabel* titleLabel =
        makeLabel(this, "Label1", title, 0, 6, namedFont(QStringLiteral("Times New Roman"), 16, true, true));
    // The label is centred once it has taken the width of the title.
    titleLabel->move((width() - titleLabel->width()) / 2, 6);

    // Two rows: actor, iteration, variant; then format and Z. The actor's
    // field is as wide as a name of ten wide letters needs, Z's as the
    // widest Z; the fields after them move right when they reach them.
    static constexpr int kX[5] = {15, 150, 265, 15, 150};
    static constexpr int kY[5] = {34, 34, 34, 56, 56};
    static constexpr int kW[5] = {70, 30, 30, 30, 80};
    constexpr int kGap = 4;
    int rowEnd = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const HeaderField h = makeHeaderField(this, page.labelNames[i], tr(page.labels[i]), page.fields[i], kX[i],
                                              kY[i], kW[i], colors::white);
        if (i == 0 || i == 4)
            h.field->resize(std::max(kW[i], widthToShow(h.field, QString::fromLatin1(i == 0 ? kWideActorName : kWideZ))),
                            h.field->height());
        // Field 3 starts the second row, so the end of the first row no longer pushes it.
        if (i == 3)
            rowEnd = 0;
        // How far the label must move right to stand kGap after the previous field. A field ending
        // at 160 and a label at 150 give a shift of 14, applied to the field too.
        const int shift = std::max(0, rowEnd + kGap - h.label->x());
        h.label->move(h.label->x() + shift, h.label->y());
        h.field->move(h.field->x() + shift, h.field->y());
        // One past the field's right edge, since QRect's right is inclusive.
        rowEnd = h.field->geometry().right() + 1;
        fields_[i] = h.field;
    }

    view_ = new ChartView(this, "Image1");
    view_->setGeometry(15, 82, kChartWidth, kChartHeight);
    // A right click on the chart offers to save it as an image.
    saveImage_ = new QAction(tr("&Enregistrer l'image…"), view_);
    saveImage_->setObjectName(QStringLiteral("EnregistrerImage"));
    view_->addAction(saveImage_);
    // With this policy, a right click shows the widget's actions, here only saveImage_.
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(saveImage_, &QAction::triggered, this, [this] { guarded([this] { onSaveImage(); }); });

    QPushButton* fermer = makeButton(this, "Button1", tr("Fermer"), 152, 294, 75, 25);
    onClick(fermer, &ChartWindow::onClose);

    // resetChart uses view_ and all five fields, so it runs last.
    resetChart();
}

void ChartWindow::showEvent(QShowEvent* e)
{
    // placed_ is set before any placing, so only the first showing is placed; if the screen or the
    // Z screen is missing then, the window stays where it opens and placing is not tried again.
    if (!placed_) {
        placed_ = true;
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The Z screen where it is, or where it opens (in the middle of the
        // screen), in its frame.
        const QWidget* z = keptClearOf_ ? keptClearOf_() : nullptr;
        if (screen != nullptr && z != nullptr) {
            const QMargins zFrame = frameMarginsOf(z);
            const QMargins frame = frameMarginsOf(this);
            // Both sizes are grown by their frame margins, so placeCharts works on outer frames.
            const ChartPlaces places =
                placeCharts(screen->availableGeometry(), QRect(z->pos(), z->size().grownBy(zFrame)), size().grownBy(frame));
            const QRect place = kind_ == ChartKind::ByCriterion ? places.byCriterion : places.byRank;
            // Placed by its client area: a window's frame is not known
            // before it is first shown.
            setGeometry(place.marginsRemoved(frame));
        }
    }
    KardoForm::showEvent(e);
}

void ChartWindow::showChart(const std::vector<ChartOp>& ops)
{
    view_->showDrawing(ops);
}

QString ChartWindow::imageName() const
{
    const QString name = kind_ == ChartKind::ByCriterion ? tr("histogramme-criteres") : tr("histogramme-rangs");
    // With no actor and no iteration in the stored header there are no results, and the prefix
    // alone is used.
    if (header_.actor.empty() && header_.iteration.empty())
        return name;
    // Only letters, digits and commas of the actor and of Z: no character
    // that a file system or a shell would take for something else.
    const auto part = [](const Cp1252Text& text) {
        QString s = toQ(text);
        for (QChar& c : s) {
            if (!c.isLetter() && !c.isDigit() && c != QLatin1Char(','))
                c = QLatin1Char('_');
        }
        return s;
    };
    // Actor "Jean Dupont", iteration 2, variant 1 and Z "2,5" give
    // "histogramme-rangs-Jean_Dupont-i2-v1-z2,5"; the iteration and variant are not filtered.
    return name + QLatin1Char('-') + part(header_.actor) + QStringLiteral("-i") + toQ(header_.iteration) +
           QStringLiteral("-v") + toQ(header_.variant) + QStringLiteral("-z") + part(header_.z);
}

QString ChartWindow::imageCaption() const
{
    if (header_.actor.empty() && header_.iteration.empty())
        return {};
    return tr("%1, itération %2, variante %3, Z = %4")
        .arg(toQ(header_.actor), toQ(header_.iteration), toQ(header_.variant), toQ(header_.z));
}

void ChartWindow::onSaveImage()
{
    const std::vector<SaveKind> kinds = {{tr("Image PNG (*.png)"), QStringLiteral("png")},
                                         {tr("Image SVG (*.svg)"), QStringLiteral("svg")}};
    const SaveChoice choice = chooseSaveFile(this, ctx().messages, tr("Enregistrer l'image du graphique"),
                                             imageName() + QStringLiteral(".png"), kinds, 0);
    if (choice.cancelled())
        return;
    // Index 1 of the kinds above is SVG; any other choice saves PNG.
    saveImage(choice.path, choice.kind == 1);
}

void ChartWindow::saveImage(const QString& path, bool svg) const
{
    // The plot as shown, its words in the language of the screens, and the
    // caption under it.
    std::vector<ChartOp> plot = view_->drawing();
    for (ChartOp& op : plot) {
        if (op.kind == ChartOp::Kind::Text)
            op.text = std::string(fromQ(chartText(op.text)).bytes());
    }
    const QString caption = imageCaption();
    // The captioned chart gives the drawing, width and height with the caption line included, used
    // by both formats.
    const CaptionedChart chart = captionedChart(std::move(plot), std::string(fromQ(caption).bytes()));
    if (svg) {
        // Without a caption, the SVG title is the chart's title alone.
        const QString title = caption.isEmpty() ? title_ : tr("%1 : %2").arg(title_, caption);
        writeWholeFile(path, chartSvg(chart.ops, chart.width, chart.height, std::string(fromQ(title).bytes())));
        return;
    }
    QImage image = newChartImage(chart.width, chart.height);
    paintChart(image, chart.ops);
    QByteArray png;
    // The PNG is encoded in memory first, so a failed encoding throws DesktopError before the file
    // is written.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw DesktopError(tr("L'image du graphique n'a pas pu être codée en PNG : %1").arg(writer.errorString()));
    writeWholeFile(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

void ChartWindow::resetChart()
{
    showChart(drawChartFrame(kind_));
    for (QLineEdit* e : fields_)
        e->clear();
    // Emptying the header makes imageName return the bare prefix and imageCaption return nothing.
    header_ = {};
}

void ChartWindow::setHeader(const ResultsHeader& header)
{
    // The fields follow the order in which the constructor built them: actor, iteration, variant,
    // format, Z.
    header_ = header;
    fields_[0]->setText(toQ(header.actor));
    fields_[1]->setText(toQ(header.iteration));
    fields_[2]->setText(toQ(header.variant));
    fields_[3]->setText(toQ(header.format));
    fields_[4]->setText(toQ(header.z));
}

}  // namespace kardo::ui
