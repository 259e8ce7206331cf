// SPDX-License-Identifier: MIT
#include "shell/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

namespace shell {

QTranslator* InstallQtJapanese(const QString& folder) {
  // Until release() the unique_ptr is the effective owner: an early return deletes the translator,
  // and its destructor also takes it off the application's list of children, so it is not deleted
  // twice.
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_ja"), folder)) return nullptr;
  if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
  return translator.release();
}

}  // namespace shell
