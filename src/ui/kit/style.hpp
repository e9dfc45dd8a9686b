#pragma once
// Colours and fonts of the screens. The classic 16-colour palette, and the
// system colours that this platform does not have, with their classic values.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

namespace kardo::ui {

namespace colors {
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor maroon{0x80, 0x00, 0x00};
inline const QColor green{0x00, 0x80, 0x00};
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor purple{0x80, 0x00, 0x80};
inline const QColor teal{0x00, 0x80, 0x80};
inline const QColor silver{0xC0, 0xC0, 0xC0};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor lime{0x00, 0xFF, 0x00};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor fuchsia{0xFF, 0x00, 0xFF};
inline const QColor aqua{0x00, 0xFF, 0xFF};
inline const QColor white{0xFF, 0xFF, 0xFF};
// Form and panel background ("grey").
inline const QColor buttonFace{0xC0, 0xC0, 0xC0};
// System colours with their classic values.
inline const QColor desktopBackground{0x00, 0x80, 0x80};
inline const QColor scrollBar{0xC0, 0xC0, 0xC0};
inline const QColor infoBackground{0xFF, 0xFF, 0xE1};
// The pale yellow of the tables and read-only current-value fields.
inline const QColor paleYellow{0xFF, 0xFF, 0xC0};
}  // namespace colors

// The contrast ratio of two colours, from 1 (the same luminance) to 21
// (black on white): the relative luminances of sRGB, (L1 + 0.05) / (L2 + 0.05)
// with the lighter one above.
double contrastRatio(const QColor& a, const QColor& b);

// The contrast every disabled text keeps with its background: dimmed, but
// as readable as ordinary text should be.
inline constexpr double kDisabledTextContrast = 4.5;

// `palette` with its disabled texts readable: for each text role and the
// background it is drawn on (WindowText on Window, Text on Base, ButtonText
// on Button), a disabled colour of less contrast than kDisabledTextContrast
// is moved toward black (or white on a dark background) just far enough to
// reach it. Enabled colours, and disabled ones already readable, are kept.
QPalette readablePalette(const QPalette& palette);

// A font asked for by name; "Courier New" resolves to a metric-compatible
// fixed-pitch face where it is not installed.
QFont namedFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);
inline QFont courier(int pixelSize, bool bold = true) { return namedFont(QStringLiteral("Courier New"), pixelSize, bold); }
inline QFont sansSerif(int pixelSize, bool bold = false)
{
    return namedFont(QStringLiteral("MS Sans Serif"), pixelSize, bold);
}

}  // namespace kardo::ui
