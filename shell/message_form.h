// SPDX-License-Identifier: MIT
// The simple message box: a text and one "OK" button, no icon, the
// program's title as caption. The version box is one.
#pragma once

#include <QDialog>

#include <string>

namespace shell {

// Built for one showing: ShowNotice makes it, runs it modally and lets it go.
class TMessageForm : public QDialog {
 public:
  explicit TMessageForm(const QString& text);
};

// Shows `text` in a TMessageForm, application modal; returns once the user
// has closed it (button, Enter, Esc, close box or Alt+F4).
void ShowNotice(const std::string& text);

}  // namespace shell
