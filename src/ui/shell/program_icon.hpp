#pragma once
// The program's icon on every window: one PNG picture per size drawn.
#include <QIcon>

namespace kardo::ui {

// The icon of the pictures ":/icons/kardo-N.png" for the given sizes. A
// picture is read the first time a size is asked for, and read as PNG at
// once: an icon made from files reads every picture at start, after asking
// every image-format plugin of the system whether it knows the file.
QIcon programIcon();

}  // namespace kardo::ui
