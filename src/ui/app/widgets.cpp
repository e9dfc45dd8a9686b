/*
 * Helpers that create controls at fixed pixel positions and give each an object name and an
 * accessible name: panels, labels, line edits, buttons, flat read-only header fields, and a list
 * box of lines. nameControl strips mnemonic ampersands from the accessible name and falls back to
 * the object name. LineListBox keeps each line's Windows-1252 bytes under Qt::UserRole next to its
 * display text, so line() and lines() give back the exact bytes that were added rather than a
 * conversion through QString.
 */
#include "app/widgets.hpp"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "app/context.hpp"
#include "app/style.hpp"

namespace kardo::ui {

namespace {
QString withoutMnemonic(QString s)
{
    // A doubled ampersand stands for a literal one, so it is parked as \x01 while the single
    // mnemonic ampersands are removed: "&Fermer" becomes "Fermer", "A && B" becomes "A & B".
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return s.trimmed();
}
}  // namespace

void nameControl(QWidget* w, const char* name, const QString& accessibleName)
{
    w->setObjectName(QString::fromLatin1(name));
    const QString acc = withoutMnemonic(accessibleName);
    // A control with no caption, or one made only of ampersands and spaces, is named after its
    // object name.
    w->setAccessibleName(acc.isEmpty() ? QString::fromLatin1(name) : acc);
}

QFrame* makePanel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    nameControl(f, name);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setGeometry(x, y, w, h);
    return f;
}

QFrame* makeHeadPanel(QWidget* form, const char* name, int height)
{
    return makePanel(form, name, 0, 0, form->width(), height);
}

QFrame* makeBottomPanel(QWidget* form, const char* name, int height)
{
    // The bottom panel sits flush with the form's lower edge: a form 384 high with a panel 40 high
    // puts the panel at y 344.
    return makePanel(form, name, 0, form->height() - height, form->width(), height);
}

QLabel* makePanelTitle(QFrame* head, const char* name, const QString& text, int x, int y, int pixelSize)
{
    return makeLabel(head, name, text, x, y, namedFont(QStringLiteral("Times New Roman"), pixelSize, true, true));
}

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

void makeFlat(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFocusPolicy(Qt::NoFocus);
}

int widthToShow(const QLineEdit* e, const QString& text)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    // A wide rectangle of 1000 pixels is used so the frame and padding the style takes can be
    // measured apart from the edit's current width.
    opt.rect = QRect(0, 0, 1000, e->height());
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins margins = e->textMargins();
    // QLineEdit keeps 2 pixels free on each side of its text, and one more
    // for the cursor after the last character.
    constexpr int kInner = 2 * 2 + 1;
    // The width is the text's advance plus what the style takes around the contents, the text
    // margins and the 5 inner pixels: text 80 wide, 4 taken by the style and no margins give 89.
    return QFontMetrics(e->font()).horizontalAdvance(text) + (opt.rect.width() - contents.width()) + margins.left() +
           margins.right() + kInner;
}

HeaderField makeHeaderField(QWidget* parent, const char* labelName, const QString& labelText, const char* fieldName,
                            int x, int y, int width, const QColor& base)
{
    const QFont font = sansSerif(12, true);
    QLabel* l = makeLabel(parent, labelName, labelText, x, y + 3, font);
    // The edit starts 2 pixels right of its label and takes the label as buddy, which also gives
    // the edit the label's text as its accessible name.
    QLineEdit* e = makeEdit(parent, fieldName, x + l->width() + 2, y, width, 20, 0, l);
    makeFlat(e);
    e->setFont(font);
    setColour(e, QPalette::Base, base);
    return {l, e};
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h)
{
    auto* b = new QPushButton(caption, parent);
    nameControl(b, name, caption);
    b->setGeometry(x, y, w, h);
    // Auto-default is off so that a focused button does not become the default;
    // KardoForm::keyPressEvent decides which button Enter clicks.
    b->setAutoDefault(false);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    nameControl(l, name, text);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, const QFont& font)
{
    // The face set before the one sizing: sized with the default face first,
    // the label would lay its text out twice and load a face it never shows.
    auto* l = new QLabel(text, parent);
    nameControl(l, name, text);
    l->setFont(font);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int x, int y, int w, int h, int maxLength, QLabel* buddy)
{
    auto* e = new QLineEdit(parent);
    nameControl(e, name, buddy != nullptr ? buddy->text() : QString());
    e->setGeometry(x, y, w, h);
    // A maxLength of zero or less keeps QLineEdit's own limit.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (buddy != nullptr)
        buddy->setBuddy(e);
    return e;
}

LineListBox::LineListBox(QWidget* parent, const char* name, int rowHeight) : QListWidget(parent), rowHeight_(rowHeight)
{
    nameControl(this, name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

QListWidgetItem* LineListBox::makeItem(Cp1252View line) const
{
    auto* item = new QListWidgetItem(toQ(line));
    // The raw bytes are stored next to the text, so a later line(index) returns them unchanged.
    item->setData(Qt::UserRole, QByteArray(line.bytes().data(), static_cast<qsizetype>(line.size())));
    // A rowHeight of zero or less keeps each row's natural height.
    if (rowHeight_ > 0)
        item->setSizeHint(QSize(0, rowHeight_));
    return item;
}

void LineListBox::setLines(const std::vector<std::string>& cp1252Lines)
{
    clear();
    for (const auto& l : cp1252Lines)
        addItem(makeItem(Cp1252View(l)));
}

void LineListBox::addLine(Cp1252View line) { addItem(makeItem(line)); }

void LineListBox::replaceLine(int index, Cp1252View line)
{
    QListWidgetItem* it = item(index);
    // An index outside the list changes nothing.
    if (it == nullptr)
        return;
    it->setText(toQ(line));
    it->setData(Qt::UserRole, QByteArray(line.bytes().data(), static_cast<qsizetype>(line.size())));
}

Cp1252Text LineListBox::line(int index) const
{
    const QListWidgetItem* it = item(index);
    // An index outside the list gives empty text.
    if (it == nullptr)
        return {};
    const QByteArray b = it->data(Qt::UserRole).toByteArray();
    return Cp1252Text(std::string(b.constData(), static_cast<std::size_t>(b.size())));
}

std::vector<std::string> LineListBox::lines() const
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i)
        out.push_back(std::move(line(i)).bytes());
    return out;
}

int LineListBox::selectedIndex() const
{
    const auto items = selectedItems();
    // Gives -1 when nothing is selected; with single selection at most one item is selected.
    return items.isEmpty() ? -1 : row(items.first());
}

void LineListBox::keyboardSearch(const QString& search)
{
    // A search that begins with a space is dropped, so that key does not move the selection; any
    // other search goes to QListWidget.
    if (search.startsWith(QLatin1Char(' ')))
        return;
    QListWidget::keyboardSearch(search);
}

void LineListBox::selectIndex(int index)
{
    // A negative index clears both the selection and the current row, leaving no line chosen.
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index);
    // The item is also selected explicitly; an index past the end finds no item and selects
    // nothing.
    if (QListWidgetItem* it = item(index))
        it->setSelected(true);
}

}  // namespace kardo::ui
