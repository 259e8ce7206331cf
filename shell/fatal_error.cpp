// SPDX-License-Identifier: MIT
#include "shell/fatal_error.h"

#include "calc/failure_text.h"
#include "shell/fault_box.h"

#include <QMessageBox>

namespace shell {

void ShowFatalError(std::exception_ptr failure) noexcept {
  try {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(calc::kApplicationErrorCaption),
                    QString::fromStdString(calc::FatalText(failure)), QMessageBox::Ok);
    box.setObjectName("ApplicationError");
    box.setTextFormat(Qt::PlainText);
    UsePlainButtons(box);
    box.exec();
  } catch (...) {
    // The program is ending with exit code 1 either way.
  }
}

}  // namespace shell
