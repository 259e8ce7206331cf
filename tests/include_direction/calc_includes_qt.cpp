// SPDX-License-Identifier: MIT
// Must not build: the model knows no Qt.
#include <QString>
