/*
 * Supplies the program icon through a QIcon engine that reads one PNG per listed side from the
 * resources, lazily, and caches each picture by side. Each request is mapped to the smallest
 * listed side that covers its larger dimension. The picture is then scaled to fit when it does not
 * match, and paint centres the result in the target rectangle.
 */
#include "shell/program_icon.hpp"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <iterator>
#include <map>

namespace kardo::ui {

namespace {

// The sizes drawn, in pixels, smallest first (KARDO_ICON_SIZES of the build).
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

class ProgramIconEngine : public QIconEngine {
public:
    ProgramIconEngine() = default;
    // Copying carries the cache, so a clone does not read again the pictures already read.
    ProgramIconEngine(const ProgramIconEngine& other) : QIconEngine(other), read_(other.read_) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = drawnSide(size);
        // For example, asking for 40x20 gives wanted 40, which draws side 48, and 48x48 scaled to
        // fit 40x20 gives 20x20.
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return {};
        QPixmap drawn = picture(drawnSide(size));
        if (drawn.isNull())
            return drawn;
        // A 32x32 request uses the 32 picture as is. A 40x20 request shrinks the 48 picture to
        // 20x20. A 300x300 request enlarges the 256 picture to 300x300.
        if (drawn.size() != actualSize(size, mode, state))
            drawn = drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap p = pixmap(rect.size(), mode, state);
        // The picture can be narrower than the rectangle, so it is offset by half the spare width
        // and height.
        painter->drawPixmap(rect.topLeft() + QPoint((rect.width() - p.width()) / 2, (rect.height() - p.height()) / 2),
                            p);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kSizes)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("KardoProgramIcon"); }

private:
    // The smallest size drawn that covers `size`, or the largest.
    static int drawnSide(const QSize& size)
    {
        const int wanted = qMax(size.width(), size.height());
        for (int side : kSizes)
            if (side >= wanted)
                return side;
        return kSizes[std::size(kSizes) - 1];
    }

    QPixmap picture(int side)
    {
        auto it = read_.find(side);
        if (it == read_.end()) {
            QImageReader reader(QStringLiteral(":/icons/kardo-%1.png").arg(side), "png");
            // With format detection off, the reader treats the file as PNG without probing other
            // image plugins. A missing or unreadable picture gives a null pixmap, which is cached,
            // and pixmap() returns it as is.
            reader.setAutoDetectImageFormat(false);
            it = read_.emplace(side, QPixmap::fromImage(reader.read())).first;
        }
        return it->second;
    }

    std::map<int, QPixmap> read_;
};

}  // namespace

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace kardo::ui
