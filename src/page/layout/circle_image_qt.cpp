/*
 * Draws an image as a QML item cut to a circle. setSource loads the image once for each new
 * address and schedules a repaint. paint clips to the box's ellipse and centres the image, scaled
 * to cover it.
 */
#include "page/layout/circle_image_qt.h"

#include <QPainter>
#include <QPainterPath>

namespace orr {

CircleImage::CircleImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CircleImage::setSource(const QUrl& source) {
    if (source == source_) {
        return;
    }
    source_ = source;
    // A "qrc" address becomes a ":" resource path; any other address goes through toLocalFile, and
    // an empty path gives a null image, which paint skips.
    const QString path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                                 : source.toLocalFile();
    image_ = path.isEmpty() ? QImage() : QImage(path);
    emit sourceChanged();
    update();
}

void CircleImage::paint(QPainter* painter) {
    if (image_.isNull()) {
        return;
    }
    const QRectF box = boundingRect();
    QPainterPath circle;
    circle.addEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    // Covering keeps the proportions and overflows one side: a 200×100 image in a 50×50 box
    // becomes 100×50, placed at x = 25 − 50 = −25, and the clip hides the overhang.
    const QSizeF cover = QSizeF(image_.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(box.center().x() - cover.width() / 2, box.center().y() - cover.height() / 2,
                        cover.width(), cover.height());
    painter->drawImage(target, image_);
}

} // namespace orr
