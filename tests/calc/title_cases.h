// SPDX-License-Identifier: MIT
// The application title's rows, run against each platform's own lower-case
// mapping (the Qt program's and the Windows program's).
#pragma once

#include <string>
#include <vector>

struct TitleCase {
  std::string path;  // UTF-8
  std::string title;
};

inline std::vector<TitleCase> TitleCases() {
  const std::string folder252 = "/" + std::string(250, 'd') + "/";
  return {
      {R"(C:\Tools\ROLLWIND.EXE)", "Rollwind"},
      {R"(D:\Apps\Winder.Tool.exe)", "Winder"},  // cut at the first '.'
      {"/usr/bin/tavoline32", "tavoline32"},     // the first character keeps its case
      {"/opt/x/RollWind", "Rollwind"},           // no '.': taken whole
      {"/home/a.b/CALC", "Calc"},                // a '.' in a folder is not looked at
      {R"(C:\dir.v2\NoDot)", "Nodot"},
      {"/opt/mixed\\dir/WINDER", "Winder"},      // the last separator of either kind
      {"Z:/tmp/ÄBC.EXE", "Äbc"},                 // lower case beyond ASCII
      {"/opt/élan", "élan"},
      {"/opt/ﾛｰﾙ計算.exe", "ﾛｰﾙ計算"},
      {R"(C:\巻きX.exe)", "巻きx"},
      {"NOSEPARATOR.EXE", "Noseparator"},
      {"/opt/.hidden", ""},
      // Only the first 255 bytes count, and never half a character.
      {folder252 + "ROLLWIND.EXE", "Rol"},
      {"/" + std::string(251, 'd') + "/算X", ""},
      {folder252 + "算X", "算"},
  };
}
