#include "qt_window_builder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "focus_style.h"
#include "label_menu.h"
#include "qt_pictures.h"
#include "ui/font_faces.h"
#include "ui/layout_queries.h"

namespace tessavel::qt {

int Pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / layout::kTwipsPerPixel));
}
int Twips(int pixels) {
  return pixels * layout::kTwipsPerPixel;
}

QMargins FrameMargins(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
  return text.toUtf8().toStdString();
}

namespace {

// A family as the font database lists it, without the foundry that it adds where two foundries
// make a family of that name: "Z003 [urw]" is Z003.
QString WithoutFoundry(const QString& listed) {
  const qsizetype bracket = listed.indexOf(QStringLiteral(" ["));
  return bracket < 0 ? listed : listed.left(bracket);
}

// The families to ask for in place of `family`, best first: the family itself where the system
// has it, then one substitute of like kind from the fonts that the program's package depends on
// (fonts-liberation, fonts-dejavu-core, fonts-urw-base35), so that it looks the same on every
// machine. Only families that exist are asked for: fontconfig searches slowly for an alias of
// each missing one, longer than all the rest of the program's start-up.
QStringList FamiliesFor(std::string_view family) {
  // Installed families by their plain name, each with the name to ask Qt for.
  static const QHash<QString, QString> installed = [] {
    QHash<QString, QString> names;
    for (const QString& listed : QFontDatabase::families()) {
      const QString plain = WithoutFoundry(listed);
      if (!names.contains(plain)) names.insert(plain, listed);
    }
    return names;
  }();
  QStringList wanted{ToQString(family)};
  for (const layout::Face& face : layout::FacesFor(family).substitutes)
    if (face.systems & layout::kLinux) wanted << ToQString(face.name);
  QStringList present;
  for (const QString& name : wanted)
    if (const auto found = installed.find(name); found != installed.end()) present << *found;
  return present.isEmpty() ? wanted : present;
}

}  // namespace

QFont FontFor(const layout::Font& wanted) {
  QFont font;
  font.setFamilies(FamiliesFor(wanted.family));
  font.setPointSizeF(wanted.points);
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  return font;
}

QColor ColorFor(layout::ColorRef color, const QPalette& palette) {
  if (layout::IsSystemColor(color)) {
    switch (layout::SystemColorIndex(color)) {
      case 5:  // the window background: the background of text areas
        return palette.color(QPalette::Base);
      case 8:  // the window text
        return palette.color(QPalette::Text);
      default:
        return palette.color(QPalette::Window);
    }
  }
  return QColor(static_cast<int>(layout::Red(color)), static_cast<int>(layout::Green(color)),
                static_cast<int>(layout::Blue(color)));
}

QWidget* BuiltControls::operator[](std::string_view name) const {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [name](const auto& entry) { return entry.first == name; });
  Q_ASSERT(found != controls_.end());
  return found == controls_.end() ? nullptr : found->second;
}

namespace {

// Fixed text colours are the layout's look in a light scheme; in a dark one they are lightened
// in their own hue until the text reads against its background (4.5:1).
void SetColors(QWidget& widget, layout::ColorRef background, layout::ColorRef foreground,
               const QPalette& system) {
  QPalette palette;
  QColor behind = system.color(QPalette::Window);
  if (background != layout::kDefaultColor) {
    behind = ColorFor(background, system);
    palette.setColor(QPalette::Window, behind);
    widget.setAutoFillBackground(true);
  }
  if (foreground != layout::kDefaultColor) {
    QColor ink = ColorFor(foreground, system);
    if (!layout::IsSystemColor(foreground))
      ink = ReadableOn(ink, behind, color_contrast::kTextRatio);
    palette.setColor(QPalette::WindowText, ink);
  }
  widget.setPalette(palette);
}

QWidget* CreateControl(QWidget& window, const layout::Control& entry) {
  const Qt::Alignment alignment =
      (entry.alignment == layout::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
      Qt::AlignVCenter;
  switch (entry.kind) {
    case layout::ControlKind::PushButton: {
      auto* button = new QPushButton(ToQString(entry.caption), &window);
      button->setDefault(entry.further.default_button);
      return button;
    }
    case layout::ControlKind::TextBox: {
      auto* box = new QLineEdit(&window);
      box->setAlignment(alignment);
      // Whatever is typed or pasted is kept whole: a box that cut a long text short would read
      // another date or span without a word.
      box->setMaxLength(std::numeric_limits<int>::max());
      return box;
    }
    case layout::ControlKind::Label: {
      auto* label = new QLabel(ToQString(entry.caption), &window);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(alignment);
      if (entry.further.wraps) {
        label->setWordWrap(true);
        label->setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
      }
      if (entry.further.selectable) {
        // Selected with the mouse, or from a click on with the keyboard (its caret shows the
        // focus); copied with Ctrl+C or its context menu. Tab passes it by.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::ClickFocus);
        OfferCopyMenu(*label);
      }
      return label;
    }
    case layout::ControlKind::PictureBox:
      return new PictureBox(entry.further.picture, &window);
  }
  return nullptr;
}

}  // namespace

void ApplyColors(QWidget& window, const layout::Window& table, const BuiltControls& built) {
  const QPalette system = QApplication::palette();
  SetColors(window, table.background, table.foreground, system);
  // Buttons keep the platform's own face.
  for (const layout::Control& control : table.controls)
    if (control.kind != layout::ControlKind::PushButton)
      SetColors(*built[control.name], control.background, control.foreground, system);
}

BuiltControls BuildWindow(QWidget& window, const layout::Window& table) {
  window.setObjectName(ToQString(table.name));
  window.setWindowTitle(ToQString(table.caption));
  window.setFont(FontFor(table.font));
  window.resize(Pixels(table.client_width), Pixels(table.client_height));

  BuiltControls built;
  for (const layout::Control& control : table.controls) {
    QWidget* widget = CreateControl(window, control);
    widget->setObjectName(ToQString(control.name));
    widget->setFont(FontFor(control.font));
    // A larger or smaller window never moves or resizes a control.
    widget->setGeometry(Pixels(control.left), Pixels(control.top), Pixels(control.width),
                        Pixels(control.height));
    built.Add(control.name, widget);
  }
  ApplyColors(window, table, built);

  // Screen readers name each box after the label over it.
  for (const layout::Control& control : table.controls) {
    if (control.further.labels.empty()) continue;
    auto* label = built.Get<QLabel>(control.name);
    QWidget* target = built[control.further.labels];
    label->setBuddy(target);
    target->setAccessibleName(label->text());
  }

  // Screen readers take a window's controls in the order of its children: make it the order in
  // which the eye reads them. The controls never overlap, so drawing is the same.
  for (const layout::Control* control : layout::ReadingOrder(table)) built[control->name]->raise();

  // Tab order: the controls that take the focus, by tab index, round and round.
  const std::vector<const layout::Control*> stops = layout::TabOrder(table);
  for (std::size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(built[stops[i - 1]->name], built[stops[i]->name]);
  return built;
}

}  // namespace tessavel::qt
