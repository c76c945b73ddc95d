#pragma once
// The program's pictures: the splash/about picture, drawn, and the icons of
// the commands, SVG in the resources.
#include <QIcon>
#include <QPixmap>

namespace hv {

QPixmap TitlePicture(const QSize& size);
QIcon CommandIcon(int commandId);
QIcon AppIcon();

}  // namespace hv
