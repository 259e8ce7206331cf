// SPDX-License-Identifier: MIT
#include "shell/message_form.h"

#include "shell/application_title.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {
namespace {

// The label's size for the laid-out text: a line break at every '\n' and
// word wrap at half the screen's width.
QSize TextSize(const QFont& font, const QString& text, int screenWidth) {
  const QRect bounds(0, 0, screenWidth / 2, 0);
  return QFontMetrics(font)
      .boundingRect(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
      .size();
}

// The frame that the window manager puts round the program's windows, as
// seen on one that is already on the screen; none when there is none yet.
// The bottom edge is taken as thin as the sides: a resizable window may
// have a resize handle there, which a fixed-size box does not get.
QMargins FrameOfShownWindows(const QWidget& except) {
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window == &except || !window->isVisible()) continue;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const int side = inner.left() - outer.left();
    return {side, inner.top() - outer.top(), outer.right() - inner.right(), side};
  }
  return {};
}

// The client width that leaves the caption bar room for the whole caption
// beside an icon and three buttons, which some window managers draw on any
// window: the caption in bold, and six squares as high as the caption bar
// of the program's other windows for the icon, the buttons and their gaps.
int CaptionRoom(const QWidget& box) {
  QFont bold = box.font();
  bold.setBold(true);
  const int caption = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
  const int bar = FrameOfShownWindows(box).top();
  const int button = bar > 0 ? bar : 2 * QFontMetrics(bold).height();
  return caption + 6 * button + 2 * QFontMetrics(bold).averageCharWidth();
}

// Places the whole box, frame and caption bar included, in the middle of its
// screen. The box's own frame is not known before it is mapped, so that of
// the program's other windows stands in for it.
void CentreOnScreen(QWidget& box) {
  box.adjustSize();
  const QSize outer = box.size().grownBy(FrameOfShownWindows(box));
  const QRect screen = box.screen()->geometry();
  box.move(screen.x() + (screen.width() - outer.width()) / 2,
           screen.y() + (screen.height() - outer.height()) / 2);
}

}  // namespace

TMessageForm::TMessageForm(const QString& text)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("TMessageForm");
  setWindowTitle(ApplicationTitle());
  setWindowModality(Qt::ApplicationModal);
  setFont(QApplication::font("QMessageBox"));

  auto* message = new QLabel(this);
  message->setObjectName("Message");
  message->setTextFormat(Qt::PlainText);
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message->setWordWrap(true);
  message->setText(text);
  message->setFixedSize(TextSize(font(), text, screen()->geometry().width()));

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(message);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // A wider label keeps its text at the left.
  const QMargins margins = layout->contentsMargins();
  message->setFixedWidth(
      std::max(message->width(), CaptionRoom(*this) - margins.left() - margins.right()));
  ok->setFocus();
  CentreOnScreen(*this);
}

void ShowNotice(const std::string& text) {
  TMessageForm form(QString::fromStdString(text));
  form.exec();
}

}  // namespace shell
