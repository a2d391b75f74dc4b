/*
 * Loads an image once for each source address and paints it clipped. setSource reloads the image
 * and schedules a repaint. Each subclass's paint hands the stored image, its bounding box and its
 * own clip kind to paintClippedImage, which clips, scales and centres the image in one place.
 */
#include "app/clipped_image.h"

#include <QPainter>
#include <QPainterPath>

namespace orr {

QImage loadImage(const QUrl& source) {
    // A "qrc" address becomes a resource path by putting ":" before its path, so "qrc:/img/a.png"
    // is read as ":/img/a.png". Any other address is read as a local file, and that is empty when
    // the address is no file.
    const QString path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                                 : source.toLocalFile();
    return path.isEmpty() ? QImage() : QImage(path);
}

void paintClippedImage(QPainter* painter, const QImage& image, const QRectF& box, ImageClip clip,
                       qreal radius) {
    if (image.isNull()) {
        return;
    }
    const bool circle = clip == ImageClip::coveredCircle;
    QPainterPath path;
    if (circle) {
        path.addEllipse(box);
    } else {
        path.addRoundedRect(box, radius, radius);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(path);
    // Covering scales the image up until it fills the box, so a 200×100 image in a 50×50 box
    // becomes 100×50 and the circle crops its sides. Fitting keeps the whole image inside, so the
    // same image becomes 50×25.
    const QSizeF size =
        QSizeF(image.size())
            .scaled(box.size(), circle ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // Centred on the box: a 100-wide image in a 50-wide box at x 0 starts at x -25, and the clip
    // path hides what falls outside.
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                        size.width(), size.height());
    painter->drawImage(target, image);
}

ClippedImage::ClippedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ClippedImage::setSource(const QUrl& source) {
    if (source == source_) {
        return;
    }
    source_ = source;
    image_ = loadImage(source);
    emit sourceChanged();
    update();
}

void CircleImage::paint(QPainter* painter) {
    paintClippedImage(painter, image(), boundingRect(), ImageClip::coveredCircle, 0);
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
    paintClippedImage(painter, image(), boundingRect(), ImageClip::fittedRoundedBox, radius_);
}

} // namespace orr
