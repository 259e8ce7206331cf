// SPDX-License-Identifier: MIT
// The settings file's name from the executable's, one row per path, with
// what each platform's folder separators make of it ('/' on Linux; '\',
// '/' and ':' on Windows). Both settings test programs run every row.
#pragma once

struct PathCase {
  const char* executable;
  const char* posix;    // the settings path on Linux
  const char* windows;  // the settings path on Windows
};

inline constexpr PathCase kPathCases[] = {
    {"/a/b/tavoline32", "/a/b/tavoline32.ini", "/a/b/tavoline32.ini"},
    {"/a/b/winder.old.exe", "/a/b/winder.old.ini", "/a/b/winder.old.ini"},
    {"/a/b.c/prog", "/a/b.c/prog.ini", "/a/b.c/prog.ini"},
    {"/x/Prog.EXE", "/x/Prog.ini", "/x/Prog.ini"},
    {"/a/b.c/prog.tar.gz", "/a/b.c/prog.tar.ini", "/a/b.c/prog.tar.ini"},
    {"prog", "prog.ini", "prog.ini"},
    {"", ".ini", ".ini"},
    {"C:\\Tools\\tavoline32.exe", "C:\\Tools\\tavoline32.ini", "C:\\Tools\\tavoline32.ini"},
    {"C:\\Tools\\winder.old.exe", "C:\\Tools\\winder.old.ini", "C:\\Tools\\winder.old.ini"},
    // '\' separates folders only on Windows.
    {"C:\\Tools.v2\\tavoline", "C:\\Tools.ini", "C:\\Tools.v2\\tavoline.ini"},
    {"C:/Tools.v2/tavoline", "C:/Tools.v2/tavoline.ini", "C:/Tools.v2/tavoline.ini"},
    {"D:tavoline32.EXE", "D:tavoline32.ini", "D:tavoline32.ini"},
    {"D:.v2", "D:.ini", "D:.ini"},
    {"C:\\計算\\巻き.exe", "C:\\計算\\巻き.ini", "C:\\計算\\巻き.ini"},
};
