// SPDX-License-Identifier: MIT
// The page's module: one calc::Calculator, the one dispatch of the form's
// actions (calc::FormDispatch, in the fault guard) and the functions the
// page's script calls. What the dispatch painted comes back as one JSON
// object for the script to paint:
//   {"texts":{"<k>":"<text>",...}, "colours":["clSilver",...], "focus":k,
//    "fault":"<fault box text>", "notice":"<version box text>"}
// (each member only when it applies). Also the batch of rollcalc --batch,
// between two files of the module's memory file system.
#include "arith/fp_env.h"
#include "calc/calculator.h"
#include "calc/failure_text.h"
#include "calc/fault_guard.h"
#include "calc/form_description.h"
#include "calc/form_dispatch.h"
#include "calc/form_host.h"
#include "calc/version_text.h"
#include "rollcalc/batch.h"
#include "web/json_text.h"

#include <emscripten/emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

namespace {


using web::Quoted;

// The boxes of the page: the script shows what this records.
class PageHost final : public calc::FormHost {
 public:
  void ShowNotice(const std::string& text) override { notice = text; }
  void ReportFault(std::exception_ptr failure) noexcept override {
    try {
      fault = calc::FaultBoxText(failure);
    } catch (...) {
      fault = "不明な例外";
    }
  }
  // A page keeps no window position.
  calc::SavedPosition LoadPosition() override { return {}; }
  void SavePosition(std::int32_t, std::int32_t) override {}

  std::optional<std::string> notice;
  std::optional<std::string> fault;
};

// The page as the dispatch's window: what it paints is collected for the
// script. 「終了」 has no window to close: it clears the form as
// 「オールクリア」 does, and the page stays as it is.
class PageWindow final : public calc::FormWindow {
 public:
  explicit PageWindow(calc::Calculator& model) : model_(model) {}
  void Paint(const calc::Outcome& outcome) override {
    painted.texts |= outcome.texts;
    painted.colours = painted.colours || outcome.colours;
    if (outcome.focus != 0) painted.focus = outcome.focus;
  }
  void RequestClose() override { Paint(model_.AllClear()); }

  calc::Outcome painted;

 private:
  calc::Calculator& model_;
};

struct Page {
  explicit Page(char mark) : calculator(mark), window(calculator), dispatch(calculator, host, window) {}
  calc::Calculator calculator;
  PageHost host;
  PageWindow window;
  calc::FormDispatch dispatch;
  std::string answer;  // the last JSON handed out, alive until the next call
};

std::unique_ptr<Page> page;

// What the window painted and the boxes to show since the last answer;
// `with_names`: also the controls whose accessible name is the locale's
// (the start's answer).
const char* BuildAnswer(bool with_names) {
  const calc::Calculator& c = page->calculator;
  const calc::Outcome& painted = page->window.painted;
  std::string out = "{";
  auto member = [&out](std::string_view name) {
    if (out.size() > 1) out += ',';
    out += Quoted(name) + ":";
  };
  if (painted.texts.any()) {
    member("texts");
    std::string texts = "{";
    for (int k = 1; k <= calc::Calculator::kFieldCount; ++k) {
      if (!painted.TextChanged(k)) continue;
      if (texts.size() > 1) texts += ',';
      texts += Quoted(std::to_string(k)) + ":" + Quoted(c.Text(k));
    }
    out += texts + "}";
  }
  if (painted.colours) {
    member("colours");
    std::string colours = "[";
    for (int k = 1; k <= calc::Calculator::kFieldCount; ++k) {
      if (k > 1) colours += ',';
      colours += c.Colour(k) == calc::FieldColour::clWhite ? "\"clWhite\"" : "\"clSilver\"";
    }
    out += colours + "]";
  }
  if (painted.focus != 0) {
    member("focus");
    out += std::to_string(painted.focus);
  }
  if (with_names) {
    member("names");
    std::string names = "{";
    for (std::size_t i = 0; i < calc::form::kControls.size(); ++i) {
      const calc::form::Control& control = calc::form::kControls[i];
      const std::string name = calc::form::AccessibleName(control, c.DecimalMark());
      if (name == calc::form::AccessibleNameOf(control)) continue;
      if (names.size() > 1) names += ',';
      names += Quoted(std::to_string(i)) + ":" + Quoted(name);
    }
    out += names + "}";
  }
  if (page->host.fault) {
    member("fault");
    out += Quoted(*page->host.fault);
  }
  if (page->host.notice) {
    member("notice");
    out += Quoted(*page->host.notice);
  }
  page->window.painted = {};
  page->host.fault.reset();
  page->host.notice.reset();
  page->answer = out + "}";
  return page->answer.c_str();
}

// Nothing unwinds into the page's script: a failure to build an answer (no
// memory) shows the application error's caption in the fault box.
const char* Unanswered() noexcept {
  static const std::string text = "{\"fault\":\"" + std::string(calc::kApplicationErrorCaption) + "\"}";
  return text.c_str();
}

const char* Answer(bool with_names = false) noexcept {
  try {
    return BuildAnswer(with_names);
  } catch (...) {
    return Unanswered();
  }
}

const calc::form::Control* ControlAt(int index) {
  if (index < 0 || index >= calc::form::kControlCount) return nullptr;
  return &calc::form::kControls[static_cast<std::size_t>(index)];
}

}  // namespace

extern "C" {

// The page's start, with the browser language's decimal mark: the form's
// creation and first activation.
EMSCRIPTEN_KEEPALIVE const char* web_start(int mark) {
  arith::SetupFloatingPoint();
  try {
    page = std::make_unique<Page>(static_cast<char>(mark));
  } catch (...) {
    return Unanswered();
  }
  page->calculator.FormCreate();
  page->dispatch.Activate();
  return Answer(/*with_names=*/true);
}

// The click of control `index` (of calc::form::kControls): a button's press
// or a field's click, dispatched by the action the form gives it.
EMSCRIPTEN_KEEPALIVE const char* web_control(int index) {
  if (const calc::form::Control* control = ControlAt(index)) page->dispatch.Click(*control);
  return Answer();
}

// The user's own edit of field k.
EMSCRIPTEN_KEEPALIVE const char* web_set_text(int k, const char* text) {
  calc::RunGuarded(page->host, [k, text] { page->calculator.SetText(k, text); });
  return Answer();
}

// A key typed into the field that is control `index` (13: Enter).
EMSCRIPTEN_KEEPALIVE const char* web_key(int index, int key) {
  if (const calc::form::Control* control = ControlAt(index)) page->dispatch.KeyPress(*control, static_cast<char32_t>(key));
  return Answer();
}
// rollcalc --batch from file `in` to file `out` (the script puts the input
// into the memory file system and reads the output back); its exit status.
EMSCRIPTEN_KEEPALIVE int web_batch(const char* in, const char* out, int mark) {
  const int in_fd = ::open(in, O_RDONLY);
  const int out_fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int status = 1;
  if (in_fd >= 0 && out_fd >= 0) status = rollcalc::RunBatch(in_fd, out_fd, rollcalc::OutputFormat::kTsv, static_cast<char>(mark));
  if (in_fd >= 0) ::close(in_fd);
  if (out_fd >= 0) ::close(out_fd);
  return status;
}

}  // extern "C"
