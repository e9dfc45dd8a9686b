#pragma once
// Building blocks of the help and information windows: a bevelled frame and
// fixed lines of text, one plain-text label per line.
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QStringList>

namespace kardo::ui::help {

// A lowered bevel at (x, y) of size w x h inside `parent`.
QFrame* makeBevel(QWidget* parent, const char* name, int x, int y, int w, int h);

// The font narrowed just enough for the widest of `lines` to fit in `width`
// pixels, its character height kept; unchanged when they already fit. Where
// the font asked for is missing, its stand-in may be wider.
QFont fittedFont(QFont font, const QStringList& lines, int width);

// One line shown as is (no markup, blanks kept), named Label<number>, with
// its top left corner at (x, y); it is cut at the inner edge of `parent`.
QLabel* addLine(QWidget* parent, int number, const QString& text, int x, int y, const QFont& font,
                const QColor& colour);

// The lines one under the other, `step` pixels apart, numbered from
// `firstNumber`; returns the number after the last one.
int addLines(QWidget* parent, const QStringList& lines, int firstNumber, int x, int y, int step, const QFont& font,
             const QColor& colour);

// A help text in its bevel: the bold 11-pixel face fitted to the bevel, the
// first `questionLines` lines (the question) in red, the others in black,
// `step` pixels apart from `top`.
void addHelpText(QFrame* bevel, const QStringList& text, int questionLines, int top, int step);

}  // namespace kardo::ui::help
