// SPDX-License-Identifier: MIT
#include "calc/failure_text.h"

#include "arith/failures.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace calc {
namespace {

// Turns a captured exception into user text by rethrowing it and letting the catch clauses sort
// it, arith::Exception ahead of std::exception. FatalText joins class name and message, while
// FaultBoxText first filters out what is not shown.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it must be released with std::free, not delete.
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

std::optional<std::string> FaultBoxText(std::exception_ptr failure) {
  // Must come first: rethrowing a null exception_ptr is undefined behaviour.
  if (!failure) return std::nullopt;
  try {
    std::rethrow_exception(failure);
  } catch (const arith::EAbort&) {
    return std::nullopt;
  } catch (...) {
  }
  return FaultText(FailureMessage(failure));
}

std::string FatalText(std::exception_ptr failure) { return ClassName(failure) + ": " + FailureMessage(failure); }

}  // namespace calc
