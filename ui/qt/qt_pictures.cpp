#include "qt_pictures.h"

#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>

#include "focus_style.h"
#include "pixel_pictures.h"
#include "qt_window_builder.h"
#include "services/catalogue.h"

namespace tessavel::qt {

namespace {

// A picture built into the program, without decoding a file.
QImage PixelPicture(const std::uint32_t* pixels, int width, int height) {
  // The image only refers to the array, which lives as long as the program.
  return QImage(reinterpret_cast<const uchar*>(pixels), width, height,
                width * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_ARGB32);
}

// The program icon at every size that desktops ask for, each drawn on demand from the 16- or
// 32-pixel picture by a whole factor, pixel for pixel: crisp, and no large pictures to decode at
// start-up.
class PixelIconEngine : public QIconEngine {
 public:
  explicit PixelIconEngine(int largest)
      : largest_(largest),
        small_(PixelPicture(pixel_pictures::kProgram16, pixel_pictures::kProgram16Width,
                            pixel_pictures::kProgram16Height)),
        large_(PixelPicture(pixel_pictures::kProgram32, pixel_pictures::kProgram32Width,
                            pixel_pictures::kProgram32Height)) {}

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : {16, 32, 48, 64, 128, 256})
      if (side <= largest_) sizes << QSize(side, side);
    return sizes;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QImage& source = SourceFor(size);
    return source.size() * FactorFor(size, source);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QImage& source = SourceFor(size);
    return QPixmap::fromImage(EnlargedTo(source, source.size() * FactorFor(size, source)));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QIconEngine* clone() const override { return new PixelIconEngine(*this); }

 private:
  static int Side(const QSize& size) { return std::max(1, std::min(size.width(), size.height())); }
  // The 16-pixel picture for 16 and its odd multiples (48), the 32-pixel one for the rest.
  const QImage& SourceFor(const QSize& size) const {
    const int side = Side(size);
    return side < 32 || (side % 32 != 0 && side % 16 == 0) ? small_ : large_;
  }
  static int FactorFor(const QSize& size, const QImage& source) {
    return std::max(1, Side(size) / std::max(1, source.width()));
  }

  int largest_;
  QImage small_;
  QImage large_;
};

}  // namespace

QIcon ProgramIcon(int largest) {
  return QIcon(new PixelIconEngine(largest));
}

QImage EnlargedTo(const QImage& picture, QSize size) {
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  if (size == source.size() || size.isEmpty() || source.isNull()) return source;
  QImage enlarged(size, QImage::Format_ARGB32);
  for (int y = 0; y < enlarged.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(
        source.constScanLine(static_cast<int>(qint64{y} * source.height() / size.height())));
    auto* to = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
    for (int x = 0; x < enlarged.width(); ++x)
      to[x] = from[static_cast<int>(qint64{x} * source.width() / size.width())];
  }
  return enlarged;
}

PictureBox::PictureBox(layout::Picture picture, QWidget* parent)
    : QLabel(parent), picture_(picture) {
  setFocusPolicy(Qt::StrongFocus);
  if (picture_ == layout::Picture::SmilingFace)
    setAccessibleName(ToQString(CatalogueOf(Language::English).Say(Phrase::kFaceDescription)));
  // The size of the picture at 96 dots per inch, until the window's table gives the box its own.
  resize(pixel_pictures::kSmilingFaceWidth, pixel_pictures::kSmilingFaceHeight);
  ShowForScreen();
}

void PictureBox::ShowForScreen() {
  if (picture_ != layout::Picture::SmilingFace) return;
  const qreal ratio = devicePixelRatioF();
  if (ratio == shown_for_ratio_ && size() == shown_for_size_) return;
  shown_for_ratio_ = ratio;
  shown_for_size_ = size();
  const QImage face = PixelPicture(pixel_pictures::kSmilingFace, pixel_pictures::kSmilingFaceWidth,
                                   pixel_pictures::kSmilingFaceHeight);
  // The face fills its box, every pixel of the screen taken from the nearest pixel of the
  // picture: pixel for pixel at whole scales, and never a blend of two colours at the others.
  const QSize screen_pixels(qRound(width() * ratio), qRound(height() * ratio));
  QPixmap enlarged = QPixmap::fromImage(EnlargedTo(face, screen_pixels));
  enlarged.setDevicePixelRatio(ratio);
  setPixmap(enlarged);
}

bool PictureBox::event(QEvent* event) {
  // Moved to a screen of another scale: the picture is drawn again for it.
  if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show ||
      event->type() == QEvent::Resize)
    ShowForScreen();
  return QLabel::event(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusRing(painter, rect(), *this);
}

}  // namespace tessavel::qt
