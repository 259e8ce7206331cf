// SPDX-License-Identifier: MIT
#include "rollcalc/named_options.h"

#include "arith/decimal_text.h"

namespace rollcalc {
namespace {

// Turns the named form's arguments into a NamedOptions of unread texts, or into the first refusal
// met. ParseNamedOptions splits each option into name and value and SetValue stores it; CheckMode
// waits until all are stored, since the options may come in any order. The stored texts are views,
// so the arguments' characters must outlive the result.
Refusal Problem(std::string_view option, RefusalKind kind) { return RefuseOption(option, kind); }

Refusal UnknownOption(std::string_view name) {
  return RefuseRequest(RefusalKind::kUnknownOption, {Given(name)});
}

// The slot of a named option that takes a value, or nullptr.
std::optional<std::string_view>* ValueSlot(NamedOptions& o, std::string_view name) {
  const std::optional<Option> option = FindOption(name);
  return option ? &o[*option] : nullptr;
}

std::optional<Refusal> SetValue(NamedOptions& o, std::string_view name,
                                std::string_view value) {
  if (name == "unit") {
    o.units.push_back(value);  // once per computed quantity: the request's rule
    return std::nullopt;
  }
  if (name == "format") {
    if (o.format) return Problem(name, RefusalKind::kGivenTwice);
    o.format = ParseOutputFormat(value);
    if (!o.format) return Problem(name, RefusalKind::kFormatChoice);
    return std::nullopt;
  }
  if (name == "mark") {
    if (o.mark) return Problem(name, RefusalKind::kGivenTwice);
    // The size is tested first, so the empty value of "--mark=" is refused before value[0] is
    // read.
    if (value.size() != 1 || !arith::IsDecimalMark(value[0])) return Problem(name, RefusalKind::kMarkChoice);
    o.mark = value[0];
    return std::nullopt;
  }
  std::optional<std::string_view>* slot = ValueSlot(o, name);
  if (slot == nullptr) return UnknownOption(name);
  // An empty text still counts as given: after "--roll=" a second --roll is refused.
  if (*slot) return Problem(name, RefusalKind::kGivenTwice);
  *slot = value;
  return std::nullopt;
}

// Must accept the same names as SetValue: ParseNamedOptions asks here before it takes the next
// argument as a value, so that an unknown name is refused as unknown and not as lacking a value.
bool TakesValue(std::string_view name) {
  return name == "unit" || name == "format" || name == "mark" || FindOption(name).has_value();
}

// --batch and --materials take nothing of a compute.
std::optional<Refusal> CheckMode(const NamedOptions& o) {
  bool any_compute = !o.units.empty();
  for (const std::optional<std::string_view>& text : o.texts) any_compute = any_compute || text.has_value();
  if (o.materials) {
    if (any_compute || o.batch || o.table || o.format || o.mark) {
      return RefuseRequest(RefusalKind::kMaterialsAlone);
    }
    return std::nullopt;
  }
  if (o.batch) {
    // --format and --mark are let through, since the batch uses both.
    if (any_compute || o.table) return RefuseRequest(RefusalKind::kBatchAlone);
  }
  return std::nullopt;
}

}  // namespace

bool IsNamedForm(std::span<const std::string_view> args) {
  return !args.empty() && (args[0] == "table" || args[0].starts_with("--"));
}

std::variant<NamedOptions, Refusal> ParseNamedOptions(
    std::span<const std::string_view> args) {
  NamedOptions o;
  std::size_t i = 0;
  if (!args.empty() && args[0] == "table") {
    o.table = true;
    ++i;
  }
  for (; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (!arg.starts_with("--")) {
      return RefuseRequest(RefusalKind::kUnexpectedArgument, {Given(arg)});
    }
    arg.remove_prefix(2);
    // --help and --version come alone (RunCommandLine): with anything
    // else they are no option of a compute.
    if (const std::string_view name = arg.substr(0, arg.find('=')); name == "help" || name == "version") {
      return RefuseRequest(RefusalKind::kTakesNothingElse, {Given("--" + std::string(name))});
    }
    // The whole argument is compared, so "--batch=1" does not set the flag but goes on as a name
    // with a value.
    if (arg == "batch" || arg == "materials") {
      bool& flag = arg == "batch" ? o.batch : o.materials;
      if (flag) return Problem(arg, RefusalKind::kGivenTwice);
      flag = true;
      continue;
    }
    std::string_view name = arg.substr(0, arg.find('='));
    std::string_view value;
    // A name shorter than the argument means an equals sign was found. Only the first one splits:
    // "--unit=length=ft" gives the name "unit" and the value "length=ft".
    if (name.size() < arg.size()) {
      value = arg.substr(name.size() + 1);
    } else if (!TakesValue(name)) {
      return UnknownOption(name);
    } else if (i + 1 == args.size()) {
      return Problem(name, RefusalKind::kNeedsValue);
    } else {
      // The next argument is the value whatever it looks like, so "--roll --core" stores "--core"
      // as the text of --roll; the increment keeps the loop from reading it again.
      value = args[++i];
    }
    if (std::optional<Refusal> problem = SetValue(o, name, value)) return *problem;
  }
  if (std::optional<Refusal> problem = CheckMode(o)) return *problem;
  return o;
}

char DecimalMark(const NamedOptions& o, char localeMark) { return o.mark.value_or(localeMark); }

}  // namespace rollcalc
