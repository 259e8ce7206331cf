// SPDX-License-Identifier: MIT
#include "shell/fatal_error.h"

#include "arith/failures.h"
#include "shell/fault_box.h"

#include <QMessageBox>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace shell {
namespace {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string ClassName(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const arith::Exception& e) {
    return e.ClassName();
  } catch (const std::exception& e) {
    return TypeName(typeid(e));
  } catch (...) {
    return "unknown";
  }
}

}  // namespace

std::string FatalText(std::exception_ptr failure) {
  return ClassName(failure) + ": " + FailureMessage(failure);
}

void ShowFatalError(std::exception_ptr failure) noexcept {
  try {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8("ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ"),
                    QString::fromStdString(FatalText(failure)), QMessageBox::Ok);
    box.setObjectName("ApplicationError");
    box.setTextFormat(Qt::PlainText);
    UsePlainButtons(box);
    box.exec();
  } catch (...) {
    // The program is ending with exit code 1 either way.
  }
}

}  // namespace shell
