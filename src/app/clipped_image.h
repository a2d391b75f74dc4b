#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace orr {

// How an image is drawn centred in its box: scaled to cover a circle and cut to it, or scaled
// to fit inside the box and cut to its rounded corners.
enum class ImageClip { coveredCircle, fittedRoundedBox };

// The image at a resource ("qrc:") or file address; a null image for an empty address.
QImage loadImage(const QUrl& source);
void paintClippedImage(QPainter* painter, const QImage& image, const QRectF& box, ImageClip clip,
                       qreal radius);

// An image item drawn from `source` (loaded once per address), cut as the type says.
class ClippedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit ClippedImage(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);

signals:
    void sourceChanged();

protected:
    const QImage& image() const { return image_; }

private:
    QUrl source_;
    QImage image_;
};

// The drawer header's avatar: cut to a circle, scaled to cover it. (The base is named with its
// namespace so that QML's type description finds it.)
class CircleImage : public orr::ClippedImage {
    Q_OBJECT
    QML_ELEMENT
public:
    using ClippedImage::ClippedImage;
    void paint(QPainter* painter) override;
};

// The portrait of the panel analysis card: scaled to fit inside its box with its proportions
// kept, cut to the box with rounded corners of `radius`.
class RoundedImage : public orr::ClippedImage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
public:
    using ClippedImage::ClippedImage;
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    void paint(QPainter* painter) override;

signals:
    void radiusChanged();

private:
    qreal radius_ = 0;
};

} // namespace orr
