#pragma once
// The program's pictures, drawn rather than shipped: the splash/about picture
// and the 16×16 toolbar icons.
#include <QIcon>
#include <QPixmap>

namespace hv {

QPixmap TitlePicture(const QSize& size);
QIcon CommandIcon(int commandId);
QIcon AppIcon();

}  // namespace hv
