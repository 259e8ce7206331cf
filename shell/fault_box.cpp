// SPDX-License-Identifier: MIT
#include "shell/fault_box.h"

#include "arith/failures.h"
#include "shell/application_title.h"
#include "calc/fault_text.h"
#include "window/form_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

namespace shell {
namespace {

bool IsAbort(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const arith::EAbort&) {
    return true;
  } catch (...) {
    return false;
  }
}

// A mouse action left half done (a grab held by a pressed control) must not
// outlive the failed handler.
void CancelMouseMode() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

}  // namespace

std::string FailureMessage(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const arith::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "不明な例外";
  }
}

void UsePlainButtons(QMessageBox& box) {
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

void ReportFault(std::exception_ptr failure) noexcept {
  try {
    CancelMouseMode();
    if (!failure || IsAbort(failure)) return;
    // No parent: the box is centred on the screen like the version box.
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    QString::fromStdString(calc::FaultText(FailureMessage(failure))),
                    QMessageBox::Ok);
    box.setObjectName("FaultBox");
    // The message font may lack Japanese, which would then come from another
    // face than the digits and Latin letters.
    box.setFont(WindowFaceLike(QApplication::font("QMessageBox")));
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
