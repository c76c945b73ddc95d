#include "app/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "app/Commands.h"

namespace hv {

QPixmap TitlePicture(const QSize& size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(24, 74, 128));
    sky.setColorAt(1, QColor(120, 180, 220));
    p.fillRect(pm.rect(), sky);
    const int w = size.width(), h = size.height();
    // river valley with water and a bridge deck
    QPainterPath bed;
    bed.moveTo(0, h * 0.62);
    bed.cubicTo(w * 0.25, h * 0.66, w * 0.35, h * 0.92, w * 0.5, h * 0.92);
    bed.cubicTo(w * 0.65, h * 0.92, w * 0.75, h * 0.66, w, h * 0.62);
    bed.lineTo(w, h);
    bed.lineTo(0, h);
    bed.closeSubpath();
    p.fillPath(bed, QColor(110, 90, 60));
    p.fillRect(QRectF(w * 0.28, h * 0.76, w * 0.44, h * 0.16), QColor(60, 140, 210, 200));
    p.fillRect(QRectF(w * 0.08, h * 0.56, w * 0.84, h * 0.03), QColor(230, 230, 230));
    for (double x : {0.3, 0.5, 0.7}) p.fillRect(QRectF(w * x - 4, h * 0.59, 8, h * 0.3), QColor(200, 200, 200));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(h / 6);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, h * 0.08, w, h * 0.22), Qt::AlignCenter, QStringLiteral("Hydrovanta"));
    f.setPixelSize(h / 13);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(0, h * 0.3, w, h * 0.14), Qt::AlignCenter, QStringLiteral("桥涵水文水力计算"));
    return pm;
}

namespace {
QIcon GlyphIcon(const QString& glyph, const QColor& color) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(color.darker(140));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return QIcon(pm);
}
}  // namespace

QIcon CommandIcon(int id) {
    switch (id) {
    case kCmdFileNew: return GlyphIcon("新", QColor(70, 130, 180));
    case kCmdFileOpen: return GlyphIcon("开", QColor(70, 130, 180));
    case kCmdFileSave: return GlyphIcon("存", QColor(70, 130, 180));
    case kCmdCompute: return GlyphIcon("算", QColor(46, 139, 87));
    case kCmdReport: return GlyphIcon("书", QColor(46, 139, 87));
    case kCmdClear: return GlyphIcon("清", QColor(178, 34, 34));
    case kCmdExportDwg: return GlyphIcon("图", QColor(46, 139, 87));
    case kCmdPipeCulvert: return GlyphIcon("管", QColor(160, 82, 45));
    case kCmdBoxCulvert: return GlyphIcon("箱", QColor(160, 82, 45));
    case kCmdArchCulvert: return GlyphIcon("拱", QColor(160, 82, 45));
    case kCmdBridgeOpening: return GlyphIcon("孔", QColor(72, 61, 139));
    case kCmdDeckElevation: return GlyphIcon("高", QColor(72, 61, 139));
    case kCmdSiphonCulvert: return GlyphIcon("虹", QColor(160, 82, 45));
    case kCmdAbout: return GlyphIcon("?", QColor(105, 105, 105));
    default: return {};
    }
}

QIcon AppIcon() { return GlyphIcon("水", QColor(24, 74, 128)); }

}  // namespace hv
