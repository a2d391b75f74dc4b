/*
 * Paints an image cut to a rounded box. Setting the source loads the file once and repaints, and
 * setting the radius only repaints; each paint clips to the rounded rectangle and draws the image
 * scaled to fit, centred.
 */
#include "page/layout/rounded_image_qt.h"

#include <QPainter>
#include <QPainterPath>

namespace orr {

RoundedImage::RoundedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RoundedImage::setSource(const QUrl& source) {
    if (source == source_) {
        return;
    }
    source_ = source;
    // A qrc URL becomes Qt's resource path (qrc:/img/a.png gives :/img/a.png), and any other URL
    // is read as a local file; a URL that is not a local file gives an empty path, so a null image
    // that paint skips.
    const QString path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                                 : source.toLocalFile();
    image_ = path.isEmpty() ? QImage() : QImage(path);
    emit sourceChanged();
    update();
}

void RoundedImage::setRadius(qreal radius) {
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    emit radiusChanged();
    update();
}

void RoundedImage::paint(QPainter* painter) {
    if (image_.isNull()) {
        return;
    }
    const QRectF box = boundingRect();
    QPainterPath rounded;
    rounded.addRoundedRect(box, radius_, radius_);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(rounded);
    // Keeps the proportions: a 200×100 image in a 50×50 box is drawn 50×25, starting 12.5 from the
    // top.
    const QSizeF fit = QSizeF(image_.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - fit.width() / 2, box.center().y() - fit.height() / 2,
                        fit.width(), fit.height());
    painter->drawImage(target, image_);
}

} // namespace orr
