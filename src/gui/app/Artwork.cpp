/*
 * Produces the program's pictures: a title picture painted with QPainter from a gradient, paths
 * and text, and command icons taken from SVG resources. Every position in the title picture is a
 * fraction of the requested size, so the scene scales with it. Icons go through SvgIconEngine,
 * which renders the SVG at whatever pixel size Qt asks for and lets the style produce the disabled
 * and selected looks. Picture registers the resources once, when the first icon is built, and
 * wraps a path under :/icons; CommandIcon maps command ids to those names.
 */
#include "app/Artwork.h"

#include <QApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include "app/Commands.h"

// The resources live in the static GUI library; they are registered before
// the first picture is asked for.
static void InitResources() { Q_INIT_RESOURCE(hydrovanta); }

namespace hv {

// All coordinates are fractions of the requested width and height; for a 600×300 request the title
// text is 50 px high (300/6) and the subtitle 23 px (300/13, integer division).
QPixmap TitlePicture(const QSize& size) {
    // The pixmap's pixels start undefined; the gradient fill over the whole rect covers every
    // pixel before anything else is drawn.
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
    // The valley outline starts at 62% of the height on the left and dips through two cubic curves
    // to 92% at the centre. It climbs back symmetrically and then closes along the bottom edge.
    bed.moveTo(0, h * 0.62);
    bed.cubicTo(w * 0.25, h * 0.66, w * 0.35, h * 0.92, w * 0.5, h * 0.92);
    bed.cubicTo(w * 0.65, h * 0.92, w * 0.75, h * 0.66, w, h * 0.62);
    bed.lineTo(w, h);
    bed.lineTo(0, h);
    bed.closeSubpath();
    p.fillPath(bed, QColor(110, 90, 60));
    // Water fills the lower middle of the valley and is drawn semi-transparent (alpha 200) over
    // the bed.
    p.fillRect(QRectF(w * 0.28, h * 0.76, w * 0.44, h * 0.16), QColor(60, 140, 210, 200));
    p.fillRect(QRectF(w * 0.08, h * 0.56, w * 0.84, h * 0.03), QColor(230, 230, 230));
    // Each pier is centred on 30%, 50% or 70% of the width by starting 4 px to the left, half its
    // fixed 8 px width. The piers hang from the deck's underside at 59% of the height.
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
// The pictures are SVG in the resources, drawn on a 16-unit grid so that
// they are crisp at 16×16; rendered afresh at whatever size is asked, so they
// stay sharp on larger screens and in menus.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : m_path(std::move(path)) {}
    // Asks pixmap for device pixels rather than logical ones, so on a screen with ratio 2 a 16×16
    // rect gets a 32×32 rendering scaled into it.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }
    // The state argument is ignored, so on and off icons look the same. The SVG file is parsed
    // again on every call, and nothing is cached here.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        {
            // The painter is scoped so that it has finished with the pixmap before the style may
            // replace it or it is returned.
            QPainter p(&pm);
            QSvgRenderer(m_path).render(&p, QRectF(QPointF(0, 0), size));
        }
        // Normal and Active modes keep the SVG's own colours. Only Disabled and Selected are
        // recoloured by the current style, using a default-constructed option.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption opt;
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
        }
        return pm;
    }
    // Qt copies icons by cloning the engine; the copy keeps only the resource path and renders on
    // its own.
    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }
    QString key() const override { return QStringLiteral("hv-svg"); }

private:
    QString m_path;
};

QIcon Picture(const char* name) {
    // The function-local static runs InitResources exactly once, on the first icon request, and
    // the comma expression gives it a value to hold.
    static const bool registered = (InitResources(), true);
    (void)registered;
    // The name becomes a resource path; for example "compute" gives :/icons/compute.svg.
    return QIcon(new SvgIconEngine(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name))));
}
}  // namespace

QIcon CommandIcon(int id) {
    switch (id) {
    case kCmdFileNew: return Picture("file-new");
    case kCmdFileOpen: return Picture("file-open");
    case kCmdFileSave: return Picture("file-save");
    case kCmdNewXtf: return Picture("section");
    case kCmdNewPlf: return Picture("frequency");
    case kCmdNewDcf: return Picture("survey");
    case kCmdCompute: return Picture("compute");
    case kCmdReport: return Picture("report");
    case kCmdClear: return Picture("clear");
    case kCmdExportDwg: return Picture("export-dwg");
    case kCmdChannelRoughness: return Picture("channel-roughness");
    case kCmdFloodplainRoughness: return Picture("floodplain-roughness");
    case kCmdRegionalFormula: return Picture("regional");
    // The four table commands share one picture.
    case kCmdStoneSlabTable:
    case kCmdSlabCulvertTable:
    case kCmdBoxCulvertTable:
    case kCmdPipeCulvertTable: return Picture("table");
    case kCmdNonUniformFlow: return Picture("non-uniform-flow");
    case kCmdRapidsCriticalFlow: return Picture("rapids");
    case kCmdConstrictionFlow: return Picture("constriction");
    case kCmdBridgeOpening: return Picture("bridge-opening");
    case kCmdSmallBridge: return Picture("small-bridge");
    case kCmdDeckElevation: return Picture("deck-elevation");
    case kCmdGeneralScour: return Picture("general-scour");
    case kCmdLocalScour: return Picture("local-scour");
    case kCmdBoxCulvert: return Picture("box-culvert");
    case kCmdArchCulvert: return Picture("arch-culvert");
    case kCmdPipeCulvert: return Picture("pipe-culvert");
    case kCmdSiphonCulvert: return Picture("siphon");
    case kCmdAbout: return Picture("about");
    // Ids without a picture get a null icon, so their actions show no picture.
    default: return {};
    }
}

QIcon AppIcon() { return Picture("app"); }

}  // namespace hv
