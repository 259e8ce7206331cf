// SPDX-License-Identifier: MIT
#include "shell/qt_translation.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The texts of a field's context menu, as a user sees them on right click.
QStringList ContextMenuTexts() {
  QLineEdit field;
  // The caller owns this menu. Declared after the field, it is destroyed first, while the field
  // still exists.
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

TEST(QtTranslationTest, FieldContextMenuReadsInJapanese) {
  const QStringList builtIn = ContextMenuTexts();
  // Guards the baseline: the comparisons below mean something only if the menu starts out in
  // English.
  ASSERT_TRUE(builtIn.join("").contains("&Undo")) << builtIn.join(", ").toStdString();
  QTranslator* translator = shell::InstallQtJapanese();
  ASSERT_NE(translator, nullptr) << "qtbase_ja.qm not found in " << QtTranslationsFolder().toStdString();
  const QStringList japanese = ContextMenuTexts();
  // Taken out before the checks below, so that a failing ASSERT cannot leave Japanese texts
  // switched on for later tests.
  QCoreApplication::removeTranslator(translator);
  delete translator;

  // Fatal, because the loop indexes both lists by the same position.
  ASSERT_EQ(japanese.size(), builtIn.size());
  for (qsizetype i = 0; i < japanese.size(); ++i) {
    EXPECT_NE(japanese[i], builtIn[i]) << builtIn[i].toStdString();
  }
  EXPECT_TRUE(japanese.join("").contains(QStringLiteral("元に戻す"))) << japanese.join(", ").toStdString();
}

TEST(QtTranslationTest, MissingFileChangesNothing) {
  const QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  const QStringList before = ContextMenuTexts();
  EXPECT_EQ(shell::InstallQtJapanese(empty.path()), nullptr);
  // The first call names a folder that exists without the file, this one a folder that does not
  // exist.
  EXPECT_EQ(shell::InstallQtJapanese(empty.path() + "/missing"), nullptr);
  EXPECT_EQ(ContextMenuTexts(), before);
}

}  // namespace
