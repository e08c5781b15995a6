#pragma once
// Where the game's generated images and sounds are: installed beside the binary, or in the build tree.
#include <string>

namespace app {

// <binary dir>/../share/skelvane (an installed game; the install layout may move it), else
// <binary dir>/../assets (a build tree, also when moved), else the assets dir it was built with.
std::string defaultAssetsDir();

}  // namespace app
