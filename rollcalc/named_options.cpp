// SPDX-License-Identifier: MIT
#include "rollcalc/named_options.h"

namespace rollcalc {
namespace {

struct TextOption {
  std::string_view name;
  std::optional<std::string_view> NamedOptions::*member;
};

constexpr auto kTextOptions = std::to_array<TextOption>({
    {kWeightName, &NamedOptions::weight},
    {"tare", &NamedOptions::tare},
    {"plies", &NamedOptions::plies},
    {"width", &NamedOptions::width},
    {"density", &NamedOptions::density},
    {"speed", &NamedOptions::speed},
});

Refusal Problem(std::string_view option, RefusalKind kind) { return RefuseOption(option, kind); }

Refusal UnknownOption(std::string_view name) {
  return RefuseRequest(RefusalKind::kUnknownOption, {Given(name)});
}

// The slot of a named option that takes a value, or nullptr.
std::optional<std::string_view>* ValueSlot(NamedOptions& o, std::string_view name) {
  for (std::size_t q = 0; q < kQuantityNames.size(); ++q) {
    if (name == kQuantityNames[q]) return &o.quantities[q];
  }
  for (const TextOption& t : kTextOptions) {
    if (name == t.name) return &(o.*t.member);
  }
  return nullptr;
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
    if (value != "." && value != ",") return Problem(name, RefusalKind::kMarkChoice);
    o.mark = value[0];
    return std::nullopt;
  }
  std::optional<std::string_view>* slot = ValueSlot(o, name);
  if (slot == nullptr) return UnknownOption(name);
  if (*slot) return Problem(name, RefusalKind::kGivenTwice);
  *slot = value;
  return std::nullopt;
}

bool TakesValue(std::string_view name) {
  NamedOptions probe;
  return name == "unit" || name == "format" || name == "mark" ||
         ValueSlot(probe, name) != nullptr;
}

// With the weight, one of thickness and length decides the other, and one of
// the diameters is then solved.
std::optional<Refusal> CheckWeight(const NamedOptions& o) {
  const auto& q = o.quantities;
  if (!o.weight) {
    if (o.tare) return Problem("tare", RefusalKind::kTareNeedsWeight);
    return std::nullopt;
  }
  if (!o.width || !o.density) return Problem("weight", RefusalKind::kWeightNeedsWidthAndDensity);
  if (q[0] && q[1]) {
    return Problem("weight", RefusalKind::kWeightWithBothDiameters);
  }
  return std::nullopt;
}

int GivenQuantities(const NamedOptions& o) {
  int given = o.weight.has_value();
  for (const auto& q : o.quantities) given += q.has_value();
  return given;
}

// --batch and --materials take nothing of a compute.
std::optional<Refusal> CheckMode(const NamedOptions& o) {
  const bool any_compute = GivenQuantities(o) > 0 || o.tare || o.plies || !o.units.empty() ||
                           o.width || o.density || o.speed;
  if (o.materials) {
    if (any_compute || o.batch || o.table || o.format || o.mark) {
      return RefuseRequest(RefusalKind::kMaterialsAlone);
    }
    return std::nullopt;
  }
  if (o.batch) {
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
    if (arg == "batch" || arg == "materials") {
      bool& flag = arg == "batch" ? o.batch : o.materials;
      if (flag) return Problem(arg, RefusalKind::kGivenTwice);
      flag = true;
      continue;
    }
    std::string_view name = arg.substr(0, arg.find('='));
    std::string_view value;
    if (name.size() < arg.size()) {
      value = arg.substr(name.size() + 1);
    } else if (!TakesValue(name)) {
      return UnknownOption(name);
    } else if (i + 1 == args.size()) {
      return Problem(name, RefusalKind::kNeedsValue);
    } else {
      value = args[++i];
    }
    if (std::optional<Refusal> problem = SetValue(o, name, value)) return *problem;
  }
  if (std::optional<Refusal> problem = CheckMode(o)) return *problem;
  return o;
}

char DecimalMark(const NamedOptions& o, char localeMark) { return o.mark.value_or(localeMark); }

std::optional<Refusal> CheckQuantities(const NamedOptions& o) {
  if (o.weight && o.quantities[2] && o.quantities[3]) {
    return Problem("weight", RefusalKind::kThicknessOrLength);
  }
  if (GivenQuantities(o) != 3) {
    return RefuseRequest(RefusalKind::kThreeQuantities);
  }
  if (std::optional<Refusal> problem = CheckWeight(o)) return problem;
  if (o.density && !o.width) return Problem("density", RefusalKind::kDensityNeedsWidth);
  return std::nullopt;
}

}  // namespace rollcalc
