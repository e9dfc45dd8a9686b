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

// One line shown as is (no markup, blanks kept), named Label<number>, with
// its top left corner at (x, y).
QLabel* addLine(QWidget* parent, int number, const QString& text, int x, int y, const QFont& font,
                const QColor& colour);

// The lines one under the other, `step` pixels apart, numbered from
// `firstNumber`; returns the number after the last one.
int addLines(QWidget* parent, const QStringList& lines, int firstNumber, int x, int y, int step, const QFont& font,
             const QColor& colour);

}  // namespace kardo::ui::help
