#pragma once
// Controls built the same way on every screen: each carries its name as
// objectName and an accessible name (a button its caption, an edit or list
// the text of the label before it, otherwise its objectName).
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/text.hpp"

namespace kardo::ui {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int w = 75,
                        int h = 25);
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y);
// The same in `font`, sized to its text.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, const QFont& font);
// An edit; when `buddy` is given it becomes the label's buddy and lends it
// its text as accessible name.
QLineEdit* makeEdit(QWidget* parent, const char* name, int x, int y, int w, int h, int maxLength = 0,
                    QLabel* buddy = nullptr);
// A raised panel, as the head and bottom bands of the screens.
QFrame* makePanel(QWidget* parent, const char* name, int x, int y, int w, int h);
// The head band across the top of a screen and the bottom band across its
// foot, `height` pixels high.
QFrame* makeHeadPanel(QWidget* form, const char* name, int height);
QFrame* makeBottomPanel(QWidget* form, const char* name, int height);
// The title of a head band: bold italic "Times New Roman".
QLabel* makePanelTitle(QFrame* head, const char* name, const QString& text, int x, int y, int pixelSize);

// Sets one colour of a control's palette, the others kept; its disabled
// texts stay readable on a new background (readablePalette).
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);
// A field that the program fills and the user only reads: read-only, no
// border, never takes the focus.
void makeFlat(QLineEdit* e);

// The widest actor name the fields and lists are made to show whole: ten
// of the widest letter.
inline constexpr const char* kWideActorName = "WWWWWWWWWW";
// The widest value of Z the fields are made to show whole: seven
// significant digits and the decimal separator, as Z is written below
// 10 000 000.
inline constexpr const char* kWideZ = "888888,8";
// The width a line edit needs to show `text` whole in its font: the text,
// the edit's frame and text margins and its own inner margins.
int widthToShow(const QLineEdit* e, const QString& text);
// The width a list needs to show a line of `text` whole in its font beside
// its vertical scroll bar: the text, the margins of a row's text, the
// list's frame and the scroll bar.
int listWidthToShow(const QListWidget* list, const QString& text);

// The width a window needs for the window manager to show `title` whole in
// its title bar: the title set in the application's bold face, or in the
// desktop's bold face where that is wider, and 100 pixels for the buttons of
// the bar.
int titleBarWidth(const QString& title);

// One labelled field of the header row of the results table and of the
// charts (actor, iteration, variant, format, Z): the label in bold 12-pixel
// letters with its top 3 pixels under the field's, the flat field `width`
// pixels wide just after it on a `base` background.
struct HeaderField {
    QLabel* label;
    QLineEdit* field;
};
HeaderField makeHeaderField(QWidget* parent, const char* labelName, const QString& labelText, const char* fieldName,
                            int x, int y, int width, const QColor& base);
// Gives a control its name, and its accessible name from `label` (or the
// name itself when there is no label).
void nameControl(QWidget* w, const char* name, const QString& accessibleName = QString());

// A single-selection list box whose rows are text lines laid out by the
// core in Windows-1252; it keeps the bytes of each line. A whole table is
// given and read back as the core lays it out (Windows-1252 lines); a single
// line goes in and out as Windows-1252 text.
class LineListBox : public QListWidget {
    Q_OBJECT
public:
    LineListBox(QWidget* parent, const char* name, int rowHeight);

    void setLines(const std::vector<std::string>& cp1252Lines);
    void addLine(Cp1252View line);
    void replaceLine(int index, Cp1252View line);
    Cp1252Text line(int index) const;
    std::vector<std::string> lines() const;
    int lineCount() const { return count(); }
    void clearLines() { clear(); }
    // Index of the selected line, -1 when none is selected.
    int selectedIndex() const;
    void selectIndex(int index);

    // Typing the first letters of a line goes to it, but a blank starts no
    // search: Space selects the line under the cursor and stays there
    // (lines that begin with blanks, the white-card table's gap lines or
    // the placeholder actor, would otherwise take the selection away).
    void keyboardSearch(const QString& search) override;

protected:
    // With no line selected, the keys that move along the list select one
    // as a click does, also when the list has a single line: Down and Up
    // the line the cursor is on (the first when there is none), Home the
    // first, End the last. Once a line is selected they move as usual.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QListWidgetItem* makeItem(Cp1252View line) const;
    int rowHeight_;
};

}  // namespace kardo::ui
