/*
 * Builds the pieces of the help windows: a sunken box frame, and fixed text drawn as one plain
 * label per line. fittedFont narrows a font's stretch until the widest line fits. addLines places
 * lines one step apart and numbers their labels in sequence. addHelpText fits one font to a whole
 * text and splits it into red question lines and black answer lines.
 */
#include "help/HelpFrame.hpp"

#include <QFontMetrics>
#include <algorithm>

#include "kit/style.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui::help {

QFrame* makeBevel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    nameControl(f, name);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setLineWidth(1);
    f->setGeometry(x, y, w, h);
    return f;
}

QFont fittedFont(QFont font, const QStringList& lines, int width)
{
    int widest = 0;
    for (const QString& text : lines)
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(text));
    // Lines that are empty, or already fit, keep the font. When width is 0 or less, the estimate
    // below is at most 0 and is raised to 1, so the loop does not run and the font comes back
    // unchanged.
    if (widest <= width || widest <= 0)
        return font;
    // Stretch is a percentage; narrow one step at a time from the estimate
    // until the widest line fits (glyph advances round per character).
    for (int stretch = std::max(1, width * 100 / widest); stretch > 1; --stretch) {
        font.setStretch(stretch);
        int w = 0;
        for (const QString& text : lines)
            w = std::max(w, QFontMetrics(font).horizontalAdvance(text));
        if (w <= width)
            break;
    }
    return font;
}

QLabel* addLine(QWidget* parent, int number, const QString& text, int x, int y, const QFont& font,
                const QColor& colour)
{
    const QByteArray name = "Label" + QByteArray::number(number);
    QLabel* l = makeLabel(parent, name.constData(), text, x, y);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    l->setFont(font);
    setColour(l, QPalette::WindowText, colour);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QFontMetrics fm(font);
    // A line longer than its frame is cut at the frame's inner edge.
    const int room = parent->contentsRect().right() - 1 - x;
    // The label is the text's width plus 2, but no wider than the room left inside the parent; a
    // start past the inner edge gives width 0.
    l->setGeometry(x, y, std::min(fm.horizontalAdvance(text) + 2, std::max(room, 0)), fm.height() + 1);
    return l;
}

int addLines(QWidget* parent, const QStringList& lines, int firstNumber, int x, int y, int step, const QFont& font,
             const QColor& colour)
{
    int number = firstNumber;
    for (const QString& text : lines) {
        addLine(parent, number++, text, x, y, font, colour);
        y += step;
    }
    // The caller uses this number to go on numbering, so label names stay unique within one
    // parent.
    return number;
}

void addHelpText(QFrame* bevel, const QStringList& text, int questionLines, int top, int step)
{
    const QFont font = fittedFont(sansSerif(11, true), text, bevel->width() - 16);
    // One font is fitted over all the lines, so question and answer share a size. The answer
    // continues both the label numbers and the vertical spacing, starting questionLines * step
    // below top.
    const int next = addLines(bevel, text.mid(0, questionLines), 1, 8, top, step, font, colors::red);
    addLines(bevel, text.mid(questionLines), next, 8, top + questionLines * step, step, font, colors::black);
}

}  // namespace kardo::ui::help
