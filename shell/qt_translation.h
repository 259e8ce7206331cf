// SPDX-License-Identifier: MIT
// Qt's own texts (context menus of the fields, standard buttons and
// dialogs) in Japanese, like the rest of the window.
#pragma once

#include <QString>

class QTranslator;

// The folder where Qt's translations are installed.
QString QtTranslationsFolder();

namespace shell {

// Loads qtbase_ja.qm from `folder` and installs it in the application.
// Returns the installed translator (owned by the application), or nullptr
// when the file is missing or unreadable: Qt's texts then stay as built in.
QTranslator* InstallQtJapanese(const QString& folder = QtTranslationsFolder());

}  // namespace shell
