// SPDX-License-Identifier: MIT
#include "shell/fault_box.h"

#include "calc/failure_text.h"
#include "shell/application_title.h"
#include "window/form_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

namespace shell {
namespace {

// A mouse action left half done (a grab held by a pressed control) must not
// outlive the failed handler.
void CancelMouseMode() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

}  // namespace

void UsePlainButtons(QMessageBox& box) {
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

void ReportFault(std::exception_ptr failure) noexcept {
  try {
    CancelMouseMode();
    const std::optional<std::string> text = calc::FaultBoxText(failure);
    if (!text) return;
    // No parent: the box is centred on the screen like the version box.
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString::fromStdString(*text), QMessageBox::Ok);
    box.setObjectName("FaultBox");
    // The message font may lack Japanese, which would then come from another
    // face than the digits and Latin letters.
    box.setFont(window::WindowFaceLike(QApplication::font("QMessageBox")));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    UsePlainButtons(box);
    box.exec();
  } catch (...) {
    // Nothing more can be reported: a failure of the fault box itself must
    // not unwind into the toolkit.
  }
}

}  // namespace shell
