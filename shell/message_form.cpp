#include "shell/message_form.h"

#include "shell/application_title.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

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
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  message->setFixedSize(TextSize(font(), text, screen->geometry().width()));

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OK");
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(message);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  ok->setFocus();
}

void ShowNotice(const std::string& text) {
  // No parent: a parentless dialog is centred on the screen.
  TMessageForm form(QString::fromStdString(text));
  form.exec();
}

}  // namespace shell
