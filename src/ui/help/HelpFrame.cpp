#include "help/HelpFrame.hpp"

#include <QFontMetrics>

#include "app/widgets.hpp"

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

QLabel* addLine(QWidget* parent, int number, const QString& text, int x, int y, const QFont& font,
                const QColor& colour)
{
    const QByteArray name = "Label" + QByteArray::number(number);
    QLabel* l = makeLabel(parent, name.constData(), text, x, y);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QFontMetrics fm(font);
    l->setGeometry(x, y, fm.horizontalAdvance(text) + 2, fm.height() + 1);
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
    return number;
}

}  // namespace kardo::ui::help
