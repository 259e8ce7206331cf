// SPDX-License-Identifier: MIT
// An enum's value added and left out of a switch over it: does not build.
enum class Shade { kSilver, kWhite, kBlack };

int Level(Shade shade) {
  switch (shade) {
    case Shade::kSilver: return 192;
    case Shade::kWhite: return 255;
  }
  return 0;
}
