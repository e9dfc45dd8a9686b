/*
 * Builds the screens' controls at fixed positions and sizes. Each maker gives its widget an object
 * name and an accessible name, places it, and returns it owned by its parent. The width helpers
 * measure text and add the style's margins, so that a field, a list or a title fits what it shows.
 * LineListBox keeps each row's Windows-1252 bytes beside the text it displays, so lines read back
 * as they were given, and it adjusts how the keyboard selects.
 */
#include "kit/widgets.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "kit/context.hpp"
#include "kit/style.hpp"

namespace kardo::ui {

namespace {
// Strips mnemonic markers for an accessible name. A double "&&" is parked as \x01 so that removing
// the single '&' spares it, then comes back as one literal '&': "Save && &Quit" becomes "Save \x01
// &Quit", then "Save \x01 Quit", then "Save & Quit".
QString withoutMnemonic(QString s)
{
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
    // A text made only of mnemonics or blanks leaves an empty name, so the object name is used
    // instead.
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
    // Sized from the form's current width, so the form must already have its final size.
    return makePanel(form, name, 0, 0, form->width(), height);
}

QFrame* makeBottomPanel(QWidget* form, const char* name, int height)
{
    // The panel's top is the form's height less the panel's height, so it sits flush with the
    // bottom of a form already sized.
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
    // A new background keeps the disabled texts on it readable.
    w->setPalette(readablePalette(p));
}

void makeFlat(QLineEdit* e)
{
    // Read-only, frameless and out of the focus chain, the field shows a value the way a label
    // would.
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFocusPolicy(Qt::NoFocus);
}

namespace {
// The rectangle a line edit lays its text in: its contents less its text
// margins and the 2 pixels QLineEdit keeps free on each side.
QRect textRect(const QLineEdit* e, int width)
{
    // Builds the style option the edit would use, but for a chosen width, so its margins can be
    // measured without resizing the widget.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = QRect(0, 0, width, e->height());
    // The style counts a frame width only when the edit has a frame, and fields made flat have
    // none.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    constexpr int kInner = 2;
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins())
        .adjusted(kInner, 0, -kInner, 0);
}
}  // namespace

int widthToShow(const QLineEdit* e, const QString& text)
{
    // One pixel more for the cursor after the last character.
    constexpr int kWidth = 1000;
    // The margins are the fixed part of the width. With the 1000-pixel probe and a text rect 990
    // wide, 10 pixels are margin, so a text 57 wide needs 57 + 1 + 10 = 68.
    return QFontMetrics(e->font()).horizontalAdvance(text) + 1 + (kWidth - textRect(e, kWidth).width());
}

int listWidthToShow(const QListWidget* list, const QString& text)
{
    QStyle* style = list->style();
    // A row's text keeps the focus frame's margin and one pixel on each side.
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    // For a text 80 wide, a focus margin of 2, a frame of 1 and a scroll bar of 16: 80 + 2·3 + 2·1
    // + 16 = 104. The scroll bar is counted whether it shows or not.
    return QFontMetrics(list->font()).horizontalAdvance(text) + 2 * textMargin + 2 * list->frameWidth() + scrollBar;
}

int titleBarWidth(const QString& title)
{
    // The window manager sets the title in a face of its own, often the
    // desktop's, wider than the screens' small one: the wider of the two.
    int widest = 0;
    for (QFont face : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont)}) {
        face.setBold(true);
        widest = std::max(widest, QFontMetrics(face).horizontalAdvance(title));
    }
    // A fixed 100 pixels is added to the wider bold measure of the title.
    return widest + 100;
}

HeaderField makeHeaderField(QWidget* parent, const char* labelName, const QString& labelText, const char* fieldName,
                            int x, int y, int width, const QColor& base)
{
    const QFont font = sansSerif(12, true);
    // The label sits 3 pixels below the field's top and becomes the field's buddy, which also
    // gives the field its accessible name.
    QLabel* l = makeLabel(parent, labelName, labelText, x, y + 3, font);
    QLineEdit* e = makeEdit(parent, fieldName, x, y, width, 20, 0, l);
    makeFlat(e);
    e->setFont(font);
    setColour(e, QPalette::Base, base);
    // The value one blank after the label's last character, whether the
    // label's text ends with a blank or not; the label no wider than its
    // visible text.
    const QFontMetrics fm(font);
    const QString shown = labelText.trimmed();
    l->resize(fm.horizontalAdvance(shown) + 1, l->height());
    // The field's first character, not its left edge, lands one blank after the label. With the
    // label at x = 10, its trimmed text and a blank 54 wide, and the text rect starting at 3, the
    // field moves to 10 + 54 − 3 = 61.
    e->move(x + fm.horizontalAdvance(shown + QLatin1Char(' ')) - textRect(e, e->width()).left(), y);
    return {l, e};
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h)
{
    auto* b = new QPushButton(caption, parent);
    nameControl(b, name, caption);
    b->setGeometry(x, y, w, h);
    // Without auto-default, a button in a dialog does not become the default on taking focus, so
    // Enter does not press it.
    b->setAutoDefault(false);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    nameControl(l, name, text);
    l->move(x, y);
    // The size is taken from the text and the default face; the other overload sets its face
    // first.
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
    // The buddy's text, with its mnemonic stripped, names the field; without a buddy the object
    // name is used.
    nameControl(e, name, buddy != nullptr ? buddy->text() : QString());
    e->setGeometry(x, y, w, h);
    // A maxLength of 0 or less leaves the edit's own limit.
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
    // Every row has the same height, so the view need not measure each item.
    setUniformItemSizes(true);
}

QListWidgetItem* LineListBox::makeItem(Cp1252View line) const
{
    auto* item = new QListWidgetItem(toQ(line));
    // The bytes as given are kept in UserRole, so line() returns them rather than converting the
    // shown text back.
    item->setData(Qt::UserRole, QByteArray(line.bytes().data(), static_cast<qsizetype>(line.size())));
    // A rowHeight of 0 or less leaves the height to the style.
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
    // Gives −1 when nothing is selected; single selection leaves at most one selected item.
    return items.isEmpty() ? -1 : row(items.first());
}

void LineListBox::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const bool moves = key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_End;
    // While nothing is selected, an arrow key, Home or End, with no modifier other than the
    // keypad, selects a row at once. Up or Down selects the current row itself, or row 0 when
    // there is none, instead of only moving the cursor.
    if (moves && count() > 0 && selectedItems().isEmpty() && (e->modifiers() & ~Qt::KeypadModifier) == 0) {
        int row = std::max(currentRow(), 0);
        if (key == Qt::Key_Home)
            row = 0;
        else if (key == Qt::Key_End)
            row = count() - 1;
        selectIndex(row);
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

void LineListBox::keyboardSearch(const QString& search)
{
    // Type-ahead text that begins with a blank is ignored; any other text goes to the list's own
    // search.
    if (search.startsWith(QLatin1Char(' ')))
        return;
    QListWidget::keyboardSearch(search);
}

void LineListBox::selectIndex(int index)
{
    // A negative index clears both the selection and the current row, so no row stays marked.
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    // The current row is set first, then its item is selected; an index past the end sets the row
    // but selects nothing.
    setCurrentRow(index);
    if (QListWidgetItem* it = item(index))
        it->setSelected(true);
}

}  // namespace kardo::ui
